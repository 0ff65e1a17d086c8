// The file-system handler for the SVG pictures written inside pages: the page
// writer hands each one here and gives the view a location of its own for it,
// "foliobox-svg:N", which the view opens like any picture, through the
// package's handler (PackageFSHandler), within the page's budget.
#pragma once

#include "pictures/PictureLabels.h"

#include <wx/filesys.h>

#include <string>

class InlinePictureFSHandler : public wxFileSystemHandler
{
public:
    // Keeps the picture's SVG document, and its text to be drawn over it,
    // and gives its location. The most recent pictures are kept, within a
    // bound on their number and bytes.
    static std::string Add(std::string svg, PictureLabels labels = {});

    bool CanOpen(const wxString& location) override;
    wxFSFile* OpenFile(wxFileSystem& fs, const wxString& location) override;
};
