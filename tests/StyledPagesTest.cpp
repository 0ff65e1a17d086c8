// Pages as their authors styled them, in the real viewer: what the
// stylesheets hide is not shown but its anchors still lead there, a sidebar
// floated beside the content becomes a column, and so does a float fitted to
// its lines beside the flow after it, a table's cells stand, are as wide and
// are shaded as the stylesheet says, text reads on the backgrounds painted
// under it, every block of a definition keeps its indentation, and links
// with colons in their anchors, to "#" alone and with doubled slashes land
// where a browser's do; list markers that the writer draws hang beside their
// items, nested definition lists run without blank lines, and a picture the
// package lacks shows its alt text. A page without
// styles is laid out exactly as the toolkit lays out its own markup.

#include "frame/CommandIds.h"
#include "frame/MyFrame.h"
#include "frame/PageView.h"
#include "package/InlinePictureFSHandler.h"
#include "package/PackageFSHandler.h"
#include "package/WholeStream.h"
#include "page/PageCharset.h"
#include "support/EventLoop.h"
#include "support/PageCells.h"
#include "support/ViewerTest.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/filefn.h>
#include <wx/fs_arc.h>
#include <wx/html/htmlcell.h>
#include <wx/html/htmlwin.h>
#include <wx/image.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace
{
std::string Filler(int paragraphs)
{
    std::string text;
    for (int i = 0; i < paragraphs; ++i)
        text += "<p>A paragraph that takes up room on the page.</p>";
    return text;
}

const wxHtmlCell* WordCell(const wxHtmlWindow* view, const wxString& word)
{
    return FindCell(view, [&](const wxHtmlCell& cell) {
        return !cell.GetFirstChild() && cell.ConvertToText(nullptr) == word;
    });
}

// Whether a container around the cell has this background.
bool OnBackground(const wxHtmlCell* cell, const wxColour& background)
{
    for (; cell; cell = cell->GetParent())
        if (auto* container = dynamic_cast<wxHtmlContainerCell*>(const_cast<wxHtmlCell*>(cell)))
            if (container->GetBackgroundColour() == background)
                return true;
    return false;
}

int ViewTop(const wxHtmlWindow* view)
{
    int x = 0, y = 0;
    view->GetViewStart(&x, &y);
    return y * wxHTML_SCROLL_STEP;
}

// Every word of the page shown with where it is laid out, in page order
// (spaces, which show nothing, left out).
std::vector<std::pair<wxString, wxPoint>> Words(const wxHtmlWindow* view)
{
    std::vector<std::pair<wxString, wxPoint>> words;
    FindCell(view, [&](const wxHtmlCell& cell) {
        if (!cell.GetFirstChild() && !cell.ConvertToText(nullptr).Strip(wxString::both).empty())
            words.emplace_back(cell.ConvertToText(nullptr), cell.GetAbsPos());
        return false;
    });
    return words;
}

// The page's cells as the view paints them, on white, into an image of size.
wxImage DrawnCells(const wxHtmlWindow* view, const wxSize& size)
{
    wxBitmap bitmap(size);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    wxHtmlRenderingInfo info;
    wxDefaultHtmlRenderingStyle style;
    info.SetStyle(&style);
    view->GetInternalRepresentation()->Draw(dc, 0, 0, 0, size.y, info);
    dc.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
}

// The whole page shown as the view paints its cells, on white.
wxImage PaintedPage(const wxHtmlWindow* view)
{
    const wxHtmlContainerCell* page = view->GetInternalRepresentation();
    return DrawnCells(view, wxSize(page->GetWidth(), page->GetHeight()));
}

// The right edge of the page's rightmost word.
int RightmostWordEdge(const wxHtmlWindow* view)
{
    int right = 0;
    FindCell(view, [&](const wxHtmlCell& cell) {
        if (!cell.GetFirstChild() && !cell.ConvertToText(nullptr).Strip(wxString::both).empty())
            right = std::max(right, cell.GetAbsPos().x + cell.GetWidth());
        return false;
    });
    return right;
}

// The page as the view draws it, its first height pixels, on white.
wxImage DrawnPage(const wxHtmlWindow* view, int height)
{
    return DrawnCells(view, wxSize(view->GetClientSize().x, height));
}

// How many pixels of the cell's box in the painted page are within a few
// steps of colour in each channel.
int PixelsNear(const wxImage& painted, const wxHtmlCell& cell, const wxColour& colour)
{
    const int nearSteps = 24; // the text's edges, blended with what is under them, are left out
    const wxPoint at = cell.GetAbsPos();
    int near = 0;
    for (int y = at.y; y < at.y + cell.GetHeight() && y < painted.GetHeight(); ++y)
        for (int x = at.x; x < at.x + cell.GetWidth() && x < painted.GetWidth(); ++x)
            near += std::abs(painted.GetRed(x, y) - colour.Red()) < nearSteps &&
                    std::abs(painted.GetGreen(x, y) - colour.Green()) < nearSteps &&
                    std::abs(painted.GetBlue(x, y) - colour.Blue()) < nearSteps;
    return near;
}

wxColour PixelAt(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}
}

class StyledPagesTest : public ViewerTest
{
protected:
    // Starts the viewer on a package whose home page has this body and head.
    void Show(const std::string& body, const std::string& head = {},
              const TestPackage& more = TestPackage())
    {
        TestPackage package = more;
        package.Add("main.htm", "<html><head><title>Home</title>" + head + "</head><body>" + body +
                                    "</body></html>");
        WritePackage(package);
        StartViewer();
    }
};

