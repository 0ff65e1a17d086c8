// The pages the view leaves, kept laid out: Back, Forward and links show them
// again as they were left (their title, history, scroll position, links and
// pictures), within the bounds on their number and memory, and laid out
// again when the width or the text size changed.

#include "frame/CommandIds.h"
#include "frame/KeptPages.h"
#include "frame/MyFrame.h"
#include "frame/PageView.h"
#include "support/EventLoop.h"
#include "support/PageCells.h"
#include "support/ViewerTest.h"

#include <wx/dcmemory.h>
#include <wx/html/htmlwin.h>
#include <wx/html/winpars.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
const wxString noMoreForward = "No more pages to go forward to.";

wxString Location(const wxString& entry)
{
    return "foliobox.bin#zip:" + entry;
}

// Paragraphs enough for several screens, each a few lines long.
std::string LongBody(const std::string& name)
{
    std::string body;
    for (int i = 0; i < 120; ++i)
    {
        body += "<p>" + name + " paragraph " + std::to_string(i);
        for (int words = 0; words < 4; ++words)
            body += " of filler words that run across the view and wrap";
        body += ".</p>";
    }
    return body;
}

// The colour that the page shown paints at the middle of its cell of this
// size (a picture), its cells drawn as the view draws them.
wxColour PaintedInCellOfSize(const wxHtmlWindow* view, int width, int height)
{
    const wxHtmlCell* picture = FindCell(view, [&](const wxHtmlCell& cell) {
        return !cell.GetFirstChild() && cell.GetWidth() == width && cell.GetHeight() == height;
    });
    if (!picture)
        return wxNullColour;
    const wxPoint middle = picture->GetAbsPos() + wxPoint(width / 2, height / 2);
    wxBitmap bitmap(middle.x + 1, middle.y + 1);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    wxHtmlRenderingInfo info;
    wxDefaultHtmlRenderingStyle style;
    info.SetStyle(&style);
    view->GetInternalRepresentation()->Draw(dc, 0, 0, 0, middle.y + 1, info);
    wxColour colour;
    dc.GetPixel(middle, &colour);
    return colour;
}

// The height of the page's first word "filler", or 0 without one.
int FillerHeight(const wxHtmlWindow* view)
{
    const wxHtmlCell* filler = FindCell(view, [](const wxHtmlCell& cell) {
        return cell.ConvertToText(nullptr).Trim() == "filler";
    });
    return filler ? filler->GetHeight() : 0;
}

// The lowest top of a word of the page: how far down its text runs.
int LastWordTop(const wxHtmlWindow* view)
{
    int top = 0;
    FindCell(view, [&](const wxHtmlCell& cell) {
        if (!cell.GetFirstChild() && !cell.ConvertToText(nullptr).Trim().empty())
            top = std::max(top, cell.GetAbsPos().y);
        return false;
    });
    return top;
}

// The right edge of the page's rightmost word.
int RightmostWordEdge(const wxHtmlWindow* view)
{
    int right = 0;
    FindCell(view, [&](const wxHtmlCell& cell) {
        if (!cell.GetFirstChild() && !cell.ConvertToText(nullptr).Trim().empty())
            right = std::max(right, cell.GetAbsPos().x + cell.GetWidth());
        return false;
    });
    return right;
}

// A page of the toolkit's own parse, to be kept.
KeptPages::Page ParsedPage(const wxString& location, std::uint64_t picturePixels = 0)
{
    wxBitmap bitmap(10, 10);
    wxMemoryDC dc(bitmap);
    wxHtmlWinParser parser;
    parser.SetDC(&dc);
    KeptPages::Page page;
    page.location = location;
    page.source = "<p>Words of " + location + "</p>";
    page.cells.reset(static_cast<wxHtmlContainerCell*>(parser.Parse(page.source)));
    page.picturePixels = picturePixels;
    return page;
}
}

class KeptPagesTest : public ViewerTest
{
protected:
    PageView* Page() const { return static_cast<PageView*>(View()); }
    const KeptPages& Kept() const { return Page()->Kept(); }
    void Back() { ChooseMenuItem(ID_MENU_BACK); }
    void Forward() { ChooseMenuItem(ID_MENU_FORWARD); }
    int ViewTop() const { return View()->CalcUnscrolledPosition(wxPoint(0, 0)).y; }
};

