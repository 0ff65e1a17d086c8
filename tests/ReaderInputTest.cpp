// What a reader does in a page besides following links and the six commands:
// finding in it, copying from it, paging, Back and Forward from keys and the
// mouse's side buttons, links from the keyboard, and the text size. All of
// it through real key presses and button clicks.

#include "frame/CommandIds.h"
#include "frame/FindBar.h"
#include "frame/FindMarks.h"
#include "frame/MyFrame.h"
#include "support/EventLoop.h"
#include "support/PageCells.h"
#include "support/Platform.h"
#include "support/ViewerTest.h"

#include <wx/clipbrd.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/html/htmlwin.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <string>

namespace
{
const wxString noMoreBack = "No more pages to go back to.";
const wxString noMoreForward = "No more pages to go forward to.";

// A page many screens long, with "Needle" three times, a screenful or more
// apart, each followed by a word of its own.
std::string LongPageWithNeedles()
{
    std::string body;
    const char* marks[] = {"first", "second", "third"};
    for (int i = 0; i < 240; ++i)
    {
        if (i % 80 == 40)
            body += std::string("<p>Here is a Needle ") + marks[i / 80] + " of three.</p>";
        else
            body += "<p>A line of filler text in a long page.</p>";
    }
    return body;
}

TestPackage PackageWithHome(const std::string& home)
{
    TestPackage package;
    package.Add("main.htm", HtmlPage("Home", home))
        .Add("a.htm", HtmlPage("Page A", "<p><a href=\"main.htm\">Home</a></p>"))
        .Add("b.htm", HtmlPage("Page B", "<p>B</p>"))
        .Add("help.htm", HtmlPage("Contents", "<p>Help</p>"))
        .Add("about.htm", HtmlPage("About", "<p>About</p>"));
    return package;
}

wxString Location(const wxString& entry)
{
    return "foliobox.bin#zip:" + entry;
}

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

void PutOnClipboard(const wxString& text)
{
    if (wxTheClipboard->Open())
    {
        wxTheClipboard->SetData(new wxTextDataObject(text));
        wxTheClipboard->Close();
    }
}
}

class ReaderInputTest : public ViewerTest
{
protected:
    // Keys to whatever has the focus (the find field once it is open).
    // Types text where the focus is: into the find field while it is open,
    // once it holds the focus, which the toolkit may give it only later.
    void Type(const wxString& text)
    {
        if (Bar()->IsShown())
        {
            EXPECT_TRUE(RunEventLoopUntil([this] {
                const wxWindow* focus = wxWindow::FindFocus();
                return focus && focus->GetParent() == Bar();
            })) << "the find field didn't take the focus";
        }
        SendKeys([&] { wxUIActionSimulator().Text(text.utf8_str()); },
                 static_cast<int>(text.length()));
    }
    void Press(int key, int modifiers = wxMOD_NONE)
    {
        SendKeys([&] { wxUIActionSimulator().Char(key, modifiers); });
    }

    FindBar* Bar() const { return Frame()->GetFindBar(); }

    // Whether a word of the page that reads word is in the view's visible part.
    bool WordInView(const wxString& word) const
    {
        const wxHtmlCell* cell = FindCell(View(), [&](const wxHtmlCell& candidate) {
            return !candidate.GetFirstChild() && candidate.ConvertToText(nullptr).Trim() == word;
        });
        if (!cell)
            return false;
        const wxPoint top = View()->CalcUnscrolledPosition(wxPoint(0, 0));
        const int y = cell->GetAbsPos().y;
        return y >= top.y && y + cell->GetHeight() <= top.y + View()->GetClientSize().y;
    }

    int ViewTop() const { return View()->CalcUnscrolledPosition(wxPoint(0, 0)).y; }

    wxTextCtrl* Field() const
    {
        return wxDynamicCast(wxWindow::FindWindowByName("findField", Bar()), wxTextCtrl);
    }

    // The view as it is on the screen, once it has painted.
    wxImage ShownView() const
    {
        RunEventLoopFor(200);
        const wxRect area = View()->GetScreenRect();
        wxBitmap bitmap(area.GetSize());
        wxMemoryDC memory(bitmap);
        wxScreenDC screen;
        memory.Blit(0, 0, area.width, area.height, &screen, area.x, area.y);
        memory.SelectObject(wxNullBitmap);
        return bitmap.ConvertToImage();
    }
};