TEST_F(StyledPagesTest, HiddenTextIsNotShownButItsAnchorsStay)
{
    Show("<p><a href=\"#kept\">To the hidden section</a></p>" + Filler(60) +
             "<div class=\"narrow\" id=\"kept\"><p>Menu for narrow screens</p></div>"
             "<p style=\"visibility: hidden\">Shown on hover</p><p>Content</p>" +
             Filler(60),
         "<style>@media (max-width: 600px) { .narrow { display: block } }"
         ".narrow { display: none }</style>");
    const wxString text = View()->ToText();
    EXPECT_EQ(text.Find("Menu for narrow screens"), wxNOT_FOUND) << text;
    EXPECT_EQ(text.Find("Shown on hover"), wxNOT_FOUND);
    EXPECT_NE(text.Find("Content"), wxNOT_FOUND);

    ClickLink("#kept");
    EXPECT_EQ(View()->GetOpenedAnchor(), "kept");
    EXPECT_GT(ViewTop(View()), 0);
    EXPECT_TRUE(m_log->Messages().empty()) << m_log->Messages().front().text;
}

TEST_F(StyledPagesTest, FloatedSidebarBecomesAColumnBesideTheContent)
{
    // As documentation themes write it: the content first, the sidebar
    // after it in the page and floated to the left of it.
    Show("<div class=\"body\"><p>Content</p>" + Filler(3) +
             "</div><div class=\"sidebar\"><p>Sidebar</p>" + Filler(30) + "</div>",
         "<style>.sidebar { float: left; width: 230px } .body { margin-left: 230px }</style>");
    const wxHtmlCell* content = WordCell(View(), "Content");
    const wxHtmlCell* sidebar = WordCell(View(), "Sidebar");
    ASSERT_TRUE(content && sidebar);
    // Side by side at the top, the sidebar on the left, and the content's
    // margin, made for the sidebar, not kept beside the column.
    EXPECT_LT(content->GetAbsPos().y, 80);
    EXPECT_LT(std::abs(content->GetAbsPos().y - sidebar->GetAbsPos().y), 20);
    EXPECT_LT(sidebar->GetAbsPos().x, content->GetAbsPos().x);
    EXPECT_LT(content->GetAbsPos().x, 230 + 80);
}

TEST_F(StyledPagesTest, SidebarStaysBesideALongPreformattedLineWrappedInsideTheView)
{
    // A listing's line of 300 characters, its words in elements as
    // highlighted code writes them, which a browser scrolls alone.
    std::string line;
    for (int i = 0; i < 60; ++i)
        line += "<span>word</span> ";
    Show("<div class=\"body\"><p>Content</p><pre>" + line + "</pre>" + Filler(3) +
             "</div><div class=\"sidebar\"><p>Sidebar</p>" + Filler(30) + "</div>",
         "<style>.sidebar { float: left; width: 230px } .body { margin-left: 230px }</style>");
    const wxHtmlCell* content = WordCell(View(), "Content");
    const wxHtmlCell* sidebar = WordCell(View(), "Sidebar");
    ASSERT_TRUE(content && sidebar);
    EXPECT_LT(std::abs(content->GetAbsPos().y - sidebar->GetAbsPos().y), 20);
    EXPECT_LT(sidebar->GetAbsPos().x, content->GetAbsPos().x);
    EXPECT_LE(RightmostWordEdge(View()), View()->GetClientSize().x);
    EXPECT_LE(View()->GetVirtualSize().x, View()->GetClientSize().x);
}

TEST_F(StyledPagesTest, LineBreakAloneInItsBlockKeepsALine)
{
    // As a line block's empty line is written: a block of a line break
    // alone, one line tall in a browser.
    Show("<div class=\"line\">Above</div><div class=\"line\"><br></div>"
         "<div class=\"line\">Below</div>",
         "<style>.line { margin: 0 }</style>");
    const wxHtmlCell* above = WordCell(View(), "Above");
    const wxHtmlCell* below = WordCell(View(), "Below");
    ASSERT_TRUE(above && below);
    const int line = above->GetHeight();
    EXPECT_GE(below->GetAbsPos().y - above->GetAbsPos().y, line * 2 - 2);
    EXPECT_LE(below->GetAbsPos().y - above->GetAbsPos().y, line * 2 + line / 2);
}

TEST_F(StyledPagesTest, SidebarKeepsItsOwnWidthBesideItsLongWords)
{
    // A contents list's names of code, kept on one line, nested three deep,
    // longer than the sidebar's width: a browser runs them past it.
    Show("<div class=\"body\"><p>Content</p>" + Filler(3) +
             "</div><div class=\"sidebar\"><p>Sidebar</p><ul><li><ul><li><ul><li><code>"
             "stat_result.st_file_attributes_of_the_entry</code></li></ul></li></ul></li></ul>" +
             Filler(30) + "</div>",
         "<style>.sidebar { float: left; width: 230px } .body { margin-left: 230px }"
         "code { white-space: nowrap }</style>");
    const wxHtmlCell* content = WordCell(View(), "Content");
    const wxHtmlCell* sidebar = WordCell(View(), "Sidebar");
    ASSERT_TRUE(content && sidebar);
    EXPECT_LT(std::abs(content->GetAbsPos().y - sidebar->GetAbsPos().y), 20);
    EXPECT_LT(content->GetAbsPos().x, 230 + 80);
    // Every word of the sidebar within its column.
    for (const auto& [word, at] : Words(View()))
    {
        if (at.x < content->GetAbsPos().x)
        {
            const wxHtmlCell* cell = WordCell(View(), word);
            ASSERT_TRUE(cell);
            EXPECT_LE(at.x + cell->GetWidth(), content->GetAbsPos().x) << word;
        }
    }
}

