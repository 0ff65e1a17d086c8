// What a reader sees once the viewer has started: the main window, its
// menus, toolbar and status bar, and the home page, or the error when the
// document package isn't there.

#include "frame/CommandIds.h"
#include "frame/MyFrame.h"
#include "resources/ResourceLibrary.h"
#include "support/EventLoop.h"
#include "support/ViewerTest.h"

#include <wx/app.h>
#include <wx/display.h>
#include <wx/html/htmlwin.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/splash.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>
#include <wx/weakref.h>

#include <algorithm>

namespace
{
// Gives a test the home page plus the help and about pages. Nothing is on disk until the result
// goes to WritePackage, so a test can still add pages of its own to the copy it gets, as the
// long-page test does.
TestPackage HomePackage()
{
    TestPackage package;
    package.Add("main.htm", HtmlPage("Welcome", "<p>Hello, reader.</p>"))
        .Add("help.htm", HtmlPage("Contents", "<p>Help</p>"))
        .Add("about.htm", HtmlPage("About", "<p>About</p>"));
    return package;
}
}

using StartupTest = ViewerTest;

TEST_F(StartupTest, ShowsTheHomePageInAWindowAsLargeAsTheDisplay)
{
    // The package has to be written before StartViewer, because the home page is opened during
    // start-up. Without it the start ends in the error that
    // MissingPackageOpensAnEmptyWindowAndReportsTheHomePage expects.
    WritePackage(HomePackage());
    StartViewer();

    EXPECT_EQ(OpenedPage(), "foliobox.bin#zip:main.htm");
    EXPECT_EQ(Title(), "Foliobox : Welcome");
    EXPECT_EQ(Status(), "Done");
    EXPECT_TRUE(m_log->Errors().empty()) << m_log->Errors().front();
    EXPECT_TRUE(m_dialogs.Dialogs().empty());

    // As wide as the display and 30 pixels less high, centred, not maximised.
    const wxSize display = wxGetDisplaySize();
    // The 15 is half of the 30 pixels left free. On a 1280 by 1024 display the frame is 1280 by
    // 994, and centring puts it at (1024 - 994) / 2 = 15 from the top and 0 from the left.
    const wxRect frame = Frame()->GetRect();
    EXPECT_EQ(frame.GetSize(), wxSize(display.x, display.y - 30));
    EXPECT_EQ(frame.GetPosition(), wxPoint(0, 15));
    EXPECT_FALSE(Frame()->IsMaximized());
    EXPECT_FALSE(Frame()->IsFullScreen());
    EXPECT_EQ(wxTheApp->GetTopWindow(), Frame());

    // The page is laid out 40 pixels in from the view's edges.
    const wxHtmlCell* firstWords =
        View()->GetInternalRepresentation()->FindCellByPos(40, 40, wxHTML_FIND_NEAREST_AFTER);
    // The search gives null when no cell lies at or after the point, so the test must stop here
    // before the pointer is used.
    ASSERT_NE(firstWords, nullptr);
    EXPECT_EQ(firstWords->GetAbsPos().x, 40);
}

TEST_F(StartupTest, WindowResizesAndItsViewScrollsWhenThePageIsLong)
{
    TestPackage package = HomePackage();
    std::string longText;
    for (int i = 0; i < 200; ++i)
        longText += "<p>A line of a long page.</p>";
    package.Add("long.htm", HtmlPage("Long", longText));
    WritePackage(package);
    StartViewer();

    // A frame with the usual border, buttons and menu, and a status bar with
    // a size grip in its one field.
    EXPECT_EQ(Frame()->GetWindowStyleFlag() & wxDEFAULT_FRAME_STYLE, wxDEFAULT_FRAME_STYLE);
    EXPECT_TRUE(Frame()->GetStatusBar()->HasFlag(wxSTB_SIZEGRIP));
    EXPECT_EQ(Frame()->GetStatusBar()->GetFieldsCount(), 1);
    EXPECT_EQ(Frame()->GetStatusBar()->GetName(), "status_line");

    // Scroll bars come with a page that needs them, and go with it.
    EXPECT_FALSE(View()->HasScrollbar(wxVERTICAL));
    View()->LoadPage("foliobox.bin#zip:long.htm");
    // Gives pending size and layout events time to be handled before the scroll bar is looked at.
    RunEventLoopFor(100);
    EXPECT_TRUE(View()->HasScrollbar(wxVERTICAL));
    View()->LoadPage("foliobox.bin#zip:main.htm");
    RunEventLoopFor(100);
    EXPECT_FALSE(View()->HasScrollbar(wxVERTICAL));

    const wxSize smaller(640, 480);
    Frame()->SetSize(smaller);
    // A window manager may apply a new size only after SetSize has returned, so wait for it. The
    // wait's own result is dropped; the comparison below fails with both sizes if the change never
    // comes.
    RunEventLoopUntil([&] { return Frame()->GetSize() == smaller; });
    EXPECT_EQ(Frame()->GetSize(), smaller);
    // The view fills what the bars leave of the window.
    EXPECT_EQ(View()->GetSize(), Frame()->GetClientSize());
}

