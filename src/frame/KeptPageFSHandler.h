// The file-system handler that stands in for a page the view kept laid out:
// the view opens a page it is about to show again at a location of this
// handler, which gives an empty file under the page's own location and
// anchor, so that the view's loading (its history, messages, title and
// scrolling to the anchor) runs as for any page while the entry is neither
// read nor prepared again.
#pragma once

#include <wx/filesys.h>

class KeptPageFSHandler : public wxFileSystemHandler
{
public:
    // Returns the location that stands for the page at pageLocation (a
    // location without an anchor), scrolled to anchor (or to its top when
    // it is empty). Only the location returned last opens.
    static wxString StandIn(const wxString& pageLocation, const wxString& anchor);
    // Whether location is one that StandIn returns.
    static bool IsStandIn(const wxString& location);

    bool CanOpen(const wxString& location) override;
    wxFSFile* OpenFile(wxFileSystem& fs, const wxString& location) override;

private:
    // Adds the handler to the file system's handlers, once a process.
    static void Register();
};