TEST_F(StyledPagesTest, FloatWithoutAWidthStandsBesideTheFlowAfterIt)
{
    // As a project's home page writes it: a header, then a box of links
    // floated right, as wide as its lines, beside the text that follows.
    Show("<div><p>Header</p></div><div class=\"links\"><p>Links</p><ul><li>One link</li>"
         "<li>Another link</li></ul></div><p>Content</p>" +
             Filler(20),
         "<style>.links { float: right; border: 2px solid #044a64 }</style>");
    const wxHtmlCell* header = WordCell(View(), "Header");
    const wxHtmlCell* links = WordCell(View(), "Links");
    const wxHtmlCell* content = WordCell(View(), "Content");
    ASSERT_TRUE(header && links && content);
    EXPECT_LT(header->GetAbsPos().y + header->GetHeight(), content->GetAbsPos().y);
    EXPECT_LT(std::abs(content->GetAbsPos().y - links->GetAbsPos().y), 20);
    EXPECT_GT(links->GetAbsPos().x, View()->GetClientSize().x * 3 / 4);
}

TEST_F(StyledPagesTest, TableCellsDrawnAsStyled)
{
    // As an index page writes it: two columns of a table as wide as the
    // page, each from the top of its cell however long the other, and rows
    // striped by the stylesheet.
    std::string lines;
    for (int i = 0; i < 60; ++i)
        lines += "Long<br>";
    Show("<table class=\"index\"><tr><td><p>Short</p></td><td>" + lines +
             "</td></tr><tr><td>Striped</td><td>row</td></tr></table>",
         "<style>table.index { width: 100% } table.index td { vertical-align: top }"
         "tr:nth-child(even) { background-color: #f2f2f2 }</style>");
    const wxHtmlCell* shortCell = WordCell(View(), "Short");
    const wxHtmlCell* longCell = WordCell(View(), "Long");
    const wxHtmlCell* striped = WordCell(View(), "Striped");
    ASSERT_TRUE(shortCell && longCell && striped);
    EXPECT_LT(std::abs(shortCell->GetAbsPos().y - longCell->GetAbsPos().y), 20);
    // Two narrow columns share the page's width, as the table's width asks.
    EXPECT_GT(longCell->GetAbsPos().x, View()->GetClientSize().x / 3);
    EXPECT_TRUE(OnBackground(striped, wxColour(0xf2, 0xf2, 0xf2)));
}

TEST_F(StyledPagesTest, StylesTheViewCanDrawAreDrawn)
{
    Show("<p class=\"note\">Spaced</p><div class=\"para\">First</div><div class=\"para\">Second"
         "</div><pre class=\"code\">shaded</pre><p><span class=\"sig\">mono</span> "
         "<span class=\"em\">strong</span></p>",
         "<style>div.para { margin: 1em 0 } p.note { margin-left: 3em; text-align: right }"
         "pre.code { background-color: #eeffcc } .sig { font-family: monospace }"
         ".em { font-weight: bold }</style>");
    const wxHtmlCell* first = WordCell(View(), "First");
    const wxHtmlCell* second = WordCell(View(), "Second");
    ASSERT_TRUE(first && second);
    // Paragraphs apart, not run together: a margin of 1em between them.
    EXPECT_GE(second->GetAbsPos().y - first->GetAbsPos().y, first->GetHeight() + 12);
    // Right-aligned.
    EXPECT_GT(WordCell(View(), "Spaced")->GetAbsPos().x, View()->GetClientSize().x / 2);
    // The code block's shading.
    EXPECT_TRUE(OnBackground(WordCell(View(), "shaded"), wxColour(0xee, 0xff, 0xcc)));
}

TEST_F(StyledPagesTest, TextReadsOnTheBackgroundsPaintedUnderIt)
{
    // A label of an API reference, white on its own background; text whose
    // colour the CSS engine can't read on a dark block; a block shaded with
    // a translucent colour.
    Show("<p>void f() <span class=\"label\">inline</span></p><div class=\"dark\">"
         "<p class=\"hsl\">hue</p><p class=\"var\">variable</p></div>"
         "<pre class=\"code\">shaded</pre>"
         "<table><tr><td bgcolor=\"#fffacd\"><pre class=\"box\">boxed</pre></td></tr></table>",
         "<style>.label { color: white; background-color: #3050c0 }"
         ".dark { background: #111111; color: #eeeeee } .hsl { color: hsl(0, 0%, 0%) }"
         ".var { color: var(--text) } .code { background: rgba(0, 0, 255, 0.1) }"
         ".box { background: #eecfa1 }</style>");
    const wxImage painted = PaintedPage(View());
    const wxHtmlCell* label = WordCell(View(), "inline");
    ASSERT_TRUE(label);
    EXPECT_GT(PixelsNear(painted, *label, wxColour(0x30, 0x50, 0xc0)), label->GetWidth());
    EXPECT_GT(PixelsNear(painted, *label, *wxWHITE), 3);
    for (const char* word : {"hue", "variable"})
    {
        SCOPED_TRACE(word);
        const wxHtmlCell* cell = WordCell(View(), word);
        ASSERT_TRUE(cell);
        EXPECT_GT(PixelsNear(painted, *cell, wxColour(0x11, 0x11, 0x11)), cell->GetWidth());
        EXPECT_GT(PixelsNear(painted, *cell, wxColour(0xee, 0xee, 0xee)), 3);
    }
    // Light, as the colour is over white, not the opaque blue.
    const wxHtmlCell* shaded = WordCell(View(), "shaded");
    ASSERT_TRUE(shaded);
    EXPECT_GT(PixelsNear(painted, *shaded, wxColour(0xe6, 0xe6, 0xff)), shaded->GetWidth());
    EXPECT_EQ(PixelsNear(painted, *shaded, *wxBLUE), 0);
    // On its block's background, not in boxes of the colour of the cell
    // around the block.
    const wxHtmlCell* boxed = WordCell(View(), "boxed");
    ASSERT_TRUE(boxed);
    EXPECT_GT(PixelsNear(painted, *boxed, wxColour(0xee, 0xcf, 0xa1)), boxed->GetWidth());
    EXPECT_EQ(PixelsNear(painted, *boxed, wxColour(0xff, 0xfa, 0xcd)), 0);
}

