// Start-up: image decoders, the package's file system and the view's reader
// of texts, the splash picture, the main window and its toolbar, in that
// order.

#include "app/MyApp.h"

#include "frame/CommandIds.h"
#include "frame/MyFrame.h"
#include "package/DocumentReaders.h"
#include "resources/ResourceLibrary.h"

#include <wx/display.h>
#include <wx/filesys.h>
#include <wx/image.h>
#include <wx/splash.h>
#include <wx/toolbar.h>

#include <algorithm>

namespace
{
constexpr int splashTimeoutMs = 3000;
constexpr int toolImageSize = 32;

// A tool whose image is missing keeps its place and its tooltip on the
// toolbar as a blank button; with an invalid bitmap it would shrink to nothing
// and could not be clicked.
wxBitmap ToolImage(const wxString& name)
{
    wxBitmap image = ResourceLibrary::GetBitmap(name);
    if (image.IsOk())
        return image;
    wxImage blank(toolImageSize, toolImageSize);
    blank.InitAlpha();
    std::fill_n(blank.GetAlpha(), toolImageSize * toolImageSize, wxIMAGE_ALPHA_TRANSPARENT);
    return wxBitmap(blank);
}
}

MyApp::MyApp()
{
    // The error dialogs are captioned with this name ("Foliobox Error"),
    // whatever the executable happens to be called.
    SetAppName("foliobox");
    SetAppDisplayName("Foliobox");
}

bool MyApp::OnInit()
{
    RegisterDocumentReaders(DocumentReader::View);

    // Without its picture the splash screen would be an empty frame, so it is
    // left out; the missing picture has been reported already.
    wxBitmap splashPicture = ResourceLibrary::GetBitmap("splash");
    if (splashPicture.IsOk())
    {
        auto* splash = new wxSplashScreen(
            splashPicture, wxSPLASH_CENTRE_ON_SCREEN | wxSPLASH_TIMEOUT, splashTimeoutMs, nullptr,
            wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSIMPLE_BORDER | wxSTAY_ON_TOP);
        // The toolkit always hides a splash screen from the taskbar; this one
        // keeps its taskbar button while it is up.
        splash->SetWindowStyleFlag(splash->GetWindowStyleFlag() & ~wxFRAME_NO_TASKBAR);
    }
    // Let the splash picture paint before the slow part of start-up.
    wxYield();

    wxSize size = wxGetDisplaySize();
    size.SetHeight(size.GetHeight() - 30);
    MyFrame* frame = new MyFrame("Foliobox", wxPoint(1, 1), size);

    wxToolBar* toolBar = new wxToolBar(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                       wxTB_HORIZONTAL | wxNO_BORDER, "toolbar");
    wxBitmap open = ToolImage("open");
    wxBitmap home = ToolImage("home");
    wxBitmap back = ToolImage("back");
    wxBitmap forward = ToolImage("forward");
    wxBitmap contents = ToolImage("contents");
    wxBitmap about = ToolImage("about");

    toolBar->SetToolBitmapSize(wxSize(toolImageSize, toolImageSize));
    toolBar->AddTool(ID_TOOL_QUIT, wxEmptyString, open, "Quit this program");
    toolBar->AddSeparator();
    toolBar->AddTool(ID_TOOL_HOME, wxEmptyString, home, "Home");
    toolBar->AddTool(ID_TOOL_BACK, wxEmptyString, back, "Back");
    toolBar->AddTool(ID_TOOL_FORWARD, wxEmptyString, forward, "Forward");
    toolBar->AddSeparator();
    toolBar->AddTool(ID_TOOL_CONTENTS, wxEmptyString, contents, "Contents");
    toolBar->AddTool(ID_TOOL_ABOUT, wxEmptyString, about, "About this program");
    toolBar->Realize();
    frame->SetToolBar(toolBar);

    frame->Show(true);
    // Otherwise the splash screen, the first top-level window, would be taken.
    SetTopWindow(frame);
    return true;
}
