// Reads a page with the toolkit's own HTML parser, the one that the view
// builds its layout from, and keeps what a check needs: links, pictures,
// anchors, the title and what the view ignores. It lays nothing out, so it
// needs no display.
#pragma once

#include <wx/html/htmlpars.h>

#include <set>
#include <string>
#include <vector>

// Markup that the view recognises nothing of, or skips.
enum class IgnoredMarkup
{
    Stylesheet, // STYLE elements and LINK rel=stylesheet
    Script,     // SCRIPT elements
    Form,       // FORM and its controls
    Frame,      // FRAMESET, FRAME and IFRAME
    InlineSvg,  // SVG elements written into the page
};
constexpr int ignoredMarkupKinds = 5;

struct PageReference
{
    wxString target; // as written in the page, entities decoded
    int line;
};

struct PageScan
{
    std::vector<PageReference> links;    // A and AREA href
    std::vector<PageReference> pictures; // IMG src and BODY background
    std::set<wxString> anchors;          // A name, and the id of any element
    bool hasTitle = false;
    // The content of Content-Type META elements that name a charset,
    // wherever they stand; the view only heeds one before BODY.
    std::vector<PageReference> charsetDeclarations;
    // The charset attribute of a META element, which the view doesn't read.
    wxString metaCharset;
    int ignoredLines[ignoredMarkupKinds] = {}; // first line of each kind, 0 if absent
};

class PageScanner : public wxHtmlParser
{
public:
    PageScan Scan(const wxString& page);

protected:
    wxObject* GetProduct() override { return nullptr; }
    void AddText(const wxString&) override {}
    void AddTag(const wxHtmlTag& tag) override;

private:
    std::size_t StartOf(const wxHtmlTag& tag) const;
    int LineOf(const wxHtmlTag& tag) const;
    void NoteIgnored(IgnoredMarkup kind, int line);

    std::vector<std::size_t> m_lineStarts;
    PageScan m_scan;
};