namespace
{
// How many pixels of the colour there are in the image's area.
int PixelsOf(const wxImage& image, const wxColour& colour, const wxRect& area)
{
    int count = 0;
    const wxRect inside = area.Intersect(wxRect(image.GetSize()));
    for (int y = inside.GetTop(); y <= inside.GetBottom(); ++y)
        for (int x = inside.GetLeft(); x <= inside.GetRight(); ++x)
            count += image.GetRed(x, y) == colour.Red() && image.GetGreen(x, y) == colour.Green() &&
                     image.GetBlue(x, y) == colour.Blue();
    return count;
}
}

// "/" opens the field; typing finds as it goes, Enter and F3 go on, Shift
// the other way, round the ends with a word of it; Escape leaves the match
// selected; a text that isn't there is said so in the field.
TEST_F(ReaderInputTest, FindsInTheShownPageAsTheReaderTypes)
{
    WritePackage(PackageWithHome(LongPageWithNeedles()));
    StartViewer();
    EXPECT_FALSE(Bar()->IsShown());

    PressKey('/', wxMOD_NONE);
    ASSERT_TRUE(Bar()->IsShown());
    // Above the status bar, below the view.
    EXPECT_GE(Bar()->GetPosition().y, View()->GetRect().GetBottom());
    Type("needle");
    EXPECT_EQ(View()->SelectionToText(), "Needle");
    EXPECT_TRUE(WordInView("first"));
    EXPECT_EQ(Bar()->Message(), "1 of 3");

    Press(WXK_RETURN);
    EXPECT_TRUE(WordInView("second"));
    Press(WXK_F3);
    EXPECT_TRUE(WordInView("third"));
    EXPECT_FALSE(WordInView("first"));
    EXPECT_EQ(View()->SelectionToText(), "Needle");

    Press(WXK_RETURN);
    EXPECT_TRUE(WordInView("first"));
    EXPECT_EQ(Bar()->Message(), "1 of 3, went round to the top");
    Press(WXK_RETURN, wxMOD_SHIFT);
    EXPECT_TRUE(WordInView("third"));
    EXPECT_EQ(Bar()->Message(), "3 of 3, went round to the bottom");
    Press(WXK_F3, wxMOD_SHIFT);
    EXPECT_TRUE(WordInView("second"));

    // A text that isn't there leaves nothing selected; the search goes on
    // from the last match when the text is found again.
    Type("X");
    EXPECT_EQ(Bar()->Message(), "No match");
    EXPECT_EQ(View()->SelectionToText(), "");
    EXPECT_TRUE(m_dialogs.Dialogs().empty());
    Press(WXK_BACK);
    EXPECT_EQ(Bar()->Message(), "2 of 3");
    EXPECT_TRUE(WordInView("second"));
    // Case is ignored whatever is typed, as a browser's find ignores it.
    for (int i = 0; i < 6; ++i)
        Press(WXK_BACK);
    Type("NEEDLE");
    EXPECT_EQ(View()->SelectionToText(), "Needle");
    EXPECT_EQ(Bar()->Message(), "2 of 3");

    Press(WXK_ESCAPE);
    EXPECT_FALSE(Bar()->IsShown());
    EXPECT_EQ(View()->SelectionToText(), "Needle");
    EXPECT_TRUE(View()->HasFocus());

    // F3 from the view goes on with the text that the field keeps.
    PressKey(WXK_F3, wxMOD_NONE);
    EXPECT_FALSE(Bar()->IsShown());
    EXPECT_TRUE(WordInView("third"));
}

// The field finds across the words of a line, in a page that a link opened,
// and the six commands' keys still act while it has the focus.
TEST_F(ReaderInputTest, FindFieldFollowsThePageAndKeepsTheCommandKeys)
{
    WritePackage(
        PackageWithHome("<p><a href=\"a.htm\">To A</a> and some <b>bold words</b> here</p>"));
    StartViewer();

    PressKey(WXK_F3, wxMOD_NONE);
    ASSERT_TRUE(Bar()->IsShown());
    Type("some bold w");
    EXPECT_EQ(View()->SelectionToText(), "some bold w");

    ClickLink("a.htm");
    ASSERT_EQ(OpenedPage(), Location("a.htm"));
    PressKey('/', wxMOD_NONE);
    Type("home");
    EXPECT_EQ(View()->SelectionToText(), "Home");

    // Ctrl+H with the focus in the field, which would otherwise keep it.
    Press('H', wxMOD_CONTROL);
    EXPECT_EQ(OpenedPage(), Location("main.htm"));
    Press(WXK_F1);
    EXPECT_EQ(OpenedPage(), Location("help.htm"));
}