TEST_F(StyledPagesTest, CentredMeasureFollowsTheWindowAsInABrowser)
{
    std::string text = "<p>Start</p><p>";
    for (int i = 0; i < 200; ++i)
        text += " words";
    Show(text + "</p><div class=\"half\">Half</div>",
         "<style>body { max-width: 40em; margin: 0 auto } .half { width: 50%; margin-left: auto }"
         "</style>");
    // A browser's body is 640 pixels wide, centred in the view, whose
    // borders are the body's margins: its text starts where the browser's
    // does, the DIV at the right of the body's half.
    constexpr int measure = 640, tolerance = 4;
    for (const int width : {1000, 800})
    {
        SCOPED_TRACE(width);
        Frame()->SetSize(wxSize(width, 700));
        ASSERT_TRUE(RunEventLoopUntil([&] { return Frame()->GetSize().x == width; }));
        RunEventLoopFor(100);
        const int left = (View()->GetClientSize().x - measure) / 2;
        ASSERT_TRUE(WordCell(View(), "Start") && WordCell(View(), "Half"));
        EXPECT_NEAR(WordCell(View(), "Start")->GetAbsPos().x, left, tolerance);
        EXPECT_NEAR(WordCell(View(), "Half")->GetAbsPos().x, left + measure / 2, tolerance);
        EXPECT_LE(RightmostWordEdge(View()), left + measure + tolerance);
        EXPECT_GT(RightmostWordEdge(View()), left + measure - 100);
    }
}

TEST_F(StyledPagesTest, BordersAreDrawnInTheirColoursAroundTheBackground)
{
    Show("<p>Above</p><div class=\"note\">Noted</div>",
         "<style>.note { border: 4px solid #cc0000; border-top: 6px solid #0000cc;"
         "padding: 10px; background-color: #eeeeff }</style>");
    const wxHtmlCell* noted = WordCell(View(), "Noted");
    ASSERT_TRUE(noted);
    const wxPoint word = noted->GetAbsPos();
    const wxImage page = DrawnPage(View(), word.y + noted->GetHeight() + 40);
    // The word lies inside the padding and the borders.
    const int left = word.x - 10 - 4, top = word.y - 10 - 6;
    EXPECT_EQ(PixelAt(page, left + 1, word.y), wxColour(0xcc, 0, 0));
    EXPECT_EQ(PixelAt(page, word.x + 2, top + 2), wxColour(0, 0, 0xcc));
    EXPECT_EQ(PixelAt(page, left + 6, word.y), wxColour(0xee, 0xee, 0xff));
    EXPECT_EQ(PixelAt(page, View()->GetClientSize().x - 40 - 2, word.y), wxColour(0xcc, 0, 0));
    const int bottom = word.y + noted->GetHeight() + 10;
    EXPECT_EQ(PixelAt(page, word.x, bottom + 2), wxColour(0xcc, 0, 0));
    EXPECT_EQ(PixelAt(page, word.x, bottom + 6), *wxWHITE);
}

TEST_F(StyledPagesTest, PreWrapLinesKeepTheirSpacesAndWrapInsideTheView)
{
    std::string line = "    indented";
    for (int i = 0; i < 300; ++i)
        line += " code";
    Show("<pre class=\"wrap\">flush\n" + line + "\nlast</pre>",
         "<style>.wrap { white-space: pre-wrap }</style>");
    const wxHtmlCell* flush = WordCell(View(), "flush");
    const wxHtmlCell* indented = FindCell(View(), [](const wxHtmlCell& cell) {
        return !cell.GetFirstChild() && cell.ConvertToText(nullptr).Contains("indented");
    });
    const wxHtmlCell* last = WordCell(View(), "last");
    ASSERT_TRUE(flush && indented && last);
    // The four spaces drawn before the word at the start of its own line,
    // and lines wrapped inside the view's borders.
    EXPECT_TRUE(indented->ConvertToText(nullptr).StartsWith("    indented"))
        << indented->ConvertToText(nullptr);
    EXPECT_EQ(indented->GetAbsPos().x, flush->GetAbsPos().x);
    EXPECT_GT(indented->GetAbsPos().y, flush->GetAbsPos().y);
    EXPECT_GT(last->GetAbsPos().y, indented->GetAbsPos().y + 4 * indented->GetHeight());
    EXPECT_LE(RightmostWordEdge(View()), View()->GetClientSize().x - 40);
}