TEST_F(StartupTest, SplashPictureShowsCentredAndClosesItselfAfterThreeSeconds)
{
    WritePackage(HomePackage());
    StartViewer();

    // The splash destroys itself when its time is up. A weak reference turns null at that moment,
    // so the wait further down can test it, where a plain pointer would be left dangling.
    wxWeakRef<wxSplashScreen> splash;
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* found = dynamic_cast<wxSplashScreen*>(window))
            splash = found;
    ASSERT_TRUE(splash) << "no splash screen after start-up";
    EXPECT_EQ(splash->GetTimeout(), 3000);
    EXPECT_EQ(splash->GetSplashStyle(), wxSPLASH_CENTRE_ON_SCREEN | wxSPLASH_TIMEOUT);
    EXPECT_TRUE(splash->HasFlag(wxSTAY_ON_TOP));
    EXPECT_FALSE(splash->HasFlag(wxFRAME_NO_TASKBAR));
    EXPECT_EQ(splash->GetClientSize(), wxSize(403, 236));
    const wxSize display = wxGetDisplaySize();
    const wxRect area = splash->GetRect();
    // The tolerance allows for halves lost in integer division. With a display 1280 wide and a
    // splash 403 wide, x is 438 and the middle comes out as 438 + 201 = 639, not 640.
    EXPECT_NEAR(area.x + area.width / 2, display.x / 2, 2);
    EXPECT_NEAR(area.y + area.height / 2, display.y / 2, 2);

    // The limit is well above the splash's timeout of 3000, so a slow machine doesn't fail the
    // test, yet a splash that never closes does.
    EXPECT_TRUE(RunEventLoopUntil([&] { return !splash; }, 10000)) << "the splash stayed";
    EXPECT_TRUE(Frame()->IsShown());
}

TEST_F(StartupTest, MenusHoldTheSixCommandsWithTheirAcceleratorsAndHelp)
{
    WritePackage(HomePackage());
    StartViewer();

    struct Item
    {
        int menu;
        int id;
        const char* label;
        const char* help;
    };
    // Rows of one menu must stand in the order the menu shows them, since the loop below finds
    // each item by its position and not by its id.
    const Item items[] = {
        {0, ID_MENU_QUIT, "E&xit\tCtrl+X", "Quit running this program."},
        {1, ID_MENU_HOME, "&HOME\tCtrl+H", "Loads the home page."},
        {1, ID_MENU_BACK, "Go &BACK\tCtrl+B", "Reloads the previous page."},
        {1, ID_MENU_FORWARD, "Go &FORWARD\tCtrl+F", "Reloads the next page."},
        {2, ID_MENU_CONTENTS, "&Contents\tF1", "Displays the help page."},
        {2, ID_MENU_ABOUT, "&About\tCtrl+A", "Displays the About this program page."},
    };
    wxMenuBar* menuBar = Frame()->GetMenuBar();
    // The menus are fetched by index from here on, so a wrong count ends the test.
    ASSERT_EQ(menuBar->GetMenuCount(), 3u);
    EXPECT_EQ(menuBar->GetMenuLabel(0), "&File");
    EXPECT_EQ(menuBar->GetMenuLabel(1), "&Navigate");
    EXPECT_EQ(menuBar->GetMenuLabel(2), "&Help");
    // The item counts catch extra entries at the end of a menu, which the walk over the table
    // would never reach.
    EXPECT_EQ(menuBar->GetMenu(0)->GetMenuItemCount(), 1u);
    EXPECT_EQ(menuBar->GetMenu(1)->GetMenuItemCount(), 3u);
    EXPECT_EQ(menuBar->GetMenu(2)->GetMenuItemCount(), 2u);

    // The next position to check in each menu. The first row takes position 0 of menu 0, the next
    // three take 0, 1 and 2 of menu 1, and the last two take 0 and 1 of menu 2.
    size_t position[3] = {0, 0, 0};
    for (const Item& item : items)
    {
        SCOPED_TRACE(item.label);
        wxMenuItem* menuItem =
            menuBar->GetMenu(item.menu)->FindItemByPosition(position[item.menu]++);
        EXPECT_EQ(menuItem->GetId(), item.id);
        // GetItemLabel keeps the "&" and the text after the tab, so this checks the mnemonic and
        // the accelerator along with the words.
        EXPECT_EQ(menuItem->GetItemLabel(), item.label);
        EXPECT_EQ(menuItem->GetHelp(), item.help);
        EXPECT_EQ(menuItem->GetKind(), wxITEM_NORMAL);
    }
}

