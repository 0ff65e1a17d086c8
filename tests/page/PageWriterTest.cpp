// The page writer's markup for small pages, one family of the view's dialect
// a row: what a page holds, and what of the markup the view gets must (and
// must not) be there. It needs no display: the page path runs without a
// window, as in the check.

#include "page/PagePreparation.h"

#include <gtest/gtest.h>

#include <cctype>
#include <clocale>
#include <optional>
#include <ostream>
#include <string>

namespace
{
struct WriterCase
{
    const char* name;
    std::string body; // the page's BODY
    std::string wanted;
    std::string unwanted; // empty: nothing
};

void PrintTo(const WriterCase& writerCase, std::ostream* os)
{
    *os << writerCase.name;
}

// The page's own markup: what follows the top anchor that every page starts
// with.
std::string BodyMarkup(const ViewMarkup& page)
{
    const std::string top = "</a>";
    const std::size_t at = page.markup.find(top);
    return at == std::string::npos ? page.markup : page.markup.substr(at + top.size());
}

ViewMarkup Prepared(const std::string& body, const std::string& pictureLocations = "svg:")
{
    return PreparePage(
        "<html><body>" + body + "</body></html>", "page.htm",
        [](const std::string&) { return std::nullopt; },
        ViewContext{defaultViewWidth, pictureLocations});
}

// A preformatted line of this many characters.
std::string PreformattedLine(int characters)
{
    return "<pre>" + std::string(characters, 'x') + "</pre>";
}

// A flexible row whose first item is a sidebar width pixels wide, beside
// content.
std::string FlexRow(int width, const std::string& content = "main")
{
    return "<div style=\"display:flex\"><div style=\"width:" + std::to_string(width) +
           "px\">nav</div><div>" + content + "</div></div>";
}

const std::string sidebarColumn = "<td valign=\"top\" width=\"";

// A space the view keeps, and breaks no line at (U+00A0).
const std::string nbsp = "\xC2\xA0";

// A DIV whose text keeps its white space as the white-space value says.
std::string SpacedText(const std::string& whiteSpace, const std::string& text)
{
    return "<div style=\"white-space:" + whiteSpace + "\">" + text + "</div>";
}

const WriterCase writerCases[] = {
    // Links and anchors.
    {"hiddenBlockKeepsItsAnchors",
     "<div style=\"display:none\" id=\"h\">x<a name=\"n\">y</a></div>z",
     "<a name=\"h\"></a><a name=\"n\"></a>z", "x"},
    {"neverShownElementKeepsItsAnchor", "<select id=\"s\"><option>o</option></select>z",
     "<a name=\"s\"></a>z", "<select"},
    {"colonAnchorAndItsLinkAgree", "<a href=\"#a:b\">l</a><p id=\"a:b\">x",
     "<a href=\"#a%3Ab\">l</a><a name=\"a%3Ab\"></a><p>", ":b"},
    {"hashAloneLeadsToTheTop", "<a href=\"#\">top</a>", "<a href=\"#%top\">top</a>", ""},
    // Text and fonts.
    {"boldByStyle", "<p style=\"font-weight:bold\">b</p>", "<p><b>b</b></p>", ""},
    {"monospaceByStyle", "<span style=\"font-family:monospace\">m</span>", "<tt>m</tt>", ""},
    {"fontSizesRelativeToTheOuterFont",
     "<p style=\"font-size:30px\">big<span style=\"font-size:10px\">small</span>",
     "<p><font size=\"+2\">big<font size=\"-2\">small</font></font></p>", ""},
    {"hugeFontSizeIsTheLargest", "<p style=\"font-size:99999999999px\">x",
     "<p><font size=\"+2\">x</font></p>", ""},
    {"headingKeepsItsOwnSize", "<h2 style=\"font-size:40px\">y</h2>", "<h2>y</h2>", "<font"},
    {"centredByStyle", "<p style=\"text-align:center\">c</p>", "<p align=\"center\">c</p>", ""},
    {"preformattedContentInOneFont", "<pre><b>x</b>\ny</pre>",
     "<pre><font><b>x</b>\ny</font></pre>", ""},
    // Lists.
    {"definitionIndented", "<dl><dt>t<dd>d</dl>", "<dl><dt>t</dt><dd><block>d</block></dd></dl>",
     ""},
    {"listsNestedThreeDeepStayLists", "<ul><li><ul><li><ul><li>x</ul></ul></ul>",
     "<ul><li><ul><li><ul><li>x</li></ul></li></ul></li></ul>", "<table"},
    {"fourthNestedListStartsATable", "<ul><li><ul><li><ul><li><ul><li>x</ul></ul></ul></ul>",
     "<ul><li><table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\" "
     "border=\"0\"><tr><td><ul><li>x</li></ul></td></tr></table>",
     ""},
    {"listIndentOfAHugeMarginIsBounded",
     "<ul style=\"list-style:none;margin-left:99999999999px;padding-left:99999999999px\">"
     "<li>x</ul>",
     "<block left=\"240\"><div>x</div></block>", ""},
    // Tables.
    {"spansClamped", "<table><tr><td colspan=999 rowspan=99>x</table>",
     "<td colspan=\"64\" rowspan=\"64\">x</td>", ""},
    // Block boxes.
    {"marginAndPaddingOnABlock", "<style>p{margin:10px 20px;padding:5px}</style><p>x",
     "<block left=\"25\" right=\"25\"><p>x</p></block>", ""},
    {"hugePaddingClampedNotOverflowed", "<style>p{;margin:-9;padding:9999999999l}</style><p>r",
     "<block left=\"240\" right=\"240\"><p>r</p></block>", ""},
    {"hugeRemMarginClampedNotOverflowed", "<p style=\"margin-left:200000000rem\">x",
     "<block left=\"240\"><p>x</p></block>", ""},
    // Boxes drawn by the view: borders, padding inside them, measures.
    {"borderOfFourSidesAlikeWrittenOnce",
     "<div style=\"border:1px solid #abc;padding:4px;margin-left:10px\">x</div>",
     "<block left=\"10\" border=\"1\" bordercolor=\"#aabbcc\" padtop=\"4\" padright=\"4\" "
     "padbottom=\"4\" padleft=\"4\"><div>x</div></block>",
     "left=\"14\""},
    {"bordersOfEachSide",
     "<div style=\"border-left:3px dashed red;border-bottom:1px solid #00f\">x</div>",
     "<block borderbottom=\"1\" borderbottomcolor=\"#0000ff\" borderleft=\"3\" "
     "borderleftcolor=\"#ff0000\">",
     " border=\""},
    {"borderWithoutColourOrWidthIsTheTextsMedium",
     "<div style=\"color:#123456;border-style:solid\">x</div>",
     "border=\"3\" bordercolor=\"#123456\"", ""},
    {"borderOfNoStyleIsNone", "<div style=\"border:5px none red;border-top-width:2px\">x</div>",
     "<div>x</div>", "border"},
    {"hugeBorderBounded", "<div style=\"border:99999px solid red\">x</div>", "border=\"64\"", ""},
    {"centredMeasure", "<div style=\"max-width:50em;margin:0 auto\">x</div>",
     "<block maxwidth=\"800\" place=\"center\"><div>x</div></block>", ""},
    {"shareOfTheWidthKeptAsAShare", "<div style=\"width:33.33%;box-sizing:border-box\">x</div>",
     "<block width=\"33.33%\" sizing=\"border\">", ""},
    {"autoLeftMarginPlacesRight", "<div style=\"width:200px;margin-left:auto\">x</div>",
     "<block width=\"200\" place=\"right\">", ""},
    {"bodyOfAMeasureIsABox", "<style>body{max-width:600px;margin:0 auto;padding:0 1em}</style>x",
     "<block padright=\"16\" padleft=\"16\" maxwidth=\"600\" place=\"center\">x</block></body>",
     ""},
    {"measureOfAHidingBoxIgnored",
     "<a style=\"display:block;width:1px;overflow:hidden\" href=\"#c\">Skip</a>", "<div><a",
     "width"},
    {"bodyBorderWithoutAMeasureLeftToTheViewsBorders",
     "<style>body{border:40px solid #eee;padding:0 10px}</style>x", "x</body>", "<block"},
    {"floatedWidthIsLeftToTheSidebarGuess",
     "<div style=\"float:left;width:80%\">side</div><p>main</p>", "<div>side</div>", "width="},
    // White space kept outside the view's PRE.
    {"preWrapBlockWrapsKeepingSpaces", "<pre style=\"white-space:pre-wrap\">a  &lt;b\n  c</pre>",
     "<p><tt>a" + nbsp + " &lt;b<br>" + nbsp + nbsp + "c</tt></p>", "<pre"},
    {"preWrapTabsToTheNextStop", SpacedText("pre-wrap", "ab\tc"),
     "ab" + nbsp + nbsp + nbsp + nbsp + nbsp + " c", ""},
    {"preWrapNewlineEndingTheBlockMakesNoLine", SpacedText("pre-wrap", "a\n"), "<div>a</div>",
     "<br>"},
    {"preOutsidePreBreaksNoLine", SpacedText("pre", "a  b\nc"),
     "<div>a" + nbsp + nbsp + "b<br>c</div>", ""},
    {"preLineKeepsOnlyNewlines", SpacedText("pre-line", "a   b \n  c"), "<div>a b<br>c</div>", ""},
    {"preWrapOfOldBrowsersDeclaredLastTakenForIt",
     "<pre style=\"white-space:pre-wrap;white-space:-o-pre-wrap\">a</pre>", "<p><tt>a</tt></p>",
     "<pre"},
    {"unknownWhiteSpaceKeepsTheInherited",
     SpacedText("pre-wrap", "<span style=\"white-space:bogus\">a  b</span>"),
     "<div>a" + nbsp + " b</div>", ""},
    {"nowrapJoinsWords", SpacedText("nowrap", "a  \n b"), "<div>a" + nbsp + "b</div>", "<br>"},
    // Inline SVG.
    {"inlinePicturesAtTheirLocations", "<svg width=10 height=10></svg><svg></svg>",
     "<img src=\"svg:0\"><img src=\"svg:1\">", "<svg"},
    // The sidebar guess: a narrow item of a flexible row, at most half the
    // view, becomes a column, unless the content's preformatted lines
    // (8 pixels a character) would run past the room beside it (the view's
    // width less the column and 80 pixels).
    {"sidebarOfHalfTheView", FlexRow(defaultViewWidth / 2), sidebarColumn + "640\"><div>nav</div>",
     ""},
    {"sidebarWiderThanHalfTheView", FlexRow(defaultViewWidth / 2 + 1), "<div>nav</div><div>main",
     sidebarColumn},
    {"flexItemAfterTheContentStandsRight",
     "<div style=\"display:flex\"><div>main</div><div style=\"width:200px\">nav</div></div>",
     "<block><div>main</div></block></td>" + sidebarColumn + "200\"><div>nav</div>", ""},
    {"floatedRightSidebarAfterTheContent",
     "<div><div style=\"float:right;width:300px\">side</div><div>main</div></div>",
     "<block><div>main</div></block></td>" + sidebarColumn + "300\"><div>side</div>", ""},
    {"sidebarBesideALineThatFits",
     FlexRow(200, PreformattedLine((defaultViewWidth - 200 - 80) / 8)), sidebarColumn + "200\">",
     ""},
    {"sidebarBesideALineTooLong",
     FlexRow(200, PreformattedLine((defaultViewWidth - 200 - 80) / 8 + 1)), "<div>nav</div>",
     sidebarColumn},
};

class WriterCaseTest : public ::testing::TestWithParam<WriterCase>
{
};

TEST_P(WriterCaseTest, WritesTheViewsMarkup)
{
    const WriterCase& writerCase = GetParam();
    const std::string markup = BodyMarkup(Prepared(writerCase.body));
    EXPECT_NE(markup.find(writerCase.wanted), std::string::npos) << markup;
    if (!writerCase.unwanted.empty())
    {
        EXPECT_EQ(markup.find(writerCase.unwanted), std::string::npos) << markup;
    }
}

INSTANTIATE_TEST_SUITE_P(Page, WriterCaseTest, ::testing::ValuesIn(writerCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each inline picture comes back with the location its IMG names, under the
// start the caller gives, so that two pages never share a location.
TEST(InlinePictureTest, ComesBackAtTheLocationItsImageNames)
{
    const ViewMarkup first = Prepared(
        "<svg width=\"10\" height=\"10\"><text x=\"1\" y=\"2\">hi</text></svg>", "pictures:7.");
    ASSERT_EQ(first.inlinePictureDocuments.size(), 1u);
    const InlinePicture& picture = first.inlinePictureDocuments.front();
    EXPECT_EQ(picture.location, "pictures:7.0");
    EXPECT_NE(first.markup.find("<img src=\"pictures:7.0\">"), std::string::npos);
    EXPECT_NE(picture.svg.find("<svg"), std::string::npos);
    ASSERT_EQ(picture.labels.labels.size(), 1u);
    EXPECT_EQ(picture.labels.labels.front().text, "hi");

    const ViewMarkup second = Prepared("<svg width=\"10\" height=\"10\"></svg>", "pictures:8.");
    ASSERT_EQ(second.inlinePictureDocuments.size(), 1u);
    EXPECT_EQ(second.inlinePictureDocuments.front().location, "pictures:8.0");
}
}

// The 8-bit locales that the test of ASCII's bytes tries, the first the one
// that the build makes where it can (tests/page/CMakeLists.txt).
const char* const eightBitLocales[] = {"de_DE.ISO-8859-1", "en_US.ISO-8859-1", "fr_FR.ISO-8859-1",
                                       "de_DE.ISO-8859-15"};

// Names and keywords are put in lower case, and checked for letters, byte by
// byte as ASCII: under an 8-bit locale the C library's ctype takes the
// bytes of UTF-8 text for letters of its own and changes them.
TEST(AsciiBytesTest, Utf8StaysAsWrittenUnderAnEightBitLocale)
{
    const char* locale = nullptr;
    for (const char* name : eightBitLocales)
        if (std::setlocale(LC_CTYPE, name))
        {
            locale = name;
            break;
        }
    if (!locale)
        GTEST_SKIP() << "this system has none of the 8-bit locales tried";
    struct RestoreLocale
    {
        ~RestoreLocale() { std::setlocale(LC_CTYPE, "C"); }
    } restore;
    // What the locale would do to "É" (C3 89) and "ê" (C3 AA), as ctype reads them.
    ASSERT_NE(std::tolower(0xC3), 0xC3) << locale;
    ASSERT_TRUE(std::isalnum(0xC3) && std::isalnum(0xAA)) << locale;

    const ViewMarkup page = Prepared("<p align=\"\xC3\x89X\">x</p>"
                                     "<svg width=\"9\" height=\"9\" \xC3\xAA=\"1\"></svg>");
    EXPECT_NE(page.markup.find("<p align=\"\xC3\x89x\">"), std::string::npos) << page.markup;
    ASSERT_EQ(page.inlinePictureDocuments.size(), 1u);
    EXPECT_EQ(page.inlinePictureDocuments.front().svg.find("\xC3\xAA"), std::string::npos)
        << "a name XML can't read is left out whatever the locale";
}