TEST_F(StyledPagesTest, BlocksAreAsFarApartAsTheirMarginsCollapse)
{
    Show("<p>One</p><p>Two</p><div class=\"far\"><div><p>Three</p></div></div>"
         "<h2></h2><div class=\"flat\"></div><p>Four</p>"
         "<div class=\"padded\"><p>Five</p></div><p class=\"pulled\">Six</p>"
         "<div><a id=\"seven\"></a><div><pre>Seven\nEight\n</pre></div></div><p>Nine</p>",
         "<style>p { margin: 20px 0 } .far { margin-top: 30px } .flat { height: 0 }"
         ".padded { padding-top: 10px } .pulled { margin-top: -15px }"
         "pre { margin: 10px 0; background-color: #eeeeee }</style>");
    // From the foot of each word to the head of the next, as a browser
    // collapses the margins between them: the larger of two siblings', a
    // parent's with its first child's, through empty blocks, not through
    // padding, and less a negative one; no blank line at the head or foot of
    // preformatted text, nor for a block that holds only an anchor.
    const struct
    {
        const char* above;
        const char* below;
        int gap;
    } gaps[] = {{"One", "Two", 20},
                {"Two", "Three", 30},
                {"Three", "Four", 20},
                {"Four", "Five", 50},
                {"Five", "Six", 5}};
    // The view's lines and a browser's differ by a little leading.
    constexpr int leading = 3;
    for (const auto& gap : gaps)
    {
        SCOPED_TRACE(gap.below);
        const wxHtmlCell* above = WordCell(View(), gap.above);
        const wxHtmlCell* below = WordCell(View(), gap.below);
        ASSERT_TRUE(above && below);
        const int foot = above->GetAbsPos().y + above->GetHeight();
        EXPECT_NEAR(below->GetAbsPos().y - foot, gap.gap, leading);
    }
}

TEST_F(StyledPagesTest, ListItemsAreAsFarApartAsTheirLines)
{
    Show("<ul><li>One<li>Two</ul><ol><li><p>Three</p><li><p>Four</p></ol>",
         "<style>p { margin: 16px 0 }</style>");
    // From the foot of one item's line to the head of the next: nothing
    // between lines, the margins between paragraphs, and no more for the
    // marker, which the view's own list mark would push each line down by.
    const struct
    {
        const char* above;
        const char* below;
        int gap;
    } gaps[] = {{"One", "Two", 0}, {"Three", "Four", 16}};
    for (const auto& gap : gaps)
    {
        SCOPED_TRACE(gap.below);
        const wxHtmlCell* above = WordCell(View(), gap.above);
        const wxHtmlCell* below = WordCell(View(), gap.below);
        ASSERT_TRUE(above && below);
        EXPECT_EQ(below->GetAbsPos().y - above->GetAbsPos().y - above->GetHeight(), gap.gap);
        EXPECT_EQ(below->GetAbsPos().x, above->GetAbsPos().x);
    }
}

TEST_F(StyledPagesTest, EveryBlockOfADefinitionKeepsItsIndentation)
{
    Show("<dl><dt>term</dt><dd><p>first</p><p>second</p><pre>third</pre></dd></dl>");
    const int term = WordCell(View(), "term")->GetAbsPos().x;
    for (const char* word : {"first", "second", "third"})
    {
        SCOPED_TRACE(word);
        ASSERT_TRUE(WordCell(View(), word));
        EXPECT_GT(WordCell(View(), word)->GetAbsPos().x, term + 10);
    }
}

// The page's cells drawn into a bitmap as the view draws them, and how many
// of its pixels in the rectangle are dark.
int DarkPixelsDrawn(const wxHtmlWindow* view, const wxRect& where)
{
    const wxImage image = PaintedPage(view);
    int dark = 0;
    const wxRect inside = where.Intersect(wxRect(image.GetSize()));
    for (int y = inside.GetTop(); y <= inside.GetBottom(); ++y)
        for (int x = inside.GetLeft(); x <= inside.GetRight(); ++x)
            dark += image.GetRed(x, y) < 128 && image.GetGreen(x, y) < 128;
    return dark;
}

TEST_F(StyledPagesTest, MarkersTheWriterDrawsHangLeftOfTheirItems)
{
    // Numbers the view's lists can't write, and a shape they don't draw:
    // each item's text starts where the others' do, its marker drawn in the
    // list's indent before it, as a browser draws it outside the item.
    Show("<ol type=\"I\" start=\"7\"><li>seventh<li>eighth<li>ninth</ol>"
         "<ul style=\"list-style-type:square\"><li>boxed</ul>");
    const wxHtmlCell* seventh = WordCell(View(), "seventh");
    ASSERT_TRUE(seventh);
    for (const char* word : {"eighth", "ninth", "boxed"})
    {
        SCOPED_TRACE(word);
        const wxHtmlCell* item = WordCell(View(), word);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->GetAbsPos().x, seventh->GetAbsPos().x);
        const wxRect indent(item->GetAbsPos().x - 40, item->GetAbsPos().y, 40, item->GetHeight());
        EXPECT_GT(DarkPixelsDrawn(View(), indent), 5);
    }
    // A shape stands as far from its text as a browser's, not against it,
    // where a reader would take it for a letter of the word.
    const wxHtmlCell* boxed = WordCell(View(), "boxed");
    const int apart = boxed->GetHeight() / 3;
    EXPECT_EQ(DarkPixelsDrawn(View(), wxRect(boxed->GetAbsPos().x - apart, boxed->GetAbsPos().y,
                                             apart, boxed->GetHeight())),
              0);
    EXPECT_EQ(View()->ToText().Find("VIII."), wxNOT_FOUND) << "a marker isn't text to copy";
}

