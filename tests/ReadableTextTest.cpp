// Every word the viewer draws can be told from what is painted under it, on
// pages whose colours are hostile: light text on dark boxes, labels on
// inline backgrounds, translucent and unresolvable colours. The contrast is
// read off the view's own drawing (PaintedContrast).

#include "support/PaintedContrast.h"
#include "support/ViewerTest.h"

#include <wx/html/htmlwin.h>

#include <string>

namespace
{
struct ColourPage
{
    const char* name;
    const char* style;
    const char* body;
    // How many words the body has: each must be measured.
    std::size_t words;
};

std::string Describe(const std::vector<PaintedContrast::Word>& words)
{
    std::string text;
    for (const PaintedContrast::Word& word : words)
        text += "\"" + word.text.ToStdString() + "\" " +
                word.ink.GetAsString(wxC2S_HTML_SYNTAX).ToStdString() + " on " +
                word.background.GetAsString(wxC2S_HTML_SYNTAX).ToStdString() + "; ";
    return text;
}

// Pages that a browser shows readable, as the viewer must.
const ColourPage readablePages[] = {
    {"no styles", "", "<p>Plain words here</p>", 3},
    {"light text on a dark block", "div { background: #003; color: #fff }",
     "<div>Light words on dark</div>", 4},
    {"a dark page", "body { background: #111; color: #eee }", "<p>Light words on darkness</p>", 4},
    {"a gradient under light text", ".box { background: linear-gradient(#000, #222); color: #fff }",
     "<div class=\"box\">Words on a gradient</div>", 4},
    {"light labels on an inline background", ".label { background: #c00; color: #fff }",
     "<p>A function <span class=\"label\">inline</span> <span class=\"label\">static</span></p>",
     4},
    {"links on translucent code shading", "pre { background: rgba(0, 0, 255, 0.1) }",
     "<pre><a href=\"x.htm\">linked</a> code</pre>", 2},
    {"text coloured by an undefined variable",
     "body { background: #222; color: #eee } p { color: var(--missing) }",
     "<p>Words coloured by variable</p>", 4},
    {"text in eight-digit hex", "body { background: #111; color: #eee } p { color: #ffffffcc }",
     "<p>Words in long hex</p>", 4},
    {"dark text on an hsl() background", ".box { background: hsl(0, 0%, 95%) }",
     "<div class=\"box\">Dark words on hsl</div>", 4},
    {"light hsl() text on a dark page",
     "body { background: #000; color: #fff } p { color: hsl(0, 0%, 90%) }",
     "<p>Light words on black</p>", 4},
};

}

class ReadableTextTest : public ViewerTest
{
protected:
    // Starts the viewer on a package holding each page as an entry of its
    // own, then shows each in turn and measures its words.
    template <std::size_t count, typename Check>
    void MeasureEach(const ColourPage (&pages)[count], const Check& check)
    {
        TestPackage package;
        package.Add("main.htm", "<html><body><p>Home</p></body></html>");
        for (std::size_t i = 0; i < count; ++i)
            package.Add(Entry(i), std::string("<html><head><title>Colours</title><style>") +
                                      pages[i].style + "</style></head><body>" + pages[i].body +
                                      "</body></html>");
        WritePackage(package);
        StartViewer();
        for (std::size_t i = 0; i < count; ++i)
        {
            SCOPED_TRACE(pages[i].name);
            View()->LoadPage("foliobox.bin#zip:" + Entry(i));
            const std::vector<PaintedContrast::Word> words = PaintedContrast::Measure(View());
            EXPECT_EQ(words.size(), pages[i].words) << Describe(words);
            check(words);
        }
    }

private:
    static std::string Entry(std::size_t i) { return "page" + std::to_string(i) + ".htm"; }
};

TEST_F(ReadableTextTest, TextItsAuthorHidesIsFound)
{
    const ColourPage hidden[] = {
        {"white on white", "", "<p><font color=\"#ffffff\">hidden</font> shown</p>", 2}};
    MeasureEach(hidden, [](const std::vector<PaintedContrast::Word>& words) {
        const auto invisible = PaintedContrast::Below(words, PaintedContrast::invisibleRatio);
        ASSERT_EQ(invisible.size(), 1u) << Describe(words);
        EXPECT_EQ(invisible[0].text.Strip(wxString::both), "hidden");
    });
}

TEST_F(ReadableTextTest, EveryWordStandsOutFromWhatIsUnderIt)
{
    MeasureEach(readablePages, [](const std::vector<PaintedContrast::Word>& words) {
        EXPECT_TRUE(PaintedContrast::Below(words, PaintedContrast::invisibleRatio).empty())
            << Describe(words);
    });
}

TEST(TextContrastRatio, IsWcagsRatio)
{
    EXPECT_NEAR(PaintedContrast::Ratio(*wxBLACK, *wxWHITE), 21.0, 0.01);
    EXPECT_NEAR(PaintedContrast::Ratio(*wxWHITE, *wxWHITE), 1.0, 0.01);
    // WCAG's own example of the least grey on white that passes 4.5: #767676.
    EXPECT_NEAR(PaintedContrast::Ratio(wxColour(0x76, 0x76, 0x76), *wxWHITE), 4.54, 0.01);
}