// What the page shows is found regardless of case and accents in any script,
// every match is marked in the view whatever has the focus, the current one
// in a colour of its own, and no mark is left once the text isn't there or
// the field is closed.
TEST_F(ReaderInputTest, MarksEveryMatchOfTheFoldedText)
{
    WritePackage(PackageWithHome("<p>\xC3\x9C"
                                 "berschriften, "
                                 "\xD0\x94\xD0\xBE\xD0\xB1\xD1\x80\xD0\xBE</p>"
                                 "<p>Un caf\xC3\xA9, un CAFE et un Caf\xC3\xA8.</p>"
                                 "<p>\xE3\x81\x8C</p>"));
    StartViewer();
    PressKey('/', wxMOD_NONE);
    // The field is given what the test's keyboard can't type.
    Field()->SetValue(L"\u00FCberschriften");
    EXPECT_EQ(View()->SelectionToText(), L"\u00DCberschriften");
    Field()->SetValue(L"\u0434\u043E\u0431\u0440\u043E");
    EXPECT_EQ(View()->SelectionToText(), L"\u0414\u043E\u0431\u0440\u043E");
    EXPECT_EQ(Bar()->Message(), "1 of 1");
    // A kana without its voicing mark isn't the one with it, and the one
    // with it is found after the one without: the mark goes on the letter.
    Field()->SetValue(L"\u304B");
    EXPECT_EQ(Bar()->Message(), "No match");
    Field()->SetValue(L"\u304C");
    EXPECT_EQ(Bar()->Message(), "1 of 1");

    Field()->SelectAll();
    Type("cafe");
    EXPECT_EQ(Bar()->Message(), "1 of 3");
    EXPECT_EQ(View()->SelectionToText(), L"caf\u00E9");
    const wxRect line = View()->GetClientRect();
    wxImage shown = ShownView();
    const int current = PixelsOf(shown, FindMarks::CurrentColour(), line);
    const int others = PixelsOf(shown, FindMarks::MatchColour(), line);
    EXPECT_GT(current, 0);
    // Two marks of the same width, each wider than the current one's share.
    EXPECT_GT(others, current);

    auto* view = static_cast<PageView*>(View());
    Type("x");
    EXPECT_EQ(Bar()->Message(), "No match");
    EXPECT_EQ(view->MatchCount(), 0u);
    EXPECT_EQ(View()->SelectionToText(), "");

    // Closing the field takes the marks off and leaves the match selected.
    Press(WXK_BACK);
    EXPECT_EQ(view->MatchCount(), 3u);
    Press(WXK_ESCAPE);
    EXPECT_EQ(view->MatchCount(), 0u);
    EXPECT_EQ(View()->SelectionToText(), L"caf\u00E9");
}