TEST_F(StyledPagesTest, DiscsOfAPageThatSetsItsTypeStandWithinTheirLines)
{
    // The view's disc reaches a third of a line below its text, past the
    // text's descent: each item was that much taller than its line.
    Show("<ul><li>one<li>two<li>three</ul><p>four<br>five</p>",
         "<style>body { font-size: 13px }</style>");
    const wxHtmlCell* one = WordCell(View(), "one");
    const wxHtmlCell* two = WordCell(View(), "two");
    const wxHtmlCell* three = WordCell(View(), "three");
    const wxHtmlCell* four = WordCell(View(), "four");
    const wxHtmlCell* five = WordCell(View(), "five");
    ASSERT_TRUE(one && two && three && four && five);
    const int line = five->GetAbsPos().y - four->GetAbsPos().y;
    EXPECT_EQ(two->GetAbsPos().y - one->GetAbsPos().y, line);
    EXPECT_EQ(three->GetAbsPos().y - two->GetAbsPos().y, line);
    // Each disc is still drawn, left of its item's text and within its line.
    for (const wxHtmlCell* item : {one, two, three})
    {
        const wxRect before(item->GetAbsPos().x - item->GetHeight(), item->GetAbsPos().y,
                            item->GetHeight(), item->GetHeight());
        EXPECT_GT(DarkPixelsDrawn(View(), before), 3);
    }
}

TEST_F(StyledPagesTest, NestedDefinitionListsRunWithoutBlankLines)
{
    // A contents list as DocBook writes it: a browser gives the list inside
    // no space above or below it.
    Show("<dl><dt>outer</dt><dd><dl><dt>inner</dt><dd>entry</dd></dl></dd><dt>after</dt></dl>",
         "<style>dl { margin-top: 0 }</style>");
    const wxHtmlCell* outer = WordCell(View(), "outer");
    ASSERT_TRUE(outer);
    const int line = outer->GetHeight();
    int above = outer->GetAbsPos().y;
    for (const char* word : {"inner", "entry", "after"})
    {
        SCOPED_TRACE(word);
        ASSERT_TRUE(WordCell(View(), word));
        const int y = WordCell(View(), word)->GetAbsPos().y;
        EXPECT_LT(y - above, line * 3 / 2);
        above = y;
    }
}

TEST_F(StyledPagesTest, APictureThePackageLacksShowsItsAltText)
{
    TestPackage more;
    more.Add("images/here.png", EncodedPicture("png", 4, 4, 0, 0, 255));
    Show("<p><a href=\"next.htm\"><img src=\"images/next.png\" alt=\"Suivant\"></a> "
         "<img src=\"images/here.png\" alt=\"Here\"></p>",
         {}, more);
    // Words of the line, not a picture that shows its alt text as broken.
    EXPECT_TRUE(dynamic_cast<const wxHtmlWordCell*>(WordCell(View(), "Suivant")));
    const wxHtmlCell* picture = FindCell(View(), [](const wxHtmlCell& cell) {
        return !cell.GetFirstChild() && cell.GetWidth() == 4 && cell.GetHeight() == 4;
    });
    EXPECT_TRUE(picture) << "the picture the package holds is shown";
}

TEST_F(StyledPagesTest, AnchorsWithColonsTheTopAndDoubledSlashesLandAsInABrowser)
{
    TestPackage more;
    more.Add("parts/api.htm",
             HtmlPage("API", Filler(60) + "<h2 id=\"STOCK-WARNING:CAPS\">Warning</h2>" +
                                 Filler(60) +
                                 "<p><a href=\"#\">Top</a> <a href=\"..//main.htm\">"
                                 "Home</a></p>"))
        .Add("images/dot.png", EncodedPicture("png", 17, 13, 0, 0, 0));
    Show("<p><a href=\"parts/api.htm#STOCK-WARNING:CAPS\">Warning</a> "
         "<a href=\"parts/api.htm#STOCK-WARNING%3ACAPS\">Escaped</a></p>"
         "<img src=\"images//dot.png\">",
         "", more);
    EXPECT_TRUE(PageHasCellOfSize(View(), 17, 13));

    ClickLink("parts/api.htm#STOCK-WARNING%3ACAPS");
    EXPECT_EQ(OpenedPage(), "foliobox.bin#zip:parts/api.htm");
    EXPECT_GT(ViewTop(View()), 0);
    const int sectionTop = ViewTop(View());
    View()->LoadPage("#%top");
    EXPECT_EQ(ViewTop(View()), 0);
    ChooseMenuItem(ID_MENU_BACK);
    EXPECT_EQ(ViewTop(View()), sectionTop);

    // The links as the page writes them.
    View()->Scroll(0, View()->GetVirtualSize().y / wxHTML_SCROLL_STEP);
    ClickLink("#%top");
    EXPECT_EQ(ViewTop(View()), 0);
    View()->Scroll(0, View()->GetVirtualSize().y / wxHTML_SCROLL_STEP);
    ClickLink("../main.htm");
    EXPECT_EQ(OpenedPage(), "foliobox.bin#zip:main.htm");
    ClickLink("parts/api.htm#STOCK-WARNING%3ACAPS");
    EXPECT_EQ(ViewTop(View()), sectionTop);

    EXPECT_TRUE(m_log->Messages().empty()) << m_log->Messages().front().text;
    EXPECT_TRUE(m_dialogs.Dialogs().empty());
}