// Back and Forward show the very cells that were left, at the place they were
// left, with their title, the history and the status as for any page; their
// links, pictures and text to find in still work, and a link to a page just
// left shows it too.
TEST_F(KeptPagesTest, BackAndForwardShowThePagesAsTheyWereLeft)
{
    TestPackage package;
    package
        .Add("main.htm", HtmlPage("Home", "<p><img src=\"p.png\"> <a href=\"a.htm\">To A</a> "
                                          "<a href=\"a.htm#far\">Far in A</a></p>" +
                                              LongBody("Home")))
        .Add("a.htm", HtmlPage("Page A", "<p><a href=\"main.htm\">Home</a></p>" + LongBody("A") +
                                             "<p><a name=\"far\">Far</a> end</p>" + LongBody("A")))
        .Add("p.png", EncodedPicture("png", 37, 23, 10, 200, 10))
        .Add("help.htm", HtmlPage("Contents", "<p>Help</p>"))
        .Add("about.htm", HtmlPage("About", "<p>About</p>"));
    WritePackage(package);
    StartViewer();
    const wxString freshTitle = Title();
    const wxString freshStatus = Status();
    const wxHtmlContainerCell* home = View()->GetInternalRepresentation();
    // Its text read off its cells, as finding does.
    ASSERT_NE(Page()->Find("paragraph 7 of", PageView::FindStep::AsTyped),
              PageView::FindResult::NotFound);

    ClickLink("a.htm");
    ASSERT_EQ(OpenedPage(), Location("a.htm"));
    const wxHtmlContainerCell* pageA = View()->GetInternalRepresentation();
    EXPECT_TRUE(Kept().Holds(Location("main.htm")));
    ASSERT_NE(Page()->Find("Far end", PageView::FindStep::AsTyped), PageView::FindResult::NotFound);
    View()->Scroll(-1, 30);
    const int placeInA = ViewTop();
    ASSERT_GT(placeInA, 0);

    Back();
    EXPECT_EQ(OpenedPage(), Location("main.htm"));
    EXPECT_EQ(View()->GetInternalRepresentation(), home);
    EXPECT_EQ(Title(), freshTitle);
    EXPECT_EQ(Status(), freshStatus);
    EXPECT_EQ(ViewTop(), 0);
    EXPECT_EQ(PaintedInCellOfSize(View(), 37, 23), wxColour(10, 200, 10));
    EXPECT_NE(Page()->Find("Home paragraph 9", PageView::FindStep::AsTyped),
              PageView::FindResult::NotFound);
    EXPECT_EQ(View()->SelectionToText(), "Home paragraph 9");
    EXPECT_FALSE(Kept().Holds(Location("main.htm")));

    Forward();
    EXPECT_EQ(OpenedPage(), Location("a.htm"));
    EXPECT_EQ(View()->GetInternalRepresentation(), pageA);
    EXPECT_EQ(Title(), "Foliobox : Page A");
    EXPECT_EQ(ViewTop(), placeInA);

    // A link of a kept page, to a kept page's anchor: shown at the anchor,
    // and put in the history as any link.
    Back();
    ClickLink("a.htm#far");
    EXPECT_EQ(OpenedPage(), Location("a.htm"));
    EXPECT_EQ(View()->GetInternalRepresentation(), pageA);
    EXPECT_GT(ViewTop(), placeInA);
    EXPECT_EQ(View()->GetOpenedAnchor(), "far");
    Back();
    EXPECT_EQ(OpenedPage(), Location("main.htm"));
    ClickLink("a.htm");
    EXPECT_EQ(View()->GetInternalRepresentation(), pageA);
    EXPECT_EQ(ViewTop(), 0);
    ClickLink("main.htm");
    EXPECT_EQ(OpenedPage(), Location("main.htm"));
    EXPECT_EQ(View()->GetInternalRepresentation(), home);
    Back();
    Back();
    EXPECT_EQ(OpenedPage(), Location("main.htm"));
    Forward();
    Forward();
    EXPECT_EQ(OpenedPage(), Location("main.htm"));
    EXPECT_TRUE(m_dialogs.Dialogs().empty());
    Forward();
    EXPECT_EQ(m_dialogs.Messages(), std::vector<wxString>{noMoreForward});
}

// Eight pages are kept: going on to a ninth drops the earliest, which Back
// then shows parsed again, with its own title.
TEST_F(KeptPagesTest, TheEarliestPageGoesPastTheBound)
{
    TestPackage package;
    package.Add("main.htm", HtmlPage("Home", "<p>Home</p>"))
        .Add("help.htm", HtmlPage("Contents", "<p>Help</p>"))
        .Add("about.htm", HtmlPage("About", "<p>About</p>"));
    for (int i = 1; i <= 9; ++i)
        package.Add("p" + std::to_string(i) + ".htm",
                    HtmlPage("Page " + std::to_string(i), "<p>Words</p>"));
    WritePackage(package);
    StartViewer();

    std::vector<const wxHtmlContainerCell*> shown{View()->GetInternalRepresentation()};
    for (int i = 1; i <= 9; ++i)
    {
        Page()->LoadPage("p" + std::to_string(i) + ".htm");
        shown.push_back(View()->GetInternalRepresentation());
        EXPECT_EQ(Kept().Count(), std::min<std::size_t>(i, KeptPages::maxPages));
    }
    EXPECT_FALSE(Kept().Holds(Location("main.htm")));
    for (int i = 8; i >= 1; --i)
    {
        Back();
        SCOPED_TRACE(i);
        EXPECT_EQ(OpenedPage(), Location("p" + std::to_string(i) + ".htm"));
        EXPECT_EQ(View()->GetInternalRepresentation(), shown[i]);
    }
    Back();
    EXPECT_EQ(OpenedPage(), Location("main.htm"));
    EXPECT_EQ(Title(), "Foliobox : Home");
    EXPECT_NE(View()->GetInternalRepresentation(), nullptr);
    EXPECT_TRUE(FindCell(View(), [](const wxHtmlCell& cell) {
        return cell.ConvertToText(nullptr).Trim() == "Home";
    }));
}

