// Copying from the page as a reader copies from a browser (tables a row a
// line, no spaces at line ends, a double-click's word without punctuation, a
// drag from the margin), and the page's context menu. Real mouse and keys,
// and the real clipboard.

#include "frame/CommandIds.h"
#include "frame/FindBar.h"
#include "frame/MyFrame.h"
#include "frame/PageMenu.h"
#include "support/EventLoop.h"
#include "support/PageCells.h"
#include "support/Platform.h"
#include "support/ViewerTest.h"

#include <wx/clipbrd.h>
#include <wx/html/htmlwin.h>
#include <wx/menu.h>
#include <wx/uiaction.h>

#include <string>
#include <vector>

namespace
{
wxString ClipboardText(bool primary = false)
{
    wxString text;
    wxTheClipboard->UsePrimarySelection(primary);
    if (wxTheClipboard->Open())
    {
        wxTextDataObject data;
        if (wxTheClipboard->GetData(data))
            text = data.GetText();
        wxTheClipboard->Close();
    }
    wxTheClipboard->UsePrimarySelection(false);
    return text;
}

void ClearClipboards()
{
    for (bool primary : {true, false})
    {
        wxTheClipboard->UsePrimarySelection(primary);
        wxTheClipboard->Clear();
    }
    wxTheClipboard->UsePrimarySelection(false);
}

// A word of the page: a cell without children whose text is word, the
// space after it aside.
const wxHtmlCell* WordCell(const wxHtmlWindow* view, const wxString& word)
{
    return FindCell(view, [&](const wxHtmlCell& cell) {
        return !cell.GetFirstChild() && cell.ConvertToText(nullptr).Trim() == word;
    });
}

// The clipboard's text says what it holds when it differs.
const char* const tabs = "tabs shown as \\t";

wxString Shown(wxString text)
{
    text.Replace("\t", "\\t");
    return text;
}
}

class PageCopyTest : public ViewerTest
{
protected:
    void TearDown() override
    {
        // The clipboard owns what was put on it until it is cleared.
        ClearClipboards();
        ViewerTest::TearDown();
    }

    void ShowPage(const std::string& entry)
    {
        React([&] { View()->LoadPage("foliobox.bin#zip:" + entry); });
    }

    // Sends the command to the view, as its context menu does.
    void Command(int id)
    {
        wxCommandEvent command(wxEVT_MENU, id);
        command.SetEventObject(View());
        View()->ProcessWindowEvent(command);
        RunEventLoopFor(50);
    }

    // Copies with Ctrl+C and reads the clipboard.
    wxString CopiedText()
    {
        PressKey('C', wxMOD_CONTROL);
        return ClipboardText();
    }

    wxPoint OnScreen(const wxHtmlCell* cell, const wxPoint& inCell) const
    {
        return View()->ClientToScreen(View()->CalcScrolledPosition(cell->GetAbsPos() + inCell));
    }

    // Drags the mouse from one point of the screen to another, through a
    // point between.
    void Drag(const wxPoint& from, const wxPoint& through, const wxPoint& to)
    {
        wxUIActionSimulator mouse;
        for (const wxPoint& at : {from, through, to})
        {
            mouse.MouseMove(at);
            RunEventLoopFor(50);
            if (at == from)
            {
                mouse.MouseDown();
                RunEventLoopFor(50);
            }
        }
        mouse.MouseUp();
        RunEventLoopFor(200);
    }

    struct MenuItem
    {
        wxString label;
        bool enabled;
    };

    // Opens the context menu with open (a right-click or a key), reads its
    // items, then presses keys in it (Escape when none picks an item).
    std::vector<MenuItem> UseMenu(const std::function<void()>& open, std::vector<int> keys)
    {
        std::vector<MenuItem> items;
        bool opened = false;
        keys.push_back(WXK_ESCAPE);
        const auto onOpen = [&](wxMenuEvent& event) {
            event.Skip();
            if (opened || !event.GetMenu() || event.GetMenu()->GetMenuItemCount() == 0)
                return;
            opened = true;
            for (const wxMenuItem* item : event.GetMenu()->GetMenuItems())
                if (!item->IsSeparator())
                    items.push_back({item->GetItemLabel(), item->IsEnabled()});
            View()->CallAfter([keys] {
                wxUIActionSimulator input;
                for (int key : keys)
                    input.Char(key);
            });
        };
        View()->Bind(wxEVT_MENU_OPEN, onOpen);
        open();
        EXPECT_TRUE(RunEventLoopUntil([&] { return opened; })) << "no menu opened";
        RunEventLoopFor(300);
        View()->Unbind(wxEVT_MENU_OPEN, onOpen);
        return items;
    }