TEST_F(StyledPagesTest, APageWithoutStylesIsLaidOutAsTheToolkitLaysItOut)
{
    // The kinds of markup the view knows, as the sample document and the
    // other tests write them.
    const std::string body =
        "<h1>Title</h1><p>A <b>bold</b>, <i>italic</i> and <tt>typed</tt> word, a "
        "<a href=\"help.htm\">link</a> and <font color=\"#aa0000\" size=\"+1\">font</font>.</p>"
        "<center>centred</center><blockquote>quoted</blockquote><ul><li>one</li><li>two</li></ul>"
        "<ol><li>first</li></ol><dl><dt>term</dt><dd>definition</dd></dl><pre>pre  formatted\n"
        "text</pre><hr><table border=\"1\" cellpadding=\"4\"><tr><th>head</th><td>cell</td></tr>"
        "<tr><td colspan=\"2\" bgcolor=\"#dddddd\">wide</td></tr></table><p align=\"right\">end"
        "<br>line <sub>sub</sub><sup>sup</sup> &amp; &lt;tag&gt;</p><div id=\"x\">id</div>";
    Show(body);
    const auto viewed = Words(View());
    View()->SetPage("<html><head><title>Home</title></head><body>" + body + "</body></html>");
    const auto direct = Words(View());
    ASSERT_FALSE(direct.empty());
    ASSERT_EQ(viewed.size(), direct.size());
    for (std::size_t i = 0; i < direct.size(); ++i)
    {
        SCOPED_TRACE(direct[i].first);
        EXPECT_EQ(viewed[i].first, direct[i].first);
        EXPECT_EQ(viewed[i].second.x, direct[i].second.x);
        EXPECT_EQ(viewed[i].second.y, direct[i].second.y);
    }
}

TEST_F(StyledPagesTest, SampleDocumentIsLaidOutAsTheToolkitLaysItOut)
{
    ASSERT_TRUE(wxCopyFile(FOLIOBOX_SAMPLE_PACKAGE, "foliobox.bin"));
    StartViewer();
    std::vector<wxString> pages;
    {
        wxFFileInputStream file("foliobox.bin");
        wxZipInputStream zip(file);
        while (std::unique_ptr<wxZipEntry> entry{zip.GetNextEntry()})
            if (entry->GetName().EndsWith(".htm"))
                pages.push_back(entry->GetName(wxPATH_UNIX));
    }
    ASSERT_GE(pages.size(), 3u);
    for (const wxString& page : pages)
    {
        SCOPED_TRACE(page);
        View()->LoadPage("foliobox.bin#zip:" + page);
        const auto viewed = Words(View());
        // The page's own markup, in the toolkit's hands alone, with the
        // pictures looked up beside it as before.
        std::string bytes;
        {
            wxFileSystem fs;
            std::unique_ptr<wxFSFile> raw(
                wxArchiveFSHandler().OpenFile(fs, "foliobox.bin#zip:" + page));
            ASSERT_TRUE(raw);
            ASSERT_EQ(ReadWholeStream(*raw->GetStream(), PackageFSHandler::maxEntrySize, bytes),
                      WholeRead::Whole);
        }
        View()->SetPage(wxString::FromUTF8(PageCharset::ForSystem().PageToUtf8(bytes)));
        const auto direct = Words(View());
        for (std::size_t i = 0; i < std::min(viewed.size(), direct.size()); ++i)
            ASSERT_TRUE(viewed[i] == direct[i])
                << i << ": " << viewed[i].first << " at " << viewed[i].second.x << ","
                << viewed[i].second.y << ", by the toolkit " << direct[i].first << " at "
                << direct[i].second.x << "," << direct[i].second.y;
        EXPECT_EQ(viewed.size(), direct.size());
    }
}

TEST_F(StyledPagesTest, InlineSvgIsAPictureOfItsSizeWithItsText)
{
    // A syntax diagram as documentation generators write them, and one that
    // the stylesheet hides.
    Show("<p>Diagram:</p><svg width=\"120\" height=\"30\"><rect x=\"1\" y=\"1\" width=\"118\" "
         "height=\"28\" fill=\"none\" stroke=\"black\"/><text x=\"60\" y=\"15\" "
         "text-anchor=\"middle\" dominant-baseline=\"central\">SELECT</text></svg>"
         "<div class=\"narrow\"><svg width=\"77\" height=\"55\"></svg></div>",
         "<style>.narrow { display: none }</style>");
    EXPECT_TRUE(PageHasCellOfSize(View(), 120, 30));
    EXPECT_FALSE(PageHasCellOfSize(View(), 77, 55));
    EXPECT_EQ(View()->ToText().Find("SELECT"), wxNOT_FOUND) << "the SVG's text is no word";
    EXPECT_TRUE(m_log->Messages().empty()) << m_log->Messages().front().text;

    // The text is drawn over the picture, which the rasteriser leaves out.
    const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"120\" "
                            "height=\"30\"></svg>";
    PictureLabels labels;
    labels.width = 120;
    labels.height = 30;
    PictureLabel label;
    label.x = 60;
    label.y = 15;
    label.text = "SELECT";
    label.anchor = PictureLabel::Anchor::Middle;
    label.centred = true;
    labels.labels.push_back(label);
    auto darkPixels = [](const wxString& location) {
        wxFileSystem fs;
        std::unique_ptr<wxFSFile> file(fs.OpenFile(location));
        if (!file)
            return -1;
        const wxImage image(*file->GetStream(), wxBITMAP_TYPE_ANY);
        if (!image.IsOk() || image.GetWidth() != 120 || image.GetHeight() != 30)
            return -1;
        int dark = 0;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                dark += image.HasAlpha() && image.GetAlpha(x, y) > 128 && image.GetRed(x, y) < 100;
        return dark;
    };
    const std::string locations = InlinePictureFSHandler::NewPageLocations();
    InlinePictureFSHandler::Keep({{locations + "0", svg, {}}, {locations + "1", svg, labels}});
    EXPECT_EQ(darkPixels(locations + "0"), 0);
    EXPECT_GT(darkPixels(locations + "1"), 20);
}

