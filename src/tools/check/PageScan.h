// What the check reads of a page: what preparing the page for the view noted
// (package/ViewMarkup.h), in the toolkit's strings the check works in.
#pragma once

#include <wx/string.h>

#include <set>
#include <string>
#include <vector>

struct ViewMarkup;

struct PageReference
{
    wxString target;     // as written in the page, entities decoded
    wxString viewTarget; // as the view follows it
    int line;
};

// A stylesheet that the page asks for (package/ViewMarkup.h's PageStylesheet).
struct StylesheetReference
{
    wxString href;  // as written
    wxString entry; // the entry it names; empty for one outside the package
    wxString from;  // the page, or the stylesheet that imports it
    int line;       // of the page's LINK or STYLE element
    bool found;     // whether the package gave it
};

struct PageScan
{
    std::vector<PageReference> links;    // A and AREA href
    std::vector<PageReference> pictures; // IMG src and BODY background
    std::vector<StylesheetReference> stylesheets;
    std::set<wxString> anchors; // ids and A names, as written
    bool hasTitle = false;
    // The first line of each kind of markup that the view doesn't show as
    // its author meant; 0 where the page has none.
    int scriptLine = 0;
    int formLine = 0;
    int frameLine = 0;
    int inlinePictureLine = 0;
};

PageScan ScanOf(const ViewMarkup& page);
