// Starting and driving the viewer from a test.

#include "support/ViewerTest.h"

#include "app/MyApp.h"
#include "frame/MyFrame.h"
#include "support/EventLoop.h"
#include "support/PageCells.h"
#include "support/Platform.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/html/htmlwin.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/weakref.h>

namespace
{
// The pointer travels first and the event loop runs for 30 ms, so that the program has handled the
// motion by the time the button goes down. The click itself is only queued here; ClickLink and
// ClickTool call this inside React, which then waits for its effect.
void ClickAt(const wxPoint& screenPoint)
{
    wxUIActionSimulator input;
    input.MouseMove(screenPoint);
    RunEventLoopFor(30);
    input.MouseClick();
}
}

void ViewerTest::SetUp()
{
    Platform::ResetPeakMemory();
    // A new folder of the test's own in the system's temporary folder; the
    // process id keeps tests running side by side apart.
    const wxString base = wxFileName::GetTempDir() + wxFILE_SEP_PATH + "foliobox-test-" +
                          wxString::Format("%lu-", wxGetProcessId());
    // Tries base plus 0, 1, 2 and so on, passing over names that are taken, for example by a
    // folder left from an earlier process with the same id. Mkdir's result counts too: if the name
    // is taken between the test and the call, the next number is tried.
    for (int attempt = 0; m_folder.empty() && attempt < 1000; ++attempt)
    {
        const wxString candidate = base + wxString::Format("%d", attempt);
        if (!wxFileName::Exists(candidate) && wxFileName::Mkdir(candidate))
            m_folder = candidate;
    }
    ASSERT_FALSE(m_folder.empty()) << "no folder could be made in " << wxFileName::GetTempDir();
    m_previousFolder = wxGetCwd();
    ASSERT_TRUE(wxSetWorkingDirectory(m_folder));

    // Made before the test body runs, so that what StartViewer sets off is already captured.
    m_log = new LogCapture;
}

void ViewerTest::TearDown()
{
    // Destroy on a top-level window only queues it for deletion at idle time, so the list can be
    // walked here, and the event loop below has to run before the windows are gone.
    for (wxWindow* window : wxTopLevelWindows)
        window->Destroy();
    RunEventLoopUntil([] { return wxTopLevelWindows.empty(); });

    delete m_log;
    // Going back first means that the folder is no longer the working folder when it is removed.
    wxSetWorkingDirectory(m_previousFolder);
    wxFileName::Rmdir(m_folder, wxPATH_RMDIR_RECURSIVE);
}

void ViewerTest::WritePackage(const TestPackage& package)
{
    package.Write("foliobox.bin");
}

void ViewerTest::StartViewer()
{
    // The cast holds because ToolkitEnvironment installs a MyApp as the application object before
    // the first test.
    ASSERT_TRUE(static_cast<MyApp*>(wxTheApp)->OnInit());
    // The frame must be mapped and laid out before it takes input, and the
    // log shows what start-up logged at the first idle moment.
    RunEventLoopUntil([this] { return Frame() && Frame()->IsShownOnScreen(); });
    RunEventLoopFor(200);
}

MyFrame* ViewerTest::Frame() const
{
    // Null while there is no top window or it is of another class. StartViewer and React test for
    // that; Title, Status and the input methods don't, so they need a running viewer.
    return dynamic_cast<MyFrame*>(wxTheApp->GetTopWindow());
}

wxHtmlWindow* ViewerTest::View() const
{
    return g_htmlWindow;
}

wxString ViewerTest::Title() const
{
    return Frame()->GetTitle();
}

wxString ViewerTest::Status() const
{
    return Frame()->GetStatusBar()->GetStatusText(0);
}

wxString ViewerTest::OpenedPage() const
{
    return View()->GetOpenedPage();
}

