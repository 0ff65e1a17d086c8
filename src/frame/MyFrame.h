// The main window: menu bar, status bar and the HTML view that shows the
// pages of the document package, with the six commands that move through it.
#pragma once

#include <wx/frame.h>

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

private:
    wxDECLARE_EVENT_TABLE();
};