    void RightClickAt(const wxPoint& at)
    {
        wxUIActionSimulator mouse;
        mouse.MouseMove(at);
        RunEventLoopFor(50);
        mouse.MouseClick(wxMOUSE_BTN_RIGHT);
    }
};

// What Select All and Ctrl+C copy of each page: a table's rows a line, its
// cells apart by tabs (an empty cell still one), blocks a line each, a
// paragraph that wraps as one line, no space at any line's end, and no-break
// spaces as spaces; on a page that styles itself as on one that doesn't.
TEST_F(PageCopyTest, CopiesTablesAndBlocksAsLinesOfText)
{
    std::string longParagraph, longText;
    for (int i = 0; i < 60; ++i)
        longText += std::string(i ? " " : "") + "word" + std::to_string(i);
    longParagraph = "<p>" + longText + "</p>";
    const std::string table = "<table border=\"1\"><tr><th>Name</th><th>Size</th><th>Kind</th></tr>"
                              "<tr><td>alpha one</td><td></td><td>file</td></tr>"
                              "<tr><td></td><td>22</td><td>dir</td></tr></table>";
    const std::string tableText = "Name\tSize\tKind\nalpha one\t\tfile\n\t22\tdir";
    struct
    {
        const char* name;
        std::string body;
        std::string text;
    } pages[] = {
        {"table", table, tableText},
        {"table between paragraphs", "<p>Before it.</p>" + table + "<p>After it.</p>",
         "Before it.\n" + tableText + "\nAfter it."},
        {"styled table", "<style>td, th { padding: 6px; border: 1px solid gray }</style>" + table,
         tableText},
        {"blocks", "<h2>Title words</h2><p>First <i>block</i> here. </p><p>Kept&nbsp;together</p>",
         "Title words\nFirst block here.\nKept together"},
        {"paragraph over lines", longParagraph, longText},
        {"line breaks", "<p>One line <br>Next line</p>", "One line\nNext line"},
    };
    TestPackage package;
    package.Add("main.htm", HtmlPage("Home", "<p>Home</p>"))
        .Add("help.htm", HtmlPage("Contents", "<p>Help</p>"))
        .Add("about.htm", HtmlPage("About", "<p>About</p>"));
    for (std::size_t i = 0; i < std::size(pages); ++i)
        package.Add("p" + std::to_string(i) + ".htm", HtmlPage("Page", pages[i].body));
    WritePackage(package);
    StartViewer();

    for (std::size_t i = 0; i < std::size(pages); ++i)
    {
        SCOPED_TRACE(pages[i].name);
        SCOPED_TRACE(tabs);
        ShowPage("p" + std::to_string(i) + ".htm");
        Command(wxID_SELECTALL);
        const wxString copied = CopiedText();
        EXPECT_EQ(Shown(copied), Shown(wxString::FromUTF8(pages[i].text)));
        if (Platform::current == Platform::Kind::Linux)
        {
            // Selecting is also X's primary selection.
            EXPECT_EQ(Shown(ClipboardText(true)), Shown(copied));
        }
    }
}