namespace
{
// The view's page drawn as a picture of the cell's box.
wxImage Drawn(wxHtmlWindow* view, const wxHtmlCell& cell)
{
    wxHtmlContainerCell* page = view->GetInternalRepresentation();
    wxBitmap bitmap(page->GetWidth(), page->GetHeight());
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        wxHtmlRenderingInfo info;
        wxDefaultHtmlRenderingStyle style;
        info.SetStyle(&style);
        page->Draw(dc, 0, 0, 0, page->GetHeight(), info);
    }
    const wxPoint at = cell.GetAbsPos();
    return bitmap.ConvertToImage().GetSubImage(
        wxRect(at.x, at.y, cell.GetWidth(), cell.GetHeight()));
}

// Whether a row of the picture is drawn across nearly all its width, as a
// line under or through text is, where the letters alone leave gaps.
bool HasLineAcross(const wxImage& image)
{
    for (int y = 0; y < image.GetHeight(); ++y)
    {
        int inked = 0;
        for (int x = 0; x < image.GetWidth(); ++x)
            inked += image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 600;
        if (inked >= image.GetWidth() * 9 / 10)
            return true;
    }
    return false;
}
}

TEST_F(StyledPagesTest, TypeIsDrawnAtTheSizesAndInTheFacesThePageSets)
{
    Show("<h1>Huge</h1><p>Body</p><p><span class=\"serif\">minimum</span> <span "
         "class=\"mono\">minimum"
         "</span> <span class=\"sans\">minimum</span></p>",
         "<style>h1 { font-size: 100px } .serif { font-family: Georgia, serif }"
         ".mono { font-family: monospace } .sans { font-family: sans-serif }</style>");
    const wxHtmlCell* huge = WordCell(View(), "Huge");
    const wxHtmlCell* body = WordCell(View(), "Body");
    ASSERT_TRUE(huge && body);
    // A font's line is its size and a little more; the view's own largest
    // step is a fifth of this heading's.
    EXPECT_GE(huge->GetHeight(), 100);
    EXPECT_LE(huge->GetHeight(), 130);
    // The browser's 16 pixels of a page that sets its type, not the view's
    // own normal size.
    EXPECT_GE(body->GetHeight(), 17);
    EXPECT_LE(body->GetHeight(), 22);
    std::vector<int> widths;
    FindCell(View(), [&](const wxHtmlCell& cell) {
        if (!cell.GetFirstChild() && cell.ConvertToText(nullptr) == "minimum")
            widths.push_back(cell.GetWidth());
        return false;
    });
    ASSERT_EQ(widths.size(), 3u);
    EXPECT_NE(widths[0], widths[1]);
    EXPECT_NE(widths[0], widths[2]);
    EXPECT_NE(widths[1], widths[2]);

    // Zoomed, the exact sizes grow with the view's own.
    React([&] { static_cast<PageView*>(View())->Zoom(1); });
    huge = WordCell(View(), "Huge");
    ASSERT_TRUE(huge);
    EXPECT_GE(huge->GetHeight(), 115);
}

TEST_F(StyledPagesTest, LineHeightSpacesTheLines)
{
    Show("<p class=\"tall\">first<br>second</p><p>third<br>fourth</p>",
         "<style>p.tall { line-height: 40px } p { font-family: 'Liberation Sans'; font-size: 16px "
         "}</style>");
    const wxHtmlCell* first = WordCell(View(), "first");
    const wxHtmlCell* second = WordCell(View(), "second");
    const wxHtmlCell* third = WordCell(View(), "third");
    const wxHtmlCell* fourth = WordCell(View(), "fourth");
    ASSERT_TRUE(first && second && third && fourth);
    EXPECT_EQ(second->GetAbsPos().y - first->GetAbsPos().y, 40);
    // A paragraph without one has a browser's normal lines, the face's
    // ascent, descent and line gap each rounded to a pixel (14, 3 and 1 of
    // 16-pixel Liberation Sans), where GTK's hinted lines are a pixel taller.
    EXPECT_EQ(fourth->GetAbsPos().y - third->GetAbsPos().y, 18);
}

TEST_F(StyledPagesTest, DecorationsAreDrawnAsThePageSetsThem)
{
    Show("<p><a href=\"#a\">underlined</a> <a class=\"plain\" href=\"#b\">plain</a> "
         "<span class=\"gone\">struck</span> <span>text</span></p>",
         "<style>a.plain { text-decoration: none } .gone { text-decoration: line-through }"
         "</style>");
    const wxHtmlCell* underlined = WordCell(View(), "underlined");
    const wxHtmlCell* plain = WordCell(View(), "plain");
    const wxHtmlCell* struck = WordCell(View(), "struck");
    const wxHtmlCell* text = WordCell(View(), "text");
    ASSERT_TRUE(underlined && plain && struck && text);
    EXPECT_TRUE(HasLineAcross(Drawn(View(), *underlined)));
    EXPECT_FALSE(HasLineAcross(Drawn(View(), *plain)));
    EXPECT_TRUE(HasLineAcross(Drawn(View(), *struck)));
    EXPECT_FALSE(HasLineAcross(Drawn(View(), *text)));
    // Still a link.
    EXPECT_EQ(LinkTarget(*plain), "#b");
}
