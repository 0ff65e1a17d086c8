// A plain program of the toolkit alone with the viewer's window: the splash
// picture, the same menus, the toolbar with the same pictures, the status
// bar, the icon and an HTML view showing one page from a file, built in the
// viewer's order. It is what the start-up benchmark measures the viewer
// against; it uses none of the viewer's code.
// foliobox_plain_window ART_FOLDER PAGE

#include <wx/app.h>
#include <wx/filesys.h>
#include <wx/frame.h>
#include <wx/fs_arc.h>
#include <wx/html/htmlwin.h>
#include <wx/iconbndl.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/splash.h>
#include <wx/sysopt.h>
#include <wx/toolbar.h>

#include <cstdio>

namespace
{
constexpr int splashTimeoutMs = 3000;
}

class PlainApp : public wxApp
{
public:
    bool OnInit() override;

private:
    wxBitmap Picture(const wxString& name) const;

    wxString m_art;
};

wxBitmap PlainApp::Picture(const wxString& name) const
{
    wxBitmap bitmap(m_art + "/" + name + ".bmp", wxBITMAP_TYPE_BMP);
    if (bitmap.IsOk())
        bitmap.SetMask(new wxMask(bitmap, wxColour(192, 192, 192)));
    return bitmap;
}

bool PlainApp::OnInit()
{
    if (argc != 3)
    {
        std::fputs("usage: foliobox_plain_window ART_FOLDER PAGE\n", stderr);
        return false;
    }
    m_art = argv[1];
    const wxString page = argv[2];

    // The page and its pictures are typed by the toolkit's own short table
    // of extensions, without the system's file-type database, which the
    // toolkit would otherwise read whole for the first MIME type asked for.
    wxSystemOptions::SetOption("filesys.no-mimetypesmanager", 1);
    wxInitAllImageHandlers();
    wxFileSystem::AddHandler(new wxArchiveFSHandler);

    new wxSplashScreen(Picture("splash"), wxSPLASH_CENTRE_ON_SCREEN | wxSPLASH_TIMEOUT,
                       splashTimeoutMs, nullptr, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                       wxSIMPLE_BORDER | wxSTAY_ON_TOP);
    wxYield();

    wxSize size = wxGetDisplaySize();
    size.SetHeight(size.GetHeight() - 30);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Foliobox", wxPoint(1, 1), size);
    frame->SetIcons(wxIconBundle(m_art + "/foliobox.ico", wxBITMAP_TYPE_ICO));

    auto* fileMenu = new wxMenu(0L);
    fileMenu->Append(5006, "E&xit\tCtrl+X", "Quit running this program.");
    auto* navigateMenu = new wxMenu(0L);
    navigateMenu->Append(5008, "&HOME\tCtrl+H", "Loads the home page.");
    navigateMenu->Append(5010, "Go &BACK\tCtrl+B", "Reloads the previous page.");
    navigateMenu->Append(5012, "Go &FORWARD\tCtrl+F", "Reloads the next page.");
    auto* helpMenu = new wxMenu(0L);
    helpMenu->Append(5014, "&Contents\tF1", "Displays the help page.");
    helpMenu->Append(5017, "&About\tCtrl+A", "Displays the About this program page.");
    auto* menuBar = new wxMenuBar;
    menuBar->Append(fileMenu, "&File");
    menuBar->Append(navigateMenu, "&Navigate");
    menuBar->Append(helpMenu, "&Help");
    frame->SetMenuBar(menuBar);
    frame->CreateStatusBar(1, wxSTB_SIZEGRIP | wxFULL_REPAINT_ON_RESIZE, 0, "status_line");

    auto* view = new wxHtmlWindow(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                  wxHW_SCROLLBAR_AUTO, "htmlWindow");
    frame->Layout();
    view->SetRelatedFrame(frame, "Foliobox : %s");
    frame->CentreOnScreen(wxBOTH);
    view->SetRelatedStatusBar(0);
    view->SetBorders(40);
    view->SetFonts(wxEmptyString, wxEmptyString, nullptr);
    view->LoadPage(page);

    auto* toolBar = new wxToolBar(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                  wxTB_HORIZONTAL | wxNO_BORDER, "toolbar");
    const wxBitmap open = Picture("open");
    const wxBitmap home = Picture("home");
    const wxBitmap back = Picture("back");
    const wxBitmap forward = Picture("forward");
    const wxBitmap contents = Picture("contents");
    const wxBitmap about = Picture("about");
    toolBar->SetToolBitmapSize(wxSize(32, 32));
    toolBar->AddTool(5007, wxEmptyString, open, "Quit this program");
    toolBar->AddSeparator();
    toolBar->AddTool(5009, wxEmptyString, home, "Home");
    toolBar->AddTool(5011, wxEmptyString, back, "Back");
    toolBar->AddTool(5013, wxEmptyString, forward, "Forward");
    toolBar->AddSeparator();
    toolBar->AddTool(5015, wxEmptyString, contents, "Contents");
    toolBar->AddTool(5016, wxEmptyString, about, "About this program");
    toolBar->Realize();
    frame->SetToolBar(toolBar);

    frame->Show(true);
    SetTopWindow(frame);
    return true;
}

wxIMPLEMENT_APP(PlainApp);