// A drag that starts off the text starts at the line beside it: left of a
// paragraph's line (the mouse a little higher on the way, as a hand moves,
// where the toolkit's view started at the heading's word above), to the
// right of a line's end (the next line's text comes first), and the margin
// beside a table's row.
TEST_F(PageCopyTest, DragFromTheMarginStartsAtTheLineBeside)
{
    TestPackage package;
    package
        .Add("main.htm",
             HtmlPage("Home", "<h2>Heading words</h2><p>First line here.</p><p>Second one.</p>"
                              "<table><tr><td>Cell one</td><td>cell top</td></tr>"
                              "<tr><td>Row two</td><td>end</td></tr></table>"))
        .Add("help.htm", HtmlPage("Contents", "<p>Help</p>"))
        .Add("about.htm", HtmlPage("About", "<p>About</p>"));
    WritePackage(package);
    StartViewer();

    const wxHtmlCell* first = WordCell(View(), "First");
    const wxHtmlCell* line = WordCell(View(), "line");
    const wxHtmlCell* here = WordCell(View(), "here.");
    const wxHtmlCell* second = WordCell(View(), "Second");
    const wxHtmlCell* rowTwo = WordCell(View(), "Row");
    const wxHtmlCell* cellTwo = WordCell(View(), "end");
    ASSERT_TRUE(first && line && here && second && rowTwo && cellTwo);
    // A few pixels into the margin left of the text, at the line's middle.
    const auto margin = [&](const wxHtmlCell* cell) {
        return wxPoint(-cell->GetAbsPos().x / 2, cell->GetHeight() / 2);
    };
    const auto middle = [](const wxHtmlCell* cell, int up = 0) {
        return wxPoint(cell->GetWidth() / 2, cell->GetHeight() / 2 - up);
    };
    struct
    {
        const char* name;
        wxPoint from, through, to;
        const char* text;
    } drags[] = {
        {"left of a line, rightwards and a little up", OnScreen(first, margin(first)),
         OnScreen(first, middle(first, 2)), OnScreen(line, middle(line, 3)), "First l"},
        {"right of a line's end, down", OnScreen(here, wxPoint(here->GetWidth() + 40, 4)),
         OnScreen(second, middle(second)), OnScreen(second, wxPoint(second->GetWidth(), 4)),
         "Second"},
        {"beside a table's row", OnScreen(rowTwo, margin(rowTwo)), OnScreen(rowTwo, middle(rowTwo)),
         OnScreen(cellTwo, middle(cellTwo, 1)), "Row two\t"},
    };
    for (const auto& drag : drags)
    {
        SCOPED_TRACE(drag.name);
        Drag(drag.from, drag.through, drag.to);
        const wxString copied = CopiedText();
        EXPECT_TRUE(copied.StartsWith(drag.text)) << copied;
        // Nothing of what lies above or before the line.
        EXPECT_FALSE(copied.Contains("Heading") || copied.Contains("here") ||
                     copied.Contains("Cell") || copied.Contains("top"))
            << copied;
        if (Platform::current == Platform::Kind::Linux)
        {
            EXPECT_EQ(ClipboardText(true), copied);
        }
    }
}

// A double-click selects the word it is on: without the marks beside it,
// with an apostrophe inside it or a number's point; on a mark, the mark.
TEST_F(PageCopyTest, DoubleClickSelectsTheWordWithoutItsPunctuation)
{
    TestPackage package;
    package
        .Add("main.htm",
             HtmlPage("Home", "<p>A word. And (quoted), don't stop at 3.14 <b>Bold</b>!</p>"))
        .Add("help.htm", HtmlPage("Contents", "<p>Help</p>"))
        .Add("about.htm", HtmlPage("About", "<p>About</p>"));
    WritePackage(package);
    StartViewer();

    struct
    {
        const char* cell;
        // Where in the cell, as a share of its width.
        double at;
        const char* word;
    } clicks[] = {
        {"word.", 0.3, "word"}, {"(quoted),", 0.4, "quoted"}, {"don't", 0.5, "don't"},
        {"3.14", 0.4, "3.14"},  {"(quoted),", 0.02, "("},     {"Bold", 0.5, "Bold"},
    };
    for (const auto& click : clicks)
    {
        SCOPED_TRACE(click.cell);
        const wxHtmlCell* cell = WordCell(View(), click.cell);
        ASSERT_TRUE(cell);
        wxUIActionSimulator mouse;
        mouse.MouseMove(OnScreen(
            cell, wxPoint(static_cast<int>(cell->GetWidth() * click.at), cell->GetHeight() / 2)));
        RunEventLoopFor(50);
        mouse.MouseDblClick();
        // Past the time in which a further click would take the line.
        RunEventLoopFor(300);
        EXPECT_EQ(CopiedText(), click.word);
        if (Platform::current == Platform::Kind::Linux)
        {
            EXPECT_EQ(ClipboardText(true), click.word);
        }
    }
}

