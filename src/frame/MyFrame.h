// The main window: menu bar, status bar and the HTML view that shows the
// pages of the document package, with the six commands that move through it
// and the find field below the view.
#pragma once

#include <wx/frame.h>

class FindBar;
class wxHtmlWindow;

// The main window's HTML view, set once by the MyFrame constructor; the
// command handlers reach the view through it. It does not own the view.
extern wxHtmlWindow* g_htmlWindow;

class MyFrame : public wxFrame
{
public:
    MyFrame(const wxString& title, const wxPoint& pos, const wxSize& size);

    void OnQuit(wxCommandEvent& event);
    void OnHome(wxCommandEvent& event);
    void OnBack(wxCommandEvent& event);
    void OnForward(wxCommandEvent& event);
    void OnContents(wxCommandEvent& event);
    void OnAbout(wxCommandEvent& event);
    // The view's keys for finding: its value is 0 to open the find field, 1
    // to go to the next match and -1 to the previous.
    void OnFind(wxCommandEvent& event);

    FindBar* GetFindBar() const { return m_findBar; }

    // Takes the toolbar, and keeps the window from becoming too small to
    // show it whole.
    void SetToolBar(wxToolBar* toolBar) override;

    // Shows the window, readied for its first showing as the platform needs
    // (Platform::PrepareFirstShow).
    bool Show(bool show = true) override;

private:
    FindBar* m_findBar;

    wxDECLARE_EVENT_TABLE();
};
