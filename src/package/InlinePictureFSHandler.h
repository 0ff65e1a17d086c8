// The file-system handler for the SVG pictures written inside pages: the page
// writer gives each one a location under a start that this handler makes
// unique to the page, "foliobox-svg:P.N", and the viewer hands the pictures
// here; the view opens them like any picture, through the package's handler
// (PackageFSHandler), within the page's budget.
#pragma once

#include "page/ViewMarkup.h"

#include <wx/filesys.h>

#include <string>
#include <vector>

class InlinePictureFSHandler : public wxFileSystemHandler
{
public:
    // Returns the start of the locations of one page's inline pictures,
    // unlike any other that it returned, so that a page shown later never
    // opens the picture of an earlier one.
    static std::string NewPageLocations();

    // Keeps the pictures, each with its SVG document and its text to be drawn
    // over it, for the view to open at their locations. The most recent
    // pictures are kept, within a bound on their number and bytes.
    static void Keep(std::vector<InlinePicture> pictures);

    bool CanOpen(const wxString& location) override;
    wxFSFile* OpenFile(wxFileSystem& fs, const wxString& location) override;
};
