// The main window's HTML view: the toolkit's own, with one error of its
// fallback kept from the reader.
//
// When a location can't be opened, the toolkit's view tries it once more as a
// file name before it reports "Unable to open requested HTML document". On
// Windows the file name "foliobox.bin#zip:main.htm" reads as a drive
// "foliobox.bin#zip" followed by a path, and finding that drive's current
// folder fails and logs "Could not set current working directory" first. With
// two errors the toolkit shows its details dialog instead of the one message
// box; the reader should see only the view's own error.
#pragma once

#include <wx/html/htmlwin.h>

class PageView : public wxHtmlWindow
{
public:
    using wxHtmlWindow::wxHtmlWindow;

    // Every page the view opens comes through here: the program's commands,
    // links and the history.
    bool LoadPage(const wxString& location) override;
};