// In the field, the keys that edit a text field edit it, and none of them
// ends the program or opens a page; the other commands' keys still act;
// after Escape every key is the view's again.
TEST_F(ReaderInputTest, FindFieldEditsWithTheKeysOfATextField)
{
    WritePackage(PackageWithHome("<p>some bold words here</p>"));
    StartViewer();
    PressKey('/', wxMOD_NONE);
    Type("bold words");

    Press(WXK_HOME, wxMOD_SHIFT);
    Press('X', wxMOD_CONTROL);
    EXPECT_FALSE(Frame()->IsBeingDeleted());
    EXPECT_EQ(Field()->GetValue(), "");
    EXPECT_EQ(ClipboardText(), "bold words");
    Press('V', wxMOD_CONTROL);
    EXPECT_EQ(Field()->GetValue(), "bold words");
    EXPECT_EQ(View()->SelectionToText(), "bold words");
    Press(WXK_BACK, wxMOD_CONTROL);
    EXPECT_EQ(Field()->GetValue(), "bold ");
    Press(WXK_LEFT, wxMOD_SHIFT);
    Press(WXK_LEFT, wxMOD_SHIFT);
    Type("x");
    EXPECT_EQ(Field()->GetValue(), "bolx");
    Press(WXK_HOME);
    Type("w");
    Press(WXK_END);
    Type("y");
    EXPECT_EQ(Field()->GetValue(), "wbolxy");
    Press('A', wxMOD_CONTROL);
    Press('C', wxMOD_CONTROL);
    EXPECT_EQ(ClipboardText(), "wbolxy");
    // A word of letters past ASCII goes whole, and the punctuation before it.
    Field()->SetValue(L"die \u00DCberschriften, ");
    Field()->SetInsertionPointEnd();
    Press(WXK_BACK, wxMOD_CONTROL);
    EXPECT_EQ(Field()->GetValue(), "die ");
    EXPECT_EQ(OpenedPage(), Location("main.htm"));
    EXPECT_TRUE(m_dialogs.Dialogs().empty());

    Press(WXK_ESCAPE);
    EXPECT_TRUE(View()->HasFocus());
    PressKey('A', wxMOD_CONTROL);
    EXPECT_EQ(OpenedPage(), Location("about.htm"));
    wxTheClipboard->Clear();
}

// After a find, Enter follows the link the match is in, and Tab and
// Shift+Tab move from the match to the links beside it, not from the top.
TEST_F(ReaderInputTest, EnterAndTabGoOnFromTheMatch)
{
    WritePackage(PackageWithHome("<p><a href=\"b.htm\">First</a> then read "
                                 "<a href=\"a.htm\">the guide</a>, "
                                 "<a href=\"help.htm\">help</a> and nothing</p>"));
    StartViewer();
    const auto findAndLeave = [this](const wxString& text) {
        PressKey('/', wxMOD_NONE);
        Type(text);
        Press(WXK_ESCAPE);
    };
    auto* view = static_cast<PageView*>(View());
    findAndLeave("guide");
    PressKey(WXK_TAB, wxMOD_NONE);
    EXPECT_EQ(view->FocusedLink(), "help.htm");
    findAndLeave("guide");
    PressKey(WXK_TAB, wxMOD_SHIFT);
    EXPECT_EQ(view->FocusedLink(), "b.htm");
    findAndLeave("then");
    PressKey(WXK_TAB, wxMOD_NONE);
    EXPECT_EQ(view->FocusedLink(), "a.htm");

    // A match outside any link: Enter follows nothing.
    findAndLeave("nothing");
    PressKey(WXK_RETURN, wxMOD_NONE);
    EXPECT_EQ(OpenedPage(), Location("main.htm"));
    findAndLeave("guide");
    PressKey(WXK_RETURN, wxMOD_NONE);
    EXPECT_EQ(OpenedPage(), Location("a.htm"));
}

