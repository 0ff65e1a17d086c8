// The text size that the reader zooms: steps that draw every word at their
// percentage on both programs, the size shown in the status bar for a
// moment, and paragraphs kept inside the view at the largest size.

#include "frame/PageView.h"
#include "frame/StatusNotice.h"
#include "frame/ZoomSteps.h"
#include "support/EventLoop.h"
#include "support/PageCells.h"
#include "support/ViewerTest.h"

#include <wx/html/htmlcell.h>

#include <algorithm>
#include <string>

namespace
{
// The width of the first word of the page that reads word; 0 for none.
int WordWidth(const wxHtmlWindow* view, const wxString& word)
{
    const wxHtmlCell* cell = FindCell(view, [&](const wxHtmlCell& c) {
        return !c.GetFirstChild() && c.ConvertToText(nullptr).Trim() == word;
    });
    return cell ? cell->GetWidth() : 0;
}

TestPackage PackageWithHome(const std::string& home)
{
    TestPackage package;
    package.Add("main.htm", HtmlPage("Home", home))
        .Add("help.htm", HtmlPage("Contents", "<p>Help</p>"))
        .Add("about.htm", HtmlPage("About", "<p>About</p>"));
    return package;
}
}

class ZoomTest : public ViewerTest
{
protected:
    PageView* Page() const { return static_cast<PageView*>(View()); }
    void ZoomTo(int step)
    {
        React([&] { Page()->Zoom(step - Page()->ZoomStep()); });
    }
};

// Each step draws a word at its percentage of the width it has at 100%: the
// view's own fonts, a page's own type and its code alike, on Linux and
// Windows, at the ends of the range and between.
TEST_F(ZoomTest, WordsGrowByTheStepsPercentage)
{
    WritePackage(
        PackageWithHome("<p>Measurement <tt>monospaced</tt> <font size=\"+2\">Heading</font> "
                        "<span style=\"font-size: 20px\">Typeset</span></p>"));
    StartViewer();
    const wxString words[] = {"Measurement", "monospaced", "Heading", "Typeset"};
    int normal[4];
    for (int i = 0; i < 4; ++i)
    {
        normal[i] = WordWidth(View(), words[i]);
        ASSERT_GT(normal[i], 40) << words[i];
    }
    for (const int step : {ZoomSteps::smallest, -1, 1, 2, 5, ZoomSteps::largest})
    {
        ZoomTo(step);
        ASSERT_EQ(Page()->ZoomStep(), step);
        const double factor = ZoomSteps::Percent(step) / 100.0;
        // Hinting rounds each letter's advance to whole pixels.
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(WordWidth(View(), words[i]), normal[i] * factor, words[i].length())
                << words[i] << " at " << ZoomSteps::Percent(step) << "%";
    }
}

// After each change, and at either end where the size stays, the status bar
// shows the size for a moment, then what it showed before.
TEST_F(ZoomTest, StatusBarShowsTheSizeForAMoment)
{
    WritePackage(PackageWithHome("<p>Words</p>"));
    StartViewer();
    ASSERT_EQ(Status(), "Done");
    const struct
    {
        int key;
        wxString shown;
    } presses[] = {
        {'+', "Zoom : 110%"}, {'+', "Zoom : 120%"}, {'0', "Zoom : 100%"}, {'-', "Zoom : 90%"}};
    for (const auto& press : presses)
    {
        PressKey(press.key, wxMOD_CONTROL);
        EXPECT_EQ(Status(), press.shown);
    }
    RunEventLoopFor(StatusNotice::shownMs + 500);
    EXPECT_EQ(Status(), "Done");

    ZoomTo(ZoomSteps::smallest);
    PressKey('-', wxMOD_CONTROL);
    EXPECT_EQ(Page()->ZoomStep(), ZoomSteps::smallest);
    EXPECT_EQ(Status(), "Zoom : 50%");
    RunEventLoopFor(StatusNotice::shownMs + 500);
    EXPECT_EQ(Status(), "Done");
}

namespace
{
// The rightmost edge of the words of the page that end in word (a PRE's
// words are its runs without a line break).
int RightEdgeOf(const wxHtmlWindow* view, const wxString& word)
{
    int edge = 0;
    FindCell(view, [&](const wxHtmlCell& c) {
        if (!c.GetFirstChild() && c.ConvertToText(nullptr).Trim().EndsWith(word))
            edge = std::max(edge, c.GetAbsPos().x + c.GetWidth());
        return false;
    });
    return edge;
}
}

// At the largest size a long line of code runs on past the right edge, to be
// scrolled to, while the paragraphs beside it wrap inside the view: in the
// page's body, and in a column beside another (a sidebar, as the page path
// writes one), which the toolkit would widen to the code's line.
TEST_F(ZoomTest, ParagraphsStayInsideTheViewBesideWideCode)
{
    std::string paragraph = "<p>";
    for (int i = 0; i < 12; ++i)
        paragraph += "wrapping words of a paragraph ";
    paragraph += "</p>";
    const std::string code = "<pre>codeline = compute(first, second, third, fourth, fifth, "
                             "sixth, seventh, eighth, ninth, tenth)</pre>";
    const std::string sidebar = "<table width=\"100%\"><tr><td width=\"200\" valign=\"top\">"
                                "<p>Sidebar</p></td><td valign=\"top\">" +
                                paragraph + code + paragraph + "</td></tr></table>";
    TestPackage package = PackageWithHome(paragraph + code + paragraph);
    package.Add("side.htm", HtmlPage("Beside a sidebar", sidebar));
    WritePackage(package);
    StartViewer();
    ZoomTo(ZoomSteps::largest);
    for (const char* page : {"main.htm", "side.htm"})
    {
        SCOPED_TRACE(page);
        React([&] { View()->LoadPage(wxString("foliobox.bin#zip:") + page); });
        const int viewWidth = View()->GetClientSize().x;
        const int codeEdge = RightEdgeOf(View(), "tenth)");
        EXPECT_GT(codeEdge, viewWidth) << "the code fits: the page shows nothing";
        EXPECT_LE(RightEdgeOf(View(), "paragraph"), viewWidth);
        EXPECT_LE(RightEdgeOf(View(), "wrapping"), viewWidth);
        EXPECT_GE(View()->GetVirtualSize().x, codeEdge);
    }
}
