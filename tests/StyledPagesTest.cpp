// Pages as their authors styled them, in the real viewer: what the
// stylesheets hide is not shown but its anchors still lead there, a sidebar
// floated beside the content becomes a column, every block of a definition
// keeps its indentation, and links with colons in their anchors, to "#"
// alone and with doubled slashes land where a browser's do. A page without
// styles is laid out exactly as the toolkit lays out its own markup.

#include "frame/CommandIds.h"
#include "frame/PageView.h"
#include "package/InlinePictureFSHandler.h"
#include "package/PackageFSHandler.h"
#include "package/WholeStream.h"
#include "page/PageCharset.h"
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
    const wxHtmlCell* shaded = WordCell(View(), "shaded");
    bool shadedBlock = false;
    for (const wxHtmlCell* cell = shaded; cell; cell = cell->GetParent())
        if (auto* container = dynamic_cast<wxHtmlContainerCell*>(const_cast<wxHtmlCell*>(cell)))
            shadedBlock =
                shadedBlock || container->GetBackgroundColour() == wxColour(0xee, 0xff, 0xcc);
    EXPECT_TRUE(shadedBlock);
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
         "<style>p.tall { line-height: 40px }</style>");
    const wxHtmlCell* first = WordCell(View(), "first");
    const wxHtmlCell* second = WordCell(View(), "second");
    const wxHtmlCell* third = WordCell(View(), "third");
    const wxHtmlCell* fourth = WordCell(View(), "fourth");
    ASSERT_TRUE(first && second && third && fourth);
    EXPECT_EQ(second->GetAbsPos().y - first->GetAbsPos().y, 40);
    // A paragraph without one keeps the font's own.
    EXPECT_LT(fourth->GetAbsPos().y - third->GetAbsPos().y, 30);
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
