// Links to sections that generators mark with an id rather than <a name>:
// from another page, within the page, and through the history, the view
// scrolls to the section without a warning.

#include "frame/CommandIds.h"
#include "support/ViewerTest.h"

#include <wx/html/htmlcell.h>
#include <wx/html/htmlwin.h>

#include <string>

namespace
{
std::string Filler(int paragraphs)
{
    std::string text;
    for (int i = 0; i < paragraphs; ++i)
        text += "<p>A paragraph that takes up room on the page.</p>";
    return text;
}

// Where the view's top is, in page pixels.
int ViewTop(const wxHtmlWindow* view)
{
    int x = 0, y = 0;
    view->GetViewStart(&x, &y);
    return y * wxHTML_SCROLL_STEP;
}

// Where the anchor of that name is laid out, or -1.
int AnchorTop(const wxHtmlWindow* view, const wxString& name)
{
    const wxHtmlCell* anchor = view->GetInternalRepresentation()->Find(wxHTML_COND_ISANCHOR, &name);
    return anchor ? anchor->GetAbsPos().y : -1;
}
}

class SectionAnchorTest : public ViewerTest
{
protected:
    // Whether the view shows the page scrolled to the anchor, as it scrolls
    // to an <a name>: the anchor's line at the top (the view scrolls in
    // steps, to the top of the first word after the anchor).
    ::testing::AssertionResult ScrolledTo(const wxString& name)
    {
        const int anchor = AnchorTop(View(), name);
        const int top = ViewTop(View());
        if (anchor <= 0)
            return ::testing::AssertionFailure() << "no anchor " << name << " down the page";
        // A heading's top margin, which grows with its font (35 pixels with
        // Wine's fonts), comes between the view's top and the anchor.
        if (anchor < top || anchor - top > 3 * wxHTML_SCROLL_STEP)
            return ::testing::AssertionFailure()
                   << "the view's top is at " << top << ", the anchor at " << anchor;
        return ::testing::AssertionSuccess();
    }
};

TEST_F(SectionAnchorTest, LinksToIdMarkedSectionsScrollToThemWithoutAWarning)
{
    TestPackage package;
    package.Add("main.htm", HtmlPage("Home", "<p><a href=\"guide.htm#install\">Installing</a></p>"))
        .Add("guide.htm",
             HtmlPage("Guide", "<p><a href=\"#use\">Using</a></p>" + Filler(60) +
                                   "<h2 id=\"install\">Installing</h2>" + Filler(60) +
                                   "<section id=\"use\"><p>Using</p></section>" + Filler(60)));
    WritePackage(package);
    StartViewer();

    ClickLink("guide.htm#install");
    EXPECT_EQ(OpenedPage(), "foliobox.bin#zip:guide.htm");
    EXPECT_EQ(View()->GetOpenedAnchor(), "install");
    EXPECT_TRUE(ScrolledTo("install"));

    // The link at the top of the page is out of sight: follow it as the view
    // would, by its target.
    View()->LoadPage("#use");
    EXPECT_EQ(View()->GetOpenedAnchor(), "use");
    EXPECT_TRUE(ScrolledTo("use"));

    ChooseMenuItem(ID_MENU_BACK);
    EXPECT_EQ(View()->GetOpenedAnchor(), "install");
    EXPECT_TRUE(ScrolledTo("install"));
    ChooseMenuItem(ID_MENU_BACK);
    EXPECT_EQ(OpenedPage(), "foliobox.bin#zip:main.htm");
    ChooseMenuItem(ID_MENU_FORWARD);
    EXPECT_EQ(OpenedPage(), "foliobox.bin#zip:guide.htm");
    EXPECT_TRUE(ScrolledTo("install"));

    EXPECT_TRUE(m_log->Messages().empty()) << m_log->Messages().front().text;
    EXPECT_TRUE(m_dialogs.Dialogs().empty());
}