// The memory bound: pages are dropped, the earliest first, while what they
// hold together is past it, and a page past it alone is never kept. Pictures
// count at what their bitmaps hold.
TEST_F(KeptPagesTest, PagesPastTheMemoryBoundAreDropped)
{
    KeptPages kept;
    // A third of the bound a page, in pictures.
    const std::uint64_t third = KeptPages::maxBytes / 4 / 3;
    for (const char* location : {"a", "b", "c", "d"})
        kept.Keep(ParsedPage(location, third));
    EXPECT_EQ(kept.Count(), 2u);
    EXPECT_FALSE(kept.Holds("b"));
    EXPECT_TRUE(kept.Holds("c") && kept.Holds("d"));
    EXPECT_LE(kept.Bytes(), KeptPages::maxBytes);
    EXPECT_GT(kept.Bytes(), KeptPages::maxBytes / 2);

    kept.Keep(ParsedPage("huge", KeptPages::maxBytes / 4 + 1));
    EXPECT_FALSE(kept.Holds("huge"));
    EXPECT_EQ(kept.Count(), 0u);
    EXPECT_EQ(kept.Bytes(), 0u);

    // The same page kept again replaces itself; taken, it is no longer kept.
    kept.Keep(ParsedPage("a"));
    kept.Keep(ParsedPage("a"));
    EXPECT_EQ(kept.Count(), 1u);
    EXPECT_TRUE(kept.Take("a").cells);
    EXPECT_FALSE(kept.Holds("a"));
    EXPECT_EQ(kept.Bytes(), 0u);
}

// A kept page shown after the window narrowed wraps at the new width; after
// the text size changed, no page is kept and Back shows the page parsed again
// in the new size.
TEST_F(KeptPagesTest, ANewWidthOrTextSizeLaysTheKeptPagesOutAgain)
{
    TestPackage package;
    package
        .Add("main.htm", HtmlPage("Home", "<p><a href=\"a.htm\">To A</a></p>" + LongBody("Home")))
        .Add("a.htm", HtmlPage("Page A", "<p>A</p>"))
        .Add("help.htm", HtmlPage("Contents", "<p>Help</p>"))
        .Add("about.htm", HtmlPage("About", "<p>About</p>"));
    WritePackage(package);
    StartViewer();
    const int wideEnd = LastWordTop(View());
    const int wordHeight = FillerHeight(View());
    ASSERT_GT(wordHeight, 0);

    ASSERT_NE(Page()->Find("paragraph 1 of", PageView::FindStep::AsTyped),
              PageView::FindResult::NotFound);
    ClickLink("a.htm");
    ASSERT_EQ(OpenedPage(), Location("a.htm"));
    const int wideView = View()->GetClientSize().x;
    wxSize size = Frame()->GetSize();
    size.x -= wideView / 3;
    Frame()->SetSize(size);
    ASSERT_TRUE(RunEventLoopUntil([&] { return View()->GetClientSize().x < wideView; }));
    Back();
    ASSERT_EQ(OpenedPage(), Location("main.htm"));
    EXPECT_GT(LastWordTop(View()), wideEnd);
    EXPECT_LE(RightmostWordEdge(View()), View()->GetClientSize().x);
    EXPECT_NE(Page()->Find("Home paragraph 3", PageView::FindStep::AsTyped),
              PageView::FindResult::NotFound);
    EXPECT_EQ(View()->SelectionToText(), "Home paragraph 3");

    ClickLink("a.htm");
    Page()->Zoom(1);
    EXPECT_EQ(Kept().Count(), 0u);
    Back();
    ASSERT_EQ(OpenedPage(), Location("main.htm"));
    EXPECT_GT(FillerHeight(View()), wordHeight);
    EXPECT_LE(RightmostWordEdge(View()), View()->GetClientSize().x);

    // The page shown came back from the kept pages: the new size parses its
    // own markup again.
    ClickLink("a.htm");
    Back();
    Page()->Zoom(-1);
    EXPECT_EQ(FillerHeight(View()), wordHeight);
    EXPECT_TRUE(m_dialogs.Dialogs().empty());
}
