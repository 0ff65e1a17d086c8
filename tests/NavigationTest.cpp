// The six commands from each place a reader gives them (menu, keyboard,
// toolbar) and the history rules that Back and Forward walk.

#include "frame/CommandIds.h"
#include "frame/MyFrame.h"
#include "support/EventLoop.h"
#include "support/Platform.h"
#include "support/ViewerTest.h"

#include <wx/html/htmlwin.h>
#include <wx/process.h>
#include <wx/stopwatch.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include <string>
#include <vector>

namespace
{
// These must match the viewer's messages to the letter, as the tests compare whole texts.
const wxString noMoreBack = "No more pages to go back to.";
const wxString noMoreForward = "No more pages to go forward to.";

// main.htm and a.htm link to each other, so the history tests can follow a link from the start
// page; help.htm and about.htm have no links and are reached by command alone.
TestPackage ThreePagesAndA()
{
    TestPackage package;
    package.Add("main.htm", HtmlPage("Home", "<p><a href=\"a.htm\">Page A</a></p>"))
        .Add("a.htm", HtmlPage("Page A", "<p><a href=\"main.htm\">Home</a></p>"))
        .Add("help.htm", HtmlPage("Contents", "<p>Help</p>"))
        .Add("about.htm", HtmlPage("About", "<p>About</p>"));
    return package;
}

// Gives the form in which OpenedPage reports a page: "a.htm" becomes "foliobox.bin#zip:a.htm".
wxString Location(const wxString& entry)
{
    return "foliobox.bin#zip:" + entry;
}

// One command as each of its three places gives it.
struct Command
{
    const char* name;
    int menuId;
    int toolId;
    int key;
    int modifiers;
};

// The tests refer to these objects by reference or pointer instead of copying them, which works
// because they live as long as the program.
const Command quitCommand{"Exit", ID_MENU_QUIT, ID_TOOL_QUIT, 'X', wxMOD_CONTROL};
const Command homeCommand{"Home", ID_MENU_HOME, ID_TOOL_HOME, 'H', wxMOD_CONTROL};
const Command backCommand{"Back", ID_MENU_BACK, ID_TOOL_BACK, 'B', wxMOD_CONTROL};
const Command forwardCommand{"Forward", ID_MENU_FORWARD, ID_TOOL_FORWARD, 'F', wxMOD_CONTROL};
const Command contentsCommand{"Contents", ID_MENU_CONTENTS, ID_TOOL_CONTENTS, WXK_F1, wxMOD_NONE};
const Command aboutCommand{"About", ID_MENU_ABOUT, ID_TOOL_ABOUT, 'A', wxMOD_CONTROL};

enum class InputWay
{
    Menu,
    Keyboard,
    Toolbar
};

std::string ToString(InputWay way)
{
    switch (way)
    {
    case InputWay::Menu:
        return "Menu";
    case InputWay::Keyboard:
        return "Keyboard";
    case InputWay::Toolbar:
        return "Toolbar";
    }
    // Reached only by a value that is none of the three enumerators.
    return "";
}

std::string InputWayName(const ::testing::TestParamInfo<InputWay>& info)
{
    return ToString(info.param);
}

void PrintTo(InputWay way, std::ostream* os)
{
    *os << ToString(way);
}
}

// The parameter is the way of giving commands, so the one test body runs once for each of the
// three.
class CommandInputTest : public ViewerTest, public ::testing::WithParamInterface<InputWay>
{
protected:
    // The only place where the three ways differ: the menu and toolbar each use their own id, the
    // keyboard the key with its modifiers.
    void Give(const Command& command)
    {
        switch (GetParam())
        {
        case InputWay::Menu:
            ChooseMenuItem(command.menuId);
            break;
        case InputWay::Keyboard:
            PressKey(command.key, command.modifiers);
            break;
        case InputWay::Toolbar:
            ClickTool(command.toolId);
            break;
        }
    }
};

// Every command works from its menu item, its accelerator (with the focus in
// the page, where a reader's focus is) and its tool.
TEST_P(CommandInputTest, EveryCommandActs)
{
    // The package has to be written before the viewer starts, since start-up already opens
    // main.htm from it.
    WritePackage(ThreePagesAndA());
    StartViewer();

    // The order matters, as each step starts from the page the last one left. Contents and About
    // put two pages after main.htm, so Back has help.htm to return to and Forward then has
    // about.htm. Home comes when another page is shown, so that its effect can be seen.
    const struct
    {
        const Command& command;
        const char* entry;
    } steps[] = {
        {contentsCommand, "help.htm"}, {aboutCommand, "about.htm"}, {backCommand, "help.htm"},
        {forwardCommand, "about.htm"}, {homeCommand, "main.htm"},
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.command.name);
        Give(step.command);
        EXPECT_EQ(OpenedPage(), Location(step.entry));
    }
    // Back or Forward with nowhere to go would have opened a message box.
    EXPECT_TRUE(m_dialogs.Dialogs().empty());

    // The weak reference turns null when the frame is destroyed, where a plain pointer would
    // dangle. A top-level window is destroyed from the event loop and not at once, hence the wait
    // after the command. Exit is given last because nothing can be asked of the viewer afterwards.
    wxWeakRef<MyFrame> frame = Frame();
    Give(quitCommand);
    RunEventLoopUntil([&] { return !frame; });
    EXPECT_FALSE(frame) << "the main window is still open";
    EXPECT_TRUE(m_dialogs.Dialogs().empty()) << "closing asked the reader something";
}

