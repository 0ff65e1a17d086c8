// The main window: its construction, its event table and the six commands.

#include "frame/MyFrame.h"

#include "frame/CommandIds.h"
#include "frame/FindBar.h"
#include "frame/PageView.h"
#include "package/PageLocations.h"
#include "platform/Platform.h"
#include "resources/ResourceLibrary.h"

#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/toolbar.h>

#include <algorithm>

wxHtmlWindow* g_htmlWindow = nullptr;

// Each menu item and its toolbar tool share a handler; the menu item's
// identifier comes first in each pair.
wxBEGIN_EVENT_TABLE(MyFrame, wxFrame)
    EVT_MENU(ID_MENU_QUIT, MyFrame::OnQuit)
    EVT_MENU(ID_TOOL_QUIT, MyFrame::OnQuit)
    EVT_MENU(ID_MENU_HOME, MyFrame::OnHome)
    EVT_MENU(ID_TOOL_HOME, MyFrame::OnHome)
    EVT_MENU(ID_MENU_BACK, MyFrame::OnBack)
    EVT_MENU(ID_TOOL_BACK, MyFrame::OnBack)
    EVT_MENU(ID_MENU_FORWARD, MyFrame::OnForward)
    EVT_MENU(ID_TOOL_FORWARD, MyFrame::OnForward)
    EVT_MENU(ID_MENU_CONTENTS, MyFrame::OnContents)
    EVT_MENU(ID_TOOL_CONTENTS, MyFrame::OnContents)
    EVT_MENU(ID_MENU_ABOUT, MyFrame::OnAbout)
    EVT_MENU(ID_TOOL_ABOUT, MyFrame::OnAbout)
    EVT_MENU(wxID_FIND, MyFrame::OnFind)
wxEND_EVENT_TABLE()

MyFrame::MyFrame(const wxString& title, const wxPoint& pos, const wxSize& size)
    : wxFrame(nullptr, wxID_ANY, title, pos, size, wxDEFAULT_FRAME_STYLE, "frame"),
      m_findBar(nullptr)
{
    // Both images of the book icon, so that the window manager can pick the
    // large one for the task switcher and the small one for the title bar.
    SetIcons(ResourceLibrary::GetIcons("aaaaaa"));

    wxMenu* fileMenu = new wxMenu(0L);
    fileMenu->Append(ID_MENU_QUIT, "E&xit\tCtrl+X", "Quit running this program.");

    wxMenu* navigateMenu = new wxMenu(0L);
    navigateMenu->Append(ID_MENU_HOME, "&HOME\tCtrl+H", "Loads the home page.");
    navigateMenu->Append(ID_MENU_BACK, "Go &BACK\tCtrl+B", "Reloads the previous page.");
    navigateMenu->Append(ID_MENU_FORWARD, "Go &FORWARD\tCtrl+F", "Reloads the next page.");

    wxMenu* helpMenu = new wxMenu(0L);
    helpMenu->Append(ID_MENU_CONTENTS, "&Contents\tF1", "Displays the help page.");
    helpMenu->Append(ID_MENU_ABOUT, "&About\tCtrl+A", "Displays the About this program page.");

    wxMenuBar* menuBar = new wxMenuBar;
    menuBar->Append(fileMenu, "&File");
    menuBar->Append(navigateMenu, "&Navigate");
    menuBar->Append(helpMenu, "&Help");
    SetMenuBar(menuBar);

    CreateStatusBar(1, wxSTB_SIZEGRIP | wxFULL_REPAINT_ON_RESIZE, 0, "status_line");

    auto* view = new PageView(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHW_SCROLLBAR_AUTO,
                              "htmlWindow");
    g_htmlWindow = view;
    // The view fills the window; the find field, hidden until it is asked
    // for, takes a row below it.
    m_findBar = new FindBar(this, view);
    m_findBar->Hide();
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(view, 1, wxEXPAND);
    column->Add(m_findBar, 0, wxEXPAND);
    SetSizer(column);
    // The view gets its size before the first page, so that the page is laid
    // out (and its scroll bars shown) once, at that size.
    Layout();
    g_htmlWindow->SetRelatedFrame(this, "Foliobox : %s");
    CentreOnScreen(wxBOTH);
    g_htmlWindow->SetRelatedStatusBar(0);
    g_htmlWindow->SetBorders(40);
    g_htmlWindow->SetFonts(wxEmptyString, wxEmptyString, nullptr);
    g_htmlWindow->LoadPage(PageLocations::home);
}

void MyFrame::SetToolBar(wxToolBar* toolBar)
{
    wxFrame::SetToolBar(toolBar);
    // GTK complains of each widget given less room than it asks for (a
    // toolbar narrower than its tools, a scroll bar shorter than its arrows
    // and thumb), so the window keeps room for the toolbar, the find field
    // and a view with its scroll bars.
    const wxSize view = FromDIP(wxSize(200, 150));
    const wxSize findBar = m_findBar->GetBestSize();
    const int toolBarWidth = toolBar ? toolBar->GetBestSize().x : 0;
    SetMinClientSize(wxSize(std::max({view.x, findBar.x, toolBarWidth}), view.y + findBar.y));
}

bool MyFrame::Show(bool show)
{
    if (show && !IsShown())
        Platform::PrepareFirstShow(*this);
    return wxFrame::Show(show);
}

void MyFrame::OnQuit(wxCommandEvent& WXUNUSED(event))
{
    Close(true);
}

void MyFrame::OnHome(wxCommandEvent& WXUNUSED(event))
{
    g_htmlWindow->LoadPage(PageLocations::home);
}

void MyFrame::OnBack(wxCommandEvent& WXUNUSED(event))
{
    if (!g_htmlWindow->HistoryBack())
        wxMessageBox("No more pages to go back to.");
}

void MyFrame::OnForward(wxCommandEvent& WXUNUSED(event))
{
    if (!g_htmlWindow->HistoryForward())
        wxMessageBox("No more pages to go forward to.");
}

void MyFrame::OnContents(wxCommandEvent& WXUNUSED(event))
{
    g_htmlWindow->LoadPage(PageLocations::contents);
}

void MyFrame::OnAbout(wxCommandEvent& WXUNUSED(event))
{
    g_htmlWindow->LoadPage(PageLocations::about);
}

void MyFrame::OnFind(wxCommandEvent& event)
{
    if (event.GetInt() == 0)
        m_findBar->Open();
    else
        m_findBar->FindAgain(event.GetInt() > 0 ? PageView::FindStep::Next
                                                : PageView::FindStep::Previous);
}