// The context menu, from a right-click and from the keyboard's menu key and
// Shift+F10: Copy (enabled with a selection), Copy Link Location on a link,
// Select All, Find in Page, Back and Forward, the last two the main window's
// own commands with their keys shown as its menu shows them.
TEST_F(PageCopyTest, ContextMenuCopiesSelectsFindsAndMovesInTheHistory)
{
    TestPackage package;
    package
        .Add("main.htm", HtmlPage("Home", "<p>Go to <a href=\"sub/a.htm#Part%20two\">page A</a> "
                                          "or <a href=\"https://example.org/x\">away</a>.</p>"))
        .Add("sub/a.htm", HtmlPage("Page A", "<p>Text of A.</p><p><a href=\"#\">top</a></p>"))
        .Add("help.htm", HtmlPage("Contents", "<p>Help</p>"))
        .Add("about.htm", HtmlPage("About", "<p>About</p>"));
    WritePackage(package);
    StartViewer();

    const wxHtmlCell* link = WordCell(View(), "A");
    const wxHtmlCell* plain = WordCell(View(), "Go");
    ASSERT_TRUE(link && plain);
    const wxPoint onLink = OnScreen(link, wxPoint(link->GetWidth() / 2, link->GetHeight() / 2));
    const wxPoint offLink = OnScreen(plain, wxPoint(plain->GetWidth() / 2, plain->GetHeight() / 2));
    const std::vector<wxString> labels = {"Copy\tCtrl+C", "Copy Link Location", "Select All",
                                          "Find in Page", "Back\tCtrl+B",       "Forward\tCtrl+F"};

    // On a link, nothing selected: all but Copy.
    std::vector<MenuItem> items = UseMenu([&] { RightClickAt(onLink); }, {});
    ASSERT_EQ(items.size(), labels.size());
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        EXPECT_EQ(items[i].label, labels[i]);
        EXPECT_EQ(items[i].enabled, i != 0) << items[i].label;
    }

    // Off a link, with a selection: Copy enabled, no link's item.
    Command(wxID_SELECTALL);
    items = UseMenu([&] { RightClickAt(offLink); }, {});
    ASSERT_EQ(items.size(), labels.size() - 1);
    EXPECT_EQ(items[0].label, labels[0]);
    EXPECT_TRUE(items[0].enabled);
    EXPECT_EQ(items[1].label, labels[2]);

    // The keyboard's keys open it too, with the link's item for the link
    // that Tab focused.
    for (int modifiers : {wxMOD_NONE, wxMOD_SHIFT})
    {
        SCOPED_TRACE(modifiers ? "Shift+F10" : "menu key");
        PressKey(WXK_TAB, wxMOD_NONE);
        items = UseMenu(
            [&] { wxUIActionSimulator().Char(modifiers ? WXK_F10 : Platform::menuKey, modifiers); },
            {});
        ASSERT_EQ(items.size(), labels.size());
        EXPECT_EQ(items[1].label, labels[1]);
    }
    Command(PageMenu::ID_COPY_LINK);
    EXPECT_EQ(ClipboardText(), "https://example.org/x");
    Command(wxID_SELECTALL);

    // What each item does. Copy copies as Ctrl+C does.
    Command(wxID_COPY);
    EXPECT_EQ(ClipboardText(), "Go to page A or away.");
    // A link's location from the package's top, as the page names it.
    struct
    {
        const wxHtmlCell* cell;
        const char* location;
    } links[] = {{link, "sub/a.htm#Part two"}, {WordCell(View(), "away"), "https://example.org/x"}};
    for (const auto& each : links)
    {
        ASSERT_TRUE(each.cell);
        UseMenu([&] { RightClickAt(OnScreen(each.cell, wxPoint(2, 2))); }, {});
        Command(PageMenu::ID_COPY_LINK);
        EXPECT_EQ(ClipboardText(), each.location);
    }
    Command(PageMenu::ID_FIND_IN_PAGE);
    EXPECT_TRUE(Frame()->GetFindBar()->IsShown());
    Frame()->GetFindBar()->Close();

    // Back and Forward, picked from the menu with its keys: the last item
    // first, then the one above.
    ClickLink("sub/a.htm#Part two");
    ASSERT_EQ(OpenedPage(), "foliobox.bin#zip:sub/a.htm");
    UseMenu([&] { RightClickAt(OnScreen(WordCell(View(), "Text"), wxPoint(2, 2))); },
            {WXK_UP, WXK_UP, WXK_RETURN});
    EXPECT_TRUE(RunEventLoopUntil([&] { return OpenedPage() == "foliobox.bin#zip:main.htm"; }));
    UseMenu([&] { RightClickAt(offLink); }, {WXK_UP, WXK_RETURN});
    EXPECT_TRUE(RunEventLoopUntil([&] { return OpenedPage() == "foliobox.bin#zip:sub/a.htm"; }));
}