INSTANTIATE_TEST_SUITE_P(FromEachPlace, CommandInputTest,
                         ::testing::Values(InputWay::Menu, InputWay::Keyboard, InputWay::Toolbar),
                         InputWayName);

// The history, as sequences of commands and links with the page shown and
// the message box (if any) expected after each.
struct HistoryStep
{
    const char* action; // a command's name, or "link:" and the target
    const char* entry;  // the page shown afterwards
    // An empty string means that no message box may appear. It can't be null, as the test reads
    // its first character.
    const char* message;
};

struct HistoryCase
{
    const char* name;
    // All steps run in one viewer, so each acts on the history that the steps before it left.
    std::vector<HistoryStep> steps;
};

void PrintTo(const HistoryCase& historyCase, std::ostream* os)
{
    *os << historyCase.name;
}

class HistoryTest : public ViewerTest, public ::testing::WithParamInterface<HistoryCase>
{
protected:
    // Returns nothing because FAIL needs a void function. A failure here ends only this call, and
    // the test goes on to check the page.
    void Do(const std::string& action)
    {
        // Exit is not among them, so a step naming it counts as an unknown action.
        const Command* commands[] = {&homeCommand, &backCommand, &forwardCommand, &contentsCommand,
                                     &aboutCommand};
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test; "link:a.htm" then gives the target "a.htm".
        if (action.rfind("link:", 0) == 0)
            return ClickLink(action.substr(5));
        for (const Command* command : commands)
            if (action == command->name)
                return ChooseMenuItem(command->menuId);
        FAIL() << "unknown action " << action;
    }
};

TEST_P(HistoryTest, PagesAndMessagesFollowTheHistory)
{
    WritePackage(ThreePagesAndA());
    StartViewer();

    for (const HistoryStep& step : GetParam().steps)
    {
        SCOPED_TRACE(step.action);
        // Drops the boxes of earlier steps, so that the count below is for this step alone.
        m_dialogs.Clear();
        Do(step.action);
        EXPECT_EQ(OpenedPage(), Location(step.entry));
        if (*step.message)
        {
            // Stops the test unless there is exactly one box, as the next lines index it.
            ASSERT_EQ(m_dialogs.Dialogs().size(), 1u);
            EXPECT_EQ(m_dialogs.Dialogs()[0].message, step.message);
            EXPECT_EQ(m_dialogs.Dialogs()[0].caption, "Message");
        }
        else
            EXPECT_TRUE(m_dialogs.Dialogs().empty()) << m_dialogs.Dialogs()[0].message;
    }
}

// The last two cases show the rule for the forward entry. After a link to a.htm and Back, the
// history is main, a with main shown. Home asks for the page already shown, adds nothing and
// leaves a.htm ahead. Contents instead replaces what lies ahead, giving main, help: Forward finds
// nothing, the first Back reaches main.htm and the second has nowhere to go.
INSTANTIATE_TEST_SUITE_P(
    Sequences, HistoryTest,
    ::testing::Values(HistoryCase{"BackAndForwardRightAfterStartUp",
                                  {{"Back", "main.htm", "No more pages to go back to."},
                                   {"Forward", "main.htm", "No more pages to go forward to."}}},
                      HistoryCase{"HomeOnTheHomePageAddsNoEntry",
                                  {{"Home", "main.htm", ""},
                                   {"Back", "main.htm", "No more pages to go back to."}}},
                      HistoryCase{"LinkBackForward",
                                  {{"link:a.htm", "a.htm", ""},
                                   {"Back", "main.htm", ""},
                                   {"Forward", "a.htm", ""},
                                   {"Forward", "a.htm", "No more pages to go forward to."}}},
                      HistoryCase{"HomeAfterBackKeepsTheForwardEntry",
                                  {{"link:a.htm", "a.htm", ""},
                                   {"Back", "main.htm", ""},
                                   {"Home", "main.htm", ""},
                                   {"Forward", "a.htm", ""}}},
                      HistoryCase{"ContentsAfterBackDropsTheForwardEntry",
                                  {{"link:a.htm", "a.htm", ""},
                                   {"Back", "main.htm", ""},
                                   {"Contents", "help.htm", ""},
                                   {"Forward", "help.htm", "No more pages to go forward to."},
                                   {"Back", "main.htm", ""},
                                   {"Back", "main.htm", "No more pages to go back to."}}}),
    [](const ::testing::TestParamInfo<HistoryCase>& info) { return std::string(info.param.name); });