// Ctrl+C and Ctrl+Insert copy when pressed, whichever key is let go first;
// the copy is the text as shown, a line a block; the mouse's selection goes
// to the primary selection.
TEST_F(ReaderInputTest, CopiesTheSelectionWhenTheKeysGoDown)
{
    WritePackage(PackageWithHome("<h2>Title words</h2><p>First <i>block</i> here.</p>"
                                 "<p>Second block.</p><p>Third.</p>"));
    StartViewer();

    struct
    {
        const char* name;
        int key;
    } keys[] = {{"Ctrl+C", 'C'}, {"Ctrl+Insert", WXK_INSERT}};
    for (const auto& way : keys)
    {
        SCOPED_TRACE(way.name);
        PutOnClipboard("before");
        PressKey('/', wxMOD_NONE);
        Type("block here");
        Press(WXK_ESCAPE);
        // Ctrl goes up before the key, as many readers let go.
        SendKeys([&] {
            wxUIActionSimulator input;
            input.KeyDown(WXK_CONTROL);
            input.KeyDown(way.key, wxMOD_CONTROL);
            input.KeyUp(WXK_CONTROL);
            input.KeyUp(way.key);
        });
        EXPECT_EQ(ClipboardText(), "block here");
    }

    // A selection dragged over blocks copies as lines of plain text.
    const wxHtmlCell* from = FindCell(View(), [](const wxHtmlCell& cell) {
        return !cell.GetFirstChild() && cell.ConvertToText(nullptr) == "First ";
    });
    const wxHtmlCell* to = FindCell(View(), [](const wxHtmlCell& cell) {
        return !cell.GetFirstChild() && cell.ConvertToText(nullptr) == "Third.";
    });
    ASSERT_TRUE(from && to);
    const auto onScreen = [&](const wxHtmlCell* cell, int x) {
        return View()->ClientToScreen(
            View()->CalcScrolledPosition(cell->GetAbsPos() + wxPoint(x, cell->GetHeight() / 2)));
    };
    wxUIActionSimulator mouse;
    mouse.MouseMove(onScreen(from, 1));
    RunEventLoopFor(50);
    mouse.MouseDown();
    RunEventLoopFor(50);
    mouse.MouseMove(onScreen(to, to->GetWidth() - 1));
    RunEventLoopFor(50);
    mouse.MouseUp();
    RunEventLoopFor(200);
    const wxString shown = "First block here.\nSecond block.\nThird.";
    // Only X has a primary selection.
    if (Platform::current == Platform::Kind::Linux)
    {
        EXPECT_EQ(ClipboardText(true), shown);
    }
    PressKey('C', wxMOD_CONTROL);
    EXPECT_EQ(ClipboardText(), shown);

    // The clipboard owns what was put on it until it is cleared.
    for (bool primary : {true, false})
    {
        wxTheClipboard->UsePrimarySelection(primary);
        wxTheClipboard->Clear();
    }
    wxTheClipboard->UsePrimarySelection(false);
}

// Space and Shift+Space page; Alt+Left and Alt+Right, and the mouse's side
// buttons, are Back and Forward, with their messages at the history's ends.
TEST_F(ReaderInputTest, PagingAndHistoryKeysAndButtons)
{
    WritePackage(PackageWithHome("<p><a href=\"a.htm\">To A</a></p>" + LongPageWithNeedles()));
    StartViewer();

    const int screen = View()->GetClientSize().y;
    PressKey(WXK_SPACE, wxMOD_NONE);
    const int down = ViewTop();
    EXPECT_GT(down, screen / 2);
    EXPECT_LE(down, screen);
    PressKey(WXK_SPACE, wxMOD_NONE);
    EXPECT_GT(ViewTop(), down);
    PressKey(WXK_SPACE, wxMOD_SHIFT);
    EXPECT_EQ(ViewTop(), down);
    PressKey(WXK_SPACE, wxMOD_SHIFT);
    EXPECT_EQ(ViewTop(), 0);

    PressKey(WXK_LEFT, wxMOD_ALT);
    EXPECT_EQ(m_dialogs.Messages(), std::vector<wxString>{noMoreBack});
    m_dialogs.Clear();
    ClickLink("a.htm");
    ASSERT_EQ(OpenedPage(), Location("a.htm"));
    PressKey(WXK_LEFT, wxMOD_ALT);
    EXPECT_EQ(OpenedPage(), Location("main.htm"));
    PressKey(WXK_RIGHT, wxMOD_ALT);
    EXPECT_EQ(OpenedPage(), Location("a.htm"));
    PressKey(WXK_RIGHT, wxMOD_ALT);
    EXPECT_EQ(m_dialogs.Messages(), std::vector<wxString>{noMoreForward});
    m_dialogs.Clear();

    const wxPoint middle = View()->GetScreenRect().GetPosition() + wxPoint(200, 200);
    wxUIActionSimulator().MouseMove(middle);
    RunEventLoopFor(50);
    React([] { Platform::ClickSideButton(true); });
    EXPECT_EQ(OpenedPage(), Location("main.htm"));
    React([] { Platform::ClickSideButton(false); });
    EXPECT_EQ(OpenedPage(), Location("a.htm"));
    React([] { Platform::ClickSideButton(false); });
    EXPECT_EQ(m_dialogs.Messages(), std::vector<wxString>{noMoreForward});
}