TEST_F(StartupTest, ToolbarHoldsSixToolsInThreeGroups)
{
    WritePackage(HomePackage());
    StartViewer();

    // One place on the toolbar, counted from the left with separators included. For a separator
    // the loop reads the id alone.
    struct Slot
    {
        int id; // wxID_SEPARATOR for a separator
        const char* tooltip;
        const char* image;
    };
    const Slot slots[] = {
        {ID_TOOL_QUIT, "Quit this program", "open"},
        {wxID_SEPARATOR, "", ""},
        {ID_TOOL_HOME, "Home", "home"},
        {ID_TOOL_BACK, "Back", "back"},
        {ID_TOOL_FORWARD, "Forward", "forward"},
        {wxID_SEPARATOR, "", ""},
        {ID_TOOL_CONTENTS, "Contents", "contents"},
        {ID_TOOL_ABOUT, "About this program", "about"},
    };
    wxToolBar* toolBar = Frame()->GetToolBar();
    ASSERT_NE(toolBar, nullptr);
    EXPECT_EQ(toolBar->GetName(), "toolbar");
    // Six tools and two separators make 8. The loop asks for tools by position up to that count,
    // so a shorter toolbar must end the test here.
    ASSERT_EQ(toolBar->GetToolsCount(), std::size(slots));
    EXPECT_EQ(toolBar->GetToolBitmapSize(), wxSize(32, 32));
    for (size_t i = 0; i < std::size(slots); ++i)
    {
        SCOPED_TRACE(i);
        const wxToolBarToolBase* tool = toolBar->GetToolByPos(int(i));
        if (slots[i].id == wxID_SEPARATOR)
        {
            EXPECT_TRUE(tool->IsSeparator());
            continue;
        }
        EXPECT_EQ(tool->GetId(), slots[i].id);
        EXPECT_EQ(tool->GetKind(), wxITEM_NORMAL);
        EXPECT_EQ(tool->GetShortHelp(), slots[i].tooltip);
        EXPECT_EQ(tool->GetLongHelp(), "");
        EXPECT_EQ(tool->GetLabel(), "");
        const wxImage shown = tool->GetNormalBitmap().ConvertToImage();
        const wxImage named = ResourceLibrary::GetBitmap(slots[i].image).ConvertToImage();
        ASSERT_EQ(shown.GetSize(), named.GetSize());
        // Compares the colours byte by byte: 32 * 32 pixels of 3 bytes are 3072. The size check
        // before it ensures that both buffers are equally long. wxImage keeps alpha in a separate
        // buffer, so transparency isn't compared.
        EXPECT_TRUE(std::equal(shown.GetData(), shown.GetData() + 32 * 32 * 3, named.GetData()))
            << "tool image is not " << slots[i].image;
    }
}

// No package is written before the start. With no page open, the title is the program's name
// alone, without the " : " and page title.
TEST_F(StartupTest, MissingPackageOpensAnEmptyWindowAndReportsTheHomePage)
{
    StartViewer();

    EXPECT_EQ(Title(), "Foliobox");
    EXPECT_EQ(OpenedPage(), "");
    EXPECT_TRUE(Frame()->IsShown());
    ASSERT_EQ(m_log->Errors().size(), 1u);
    EXPECT_EQ(m_log->Errors()[0],
              "Unable to open requested HTML document: foliobox.bin#zip:main.htm");
}

// The ZIP reader's error and the view's about the same page reach the reader
// together, in the toolkit's log dialog, once the event loop runs: nothing
// on the way shows the first in a box of its own while the page loads.
TEST_F(StartupTest, ErrorsAboutTheHomePageAreShownTogether)
{
    WriteFile("foliobox.bin", "not a ZIP archive");
    // The target has to be in place before StartViewer, as the errors are logged during start-up.
    // The old one is kept so that it can be put back.
    wxLog* previous = wxLog::SetActiveTarget(new wxLogGui);
    StartViewer();
    RunEventLoopUntil([this] { return !m_dialogs.Dialogs().empty(); });
    // Keeps the loop running after the first dialog, so that a second one would be recorded too
    // and fail the count below.
    RunEventLoopFor(300);
    // Restores the earlier target and deletes the wxLogGui, which SetActiveTarget hands back to
    // the caller.
    delete wxLog::SetActiveTarget(previous);

    ASSERT_EQ(m_dialogs.Dialogs().size(), 1u);
    // wxLogGui shows several gathered messages in a dialog of its own, but a single one in a plain
    // message box. The kind therefore tells that both errors were gathered.
    EXPECT_EQ(m_dialogs.Dialogs()[0].kind, "wxDialog");
    EXPECT_EQ(m_dialogs.Dialogs()[0].caption, "Foliobox Error");
}

TEST_F(StartupTest, MissingPackageErrorIsShownCaptionedWithTheProgramsName)
{
    // The toolkit's own log target, which shows errors in a message box once
    // the event loop runs.
    wxLog* previous = wxLog::SetActiveTarget(new wxLogGui);
    StartViewer();
    RunEventLoopUntil([this] { return !m_dialogs.Dialogs().empty(); });
    delete wxLog::SetActiveTarget(previous);

    ASSERT_EQ(m_dialogs.Dialogs().size(), 1u);
    // A missing package logs one error, hence a message box here and not the log dialog of the
    // test above.
    EXPECT_EQ(m_dialogs.Dialogs()[0].kind, "wxMessageDialog");
    EXPECT_EQ(m_dialogs.Dialogs()[0].caption, "Foliobox Error");
    EXPECT_EQ(m_dialogs.Dialogs()[0].message,
              "Unable to open requested HTML document: foliobox.bin#zip:main.htm");
}