using MissingPackageNavigationTest = ViewerTest;

// No package is written here, so even the start page fails to open and the history stays empty.
TEST_F(MissingPackageNavigationTest, HistoryIsEmptyAndEveryPageReportsItsError)
{
    StartViewer();
    // Drops what start-up itself logged.
    m_log->Clear();

    ChooseMenuItem(ID_MENU_BACK);
    ChooseMenuItem(ID_MENU_FORWARD);
    // Comparing the whole list checks the texts, their order and that no other box appeared.
    EXPECT_EQ(m_dialogs.Messages(), (std::vector<wxString>{noMoreBack, noMoreForward}));

    const struct
    {
        int id;
        const char* location;
    } pages[] = {{ID_MENU_HOME, "foliobox.bin#zip:main.htm"},
                 {ID_TOOL_CONTENTS, "foliobox.bin#zip:help.htm"},
                 {ID_MENU_ABOUT, "foliobox.bin#zip:about.htm"}};
    for (const auto& page : pages)
    {
        SCOPED_TRACE(page.location);
        // Cleared for each page, so that exactly one error has to come from this command.
        m_log->Clear();
        ChooseMenuItem(page.id);
        ASSERT_EQ(m_log->Errors().size(), 1u);
        EXPECT_EQ(m_log->Errors()[0],
                  wxString("Unable to open requested HTML document: ") + page.location);
        // A page that can't be opened leaves the bare program name as the title.
        EXPECT_EQ(Title(), "Foliobox");
    }
}

using ClosingTest = ViewerTest;

// The window's own close button, as the window manager or the system passes it on.
TEST_F(ClosingTest, CloseButtonClosesWithoutAQuestion)
{
    WritePackage(ThreePagesAndA());
    StartViewer();

    // Held weakly, so that the wait below can notice when the frame is gone.
    wxWeakRef<MyFrame> frame = Frame();
    Platform::RequestClose(frame);
    RunEventLoopUntil([&] { return !frame; });
    EXPECT_FALSE(frame) << "the main window is still open";
    EXPECT_TRUE(m_dialogs.Dialogs().empty());
}

// The real program, in a process of its own, ended as a reader ends it.
enum class Ending
{
    ExitKey,    // Ctrl+X over the main window
    CloseButton // the window manager's close request
};

void PrintTo(Ending ending, std::ostream* os)
{
    *os << (ending == Ending::ExitKey ? "ExitKey" : "CloseButton");
}

class ProgramEndingTest : public ViewerTest, public ::testing::WithParamInterface<Ending>
{
};

TEST_P(ProgramEndingTest, EndsTheProgramWithStatusZero)
{
    WritePackage(ThreePagesAndA());

    // Replaces the default OnTerminate, which may delete the object; this one lives on the stack
    // and must not be deleted.
    struct Program : wxProcess
    {
        // Starts at a value other than 0, so that success can't be read from it before the program
        // ends.
        int status = -1;
        bool ended = false;
        void OnTerminate(int, int exitStatus) override
        {
            status = exitStatus;
            ended = true;
        }
    } program;
    // Runs the program without waiting for it, so that the test can send it input; the result is
    // its process id, or not positive if it couldn't be started.
    const long pid = wxExecute(FOLIOBOX_EXECUTABLE, wxEXEC_ASYNC, &program);
    ASSERT_GT(pid, 0);

    // Ask again every 200 ms until the program has started far enough to
    // take the request; asking twice does no harm.
    wxUIActionSimulator input;
    const wxSize display = wxGetDisplaySize();
    // Puts the pointer where the main window is expected, once, before any key is sent: at 960,
    // 540 on a display of 1920 x 1080.
    input.MouseMove(display.x / 2, display.y / 2);
    wxStopWatch clock;
    // The limit is 20 seconds, which at 200 ms a round allows about 100 requests.
    while (!program.ended && clock.Time() < 20000)
    {
        if (GetParam() == Ending::ExitKey)
            input.Char('X', wxMOD_CONTROL);
        else
            Platform::RequestWindowClose(pid, "Foliobox");
        // Running the event loop also lets OnTerminate be called, which is what sets the flag; the
        // wait is cut short as soon as it does.
        RunEventLoopUntil([&] { return program.ended; }, 200);
    }
    // Keeps a program that ignored the requests from outliving the test, which then fails at the
    // assertion below.
    if (!program.ended)
        wxProcess::Kill(pid, wxSIGKILL);
    ASSERT_TRUE(program.ended) << "the program did not end";
    EXPECT_EQ(program.status, 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, ProgramEndingTest,
                         ::testing::Values(Ending::ExitKey, Ending::CloseButton),
                         [](const ::testing::TestParamInfo<Ending>& info) {
                             // These become part of the test names, so they must differ from each
                             // other and hold no spaces or punctuation.
                             return std::string(info.param == Ending::ExitKey ? "ExitKey"
                                                                              : "CloseButton");
                         });