void ViewerTest::React(const std::function<void()>& action, int ms)
{
    // The weak reference turns null when the action closes the window. The condition below tests
    // it first, so that the view isn't asked for its page after that.
    wxWeakRef<MyFrame> frame = Frame();
    const wxString page = OpenedPage();
    const wxString anchor = View()->GetOpenedAnchor();
    const size_t dialogs = m_dialogs.Dialogs().size();
    const size_t messages = m_log->Messages().size();
    action();
    // One change against the values noted above ends the wait. An action that changes none of
    // them, such as a click on a link to the place already shown, takes the full ms and is no
    // failure.
    RunEventLoopUntil(
        [&] {
            return !frame || OpenedPage() != page || View()->GetOpenedAnchor() != anchor ||
                   m_dialogs.Dialogs().size() != dialogs || m_log->Messages().size() != messages;
        },
        ms);
    // Let whatever else the action set off (status text, title) finish.
    RunEventLoopFor(50);
}

wxPoint ViewerTest::LinkOnScreen(const wxString& href) const
{
    // Cells without width are passed over, since the pointer needs an area to land on.
    const wxHtmlCell* cell = FindCell(View(), [&](const wxHtmlCell& candidate) {
        return LinkTarget(candidate) == href && candidate.GetWidth() > 0;
    });
    EXPECT_NE(cell, nullptr) << "no link to " << href << " on " << OpenedPage();
    if (!cell)
        return wxDefaultPosition;
    // The cell's position is in page coordinates. With the view scrolled down 800 pixels, a cell
    // at y 900 and 20 high has its centre at 910, which becomes 110 in the window and is then
    // moved to screen coordinates. Nothing scrolls the link into view.
    wxPoint centre = cell->GetAbsPos() + wxPoint(cell->GetWidth() / 2, cell->GetHeight() / 2);
    return View()->ClientToScreen(View()->CalcScrolledPosition(centre));
}

void ViewerTest::ClickLink(const wxString& href)
{
    const wxPoint link = LinkOnScreen(href);
    if (link != wxDefaultPosition)
        React([&] { ClickAt(link); });
}

void ViewerTest::PointAtLink(const wxString& href)
{
    const wxPoint link = LinkOnScreen(href);
    if (link == wxDefaultPosition)
        return;
    const wxString status = Status();
    wxUIActionSimulator().MouseMove(link);
    // The wait ends early only if the status text changes; pointing at a link whose text is
    // already shown takes the whole 1500 ms.
    RunEventLoopUntil([&] { return Status() != status; }, 1500);
}

void ViewerTest::ClickTool(int toolId)
{
    wxToolBar* toolBar = Frame()->GetToolBar();
    ASSERT_NE(toolBar, nullptr);
    ASSERT_NE(toolBar->GetToolPos(toolId), wxNOT_FOUND);
    const wxPoint tool = Platform::ToolCentreOnScreen(toolBar, toolId);
    ASSERT_NE(tool, wxDefaultPosition) << "tool " << toolId << " isn't shown";
    React([&] { ClickAt(tool); });
}

void ViewerTest::PressKey(int keyCode, int modifiers)
{
    // Focus arrives as an event, so it is waited for: a key sent earlier would go to whatever held
    // the focus before.
    View()->SetFocus();
    EXPECT_TRUE(RunEventLoopUntil([this] { return wxWindow::FindFocus() == View(); }))
        << "the view didn't take the focus";
    SendKeys([&] { wxUIActionSimulator().Char(keyCode, modifiers); });
}

void ViewerTest::SendKeys(const std::function<void()>& send, int presses)
{
    EXPECT_TRUE(m_keys.Send(send, presses)) << "a key sent didn't reach the program";
    // Let whatever else the keys set off (status text, title) finish.
    RunEventLoopFor(50);
}

void ViewerTest::ChooseMenuItem(int id)
{
    // ProcessEvent runs the handler before it returns, so React compares the state only after the
    // command's direct effects.
    React([&] {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(Frame());
        Frame()->GetEventHandler()->ProcessEvent(event);
    });
}
