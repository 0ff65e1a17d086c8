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
    {"monospaceByStyle", "<span style=\"font-family:monospace\">m</span>",
     "<type px=\"16\"><tt>m</tt></type>", "face="},
    // The view's own faces are the generic ones of typed text and the rest.
    {"genericFamiliesInTheViewsOwnFaces",
     "<p style=\"font-family:serif\">s<code>c</code><span style=\"font-family:sans-serif\">n"
     "</span></p>",
     "<p><type face=\"serif\">s<code>c</code><type face=\"\">n</type></type></p>", ""},
    // A page that sets its type gets a browser's base font on its body, and
    // sizes as computed rather than in the view's steps.
    {"pageThatSetsTypeGetsTheBrowsersBase", "<p style=\"font-size:20px\">x</p>",
     "<type px=\"16\"><p><type px=\"20\">x</type></p></type></body>", ""},
    {"fontSizesAsComputed",
     "<p style=\"font-size:30px\">big<span style=\"font-size:0.5em\">small</span>",
     "<p><type px=\"30\">big<type px=\"15\">small</type></type></p>", "<font"},
    {"hugeFontSizeIsTheLargest", "<p style=\"font-size:99999999999px\">x",
     "<p><type px=\"400\">x</type></p>", ""},
    {"headingGetsItsSizeInsideItsTag", "<h2 style=\"font-size:40px\">y</h2>",
     "<h2><type px=\"40\">y</type></h2>", "<font"},
    {"headingOfTheBrowsersSize", "<h1>y</h1><p style=\"font-size:16px\">z</p>",
     "<h1><type px=\"32\">y</type></h1>", ""},
    {"familiesListedWithoutQuotesOrSpaces",
     "<p style=\"font-family: 'Helvetica Neue' , Arial,SANS-SERIF\">f</p>",
     "<p><type face=\"helvetica neue,arial,sans-serif\">f</type></p>", ""},
    {"fontShorthandSetsLineHeight", "<p style=\"font: italic 20px/30px serif\">x</p>",
     "<p><i><type px=\"20\" face=\"serif\" lh=\"30\">x</type></i></p>", ""},
    // A number is inherited as a factor of each font's size, a length as
    // the parent's pixels.
    {"lineHeightNumberScalesWithEachFont",
     "<div style=\"line-height:1.5\"><p style=\"font-size:20px\">x</p></div>",
     "<type lh=\"24\"><p><type px=\"20\" lh=\"30\">x</type></p></type>", ""},
    {"lineHeightLengthIsInheritedAsItIs",
     "<div style=\"line-height:20px\"><p style=\"font-size:30px\">x</p></div>",
     "<p><type px=\"30\">x</type></p>", "lh=\"30"},
    {"lineHeightKeptToFourFonts", "<p style=\"line-height:1000px\">x</p>",
     "<p><type lh=\"64\">x</type></p>", ""},
    {"normalLineHeightInsideATallOne",
     "<div style=\"line-height:2\"><p style=\"line-height:normal\">x</p></div>",
     "<p><type lh=\"0\">x</type></p>", ""},
    // Decorations, also on pages that set no type of their own.
    {"linkWithoutDecorationLosesTheUnderline",
     "<a href=\"#x\" style=\"text-decoration:none\">l</a>", "<a href=\"#x\" underline=\"0\">l</a>",
     "<type"},
    {"linkInsideUnderlinedTextKeepsIt",
     "<p style=\"text-decoration:underline\"><a href=\"#x\" style=\"text-decoration:none\">l"
     "</a></p>",
     "<a href=\"#x\">l</a>", "underline="},
    {"headingOfNormalWeight", "<h1 style=\"font-weight:normal\">t <b>b</b></h1>",
     "<h1><type bold=\"0\">t <b>b</b></type></h1>", "px="},
    {"normalTextInsideItalic", "<em>i <span style=\"font-style:normal\">n</span></em>",
     "<em>i <type italic=\"0\">n</type></em>", ""},
    {"lineThroughByStyleIsALineThrough", "<span style=\"text-decoration:line-through\">s</span>",
     "<type strike=\"1\">s</type>", "<strike"},
    {"pageThatSetsNoTypeKeepsTheViewsFonts",
     "<p style=\"color:#ff0000;margin-left:8px\"><small>s</small> <big>b</big></p>",
     "<small>s</small>", "<type"},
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