// Tab and Shift+Tab move a focus that shows from link to link, scrolling it
// into view, and Enter follows the focused link.
TEST_F(ReaderInputTest, TabFocusesLinksAndEnterFollowsThem)
{
    WritePackage(PackageWithHome("<p><a href=\"a.htm\">Page <b>A</b></a> and "
                                 "<a href=\"help.htm\">help</a></p>" +
                                 LongPageWithNeedles() + "<p><a href=\"b.htm\">Far B</a></p>"));
    StartViewer();

    PressKey(WXK_TAB, wxMOD_NONE);
    EXPECT_EQ(static_cast<PageView*>(View())->FocusedLink(), "a.htm");
    EXPECT_EQ(View()->SelectionToText(), "Page A");
    PressKey(WXK_TAB, wxMOD_NONE);
    EXPECT_EQ(static_cast<PageView*>(View())->FocusedLink(), "help.htm");
    PressKey(WXK_TAB, wxMOD_NONE);
    EXPECT_EQ(static_cast<PageView*>(View())->FocusedLink(), "b.htm");
    EXPECT_TRUE(WordInView("Far"));
    PressKey(WXK_TAB, wxMOD_SHIFT);
    EXPECT_EQ(static_cast<PageView*>(View())->FocusedLink(), "help.htm");
    EXPECT_TRUE(WordInView("help"));
    PressKey(WXK_RETURN, wxMOD_NONE);
    EXPECT_EQ(OpenedPage(), Location("help.htm"));
    EXPECT_TRUE(static_cast<PageView*>(View())->FocusedLink().empty());
    // Nothing focused on the new page: Enter follows nothing.
    PressKey(WXK_RETURN, wxMOD_NONE);
    EXPECT_EQ(OpenedPage(), Location("help.htm"));
}

// Ctrl+plus, Ctrl+minus, Ctrl+0 and Ctrl with the wheel change the text's
// size in the view's steps, for the pages that follow too; pictures keep
// their size.
TEST_F(ReaderInputTest, TextSizeChangesAndPicturesKeepTheirs)
{
    TestPackage package = PackageWithHome("<p>Some <a href=\"a.htm\">words</a> "
                                          "<img src=\"p.png\"></p>");
    package.Add("p.png", EncodedPicture("png", 37, 23, 10, 200, 10));
    WritePackage(package);
    StartViewer();

    const auto wordHeight = [this] {
        const wxHtmlCell* cell = FindCell(View(), [](const wxHtmlCell& c) {
            return !c.GetFirstChild() && c.ConvertToText(nullptr).Trim() != "" && c.GetWidth() > 0;
        });
        return cell ? cell->GetHeight() : 0;
    };
    auto* view = static_cast<PageView*>(View());
    const int normal = wordHeight();
    ASSERT_GT(normal, 0);

    PressKey('+', wxMOD_CONTROL);
    EXPECT_EQ(view->ZoomStep(), 1);
    const int larger = wordHeight();
    EXPECT_GT(larger, normal);
    EXPECT_TRUE(PageHasCellOfSize(View(), 37, 23));
    PressKey('-', wxMOD_CONTROL);
    PressKey('-', wxMOD_CONTROL);
    EXPECT_LT(wordHeight(), normal);
    PressKey('0', wxMOD_CONTROL);
    EXPECT_EQ(wordHeight(), normal);

    // As far as the steps go, and no further.
    for (int i = 0; i < PageView::largestZoomStep + 2; ++i)
        PressKey('+', wxMOD_CONTROL);
    EXPECT_EQ(view->ZoomStep(), PageView::largestZoomStep);
    PressKey('0', wxMOD_CONTROL);

    // The wheel, with Ctrl held down.
    View()->SetFocus();
    wxUIActionSimulator input;
    input.MouseMove(View()->GetScreenRect().GetPosition() + wxPoint(300, 300));
    RunEventLoopFor(50);
    input.KeyDown(WXK_CONTROL);
    RunEventLoopFor(50);
    Platform::TurnWheel(1);
    RunEventLoopFor(200);
    input.KeyUp(WXK_CONTROL);
    RunEventLoopFor(100);
    EXPECT_EQ(view->ZoomStep(), 1);
    EXPECT_EQ(wordHeight(), larger);

    // The size holds on the next page.
    ClickLink("a.htm");
    ASSERT_EQ(OpenedPage(), Location("a.htm"));
    EXPECT_EQ(wordHeight(), larger);
    EXPECT_TRUE(m_dialogs.Dialogs().empty());
}
