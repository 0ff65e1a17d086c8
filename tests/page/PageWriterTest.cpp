// The page writer's markup for small pages, one family of the view's dialect
// a row: what a page holds, and what of the markup the view gets must (and
// must not) be there. It needs no display: the page path runs without a
// window, as in the check.

#include "page/PagePreparation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <clocale>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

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

// A line of this many words of two characters, between single spaces.
std::string WordsLine(int words)
{
    std::string line = "ab";
    for (int i = 1; i < words; ++i)
        line += " ab";
    return line;
}

// A flexible row whose first item is a sidebar width pixels wide, beside
// content.
std::string FlexRow(int width, const std::string& content = "main")
{
    return "<div style=\"display:flex\"><div style=\"width:" + std::to_string(width) +
           "px\">nav</div><div>" + content + "</div></div>";
}

const std::string sidebarColumn = "<td valign=\"top\" width=\"";

// A float without a width after a heading and an empty block: its widest
// line is its list's, 8 characters of 8 pixels inside the list's 40 and its
// own padding of 10, 114 pixels.
// A float without a width beside content, of this many lines of one
// character, each a text and a line break: two nodes a line, and one of its
// own.
std::string FloatOfLines(int lines)
{
    std::string text;
    for (int i = 0; i < lines; ++i)
        text += "x<br>";
    return "<div><div style=\"float:right\">" + text + "</div><div>m</div></div>";
}

// Floats of 1000 lines, 2001 nodes, each measured, until the page's 65536
// are spent: the 33rd and every float after it are measured no more.
std::string FloatsPastThePagesMeasure()
{
    std::string page;
    for (int i = 0; i < 33; ++i)
        page += FloatOfLines(1000);
    return page + "<div><div style=\"float:right\">last</div><div>main</div></div>";
}

const std::string fittedFloat =
    "<div><h1>Title</h1><div></div><div style=\"float:right;padding:0 5px\"><ul><li>abcd"
    "<li>abcdefgh</ul><p>abc<br>ab</div><div>main</div></div>";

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
    // No script runs: a button's label shows on its shade as a browser
    // without scripts shows it, on a page that styles itself; a page
    // without styles keeps the view's markup.
    {"buttonOfAStyledPageShowsItsLabel",
     "<style>p{}</style><p>diagram <button id=\"b\" onclick=\"f()\">hide</button></p>",
     "<a name=\"b\"></a><font size=\"-1\"><span style=\"background-color:#efefef\">hide</span>",
     ""},
    {"buttonOfAPageWithoutStylesLeftOut", "<p>diagram <button id=\"b\">hide</button></p>",
     "<p>diagram <a name=\"b\"></a></p>", "hide"},
    {"colonAnchorAndItsLinkAgree", "<a href=\"#a:b\">l</a><p id=\"a:b\">x",
     "<a href=\"#a%3Ab\">l</a><a name=\"a%3Ab\"></a><p>", ":b"},
    {"hashAloneLeadsToTheTop", "<a href=\"#\">top</a>", "<a href=\"#%top\">top</a>", ""},
    // Text and fonts.
    {"boldByStyle", "<p style=\"font-weight:bold\">b</p>", "<p><b>b</b></p>", ""},
    {"monospaceByStyle", "<span style=\"font-family:monospace\">m</span>",
     "<type px=\"16\"><tt><type px=\"13\">m</type></tt></type>", "face="},
    // The generic monospace alone is drawn at 13 pixels where others are at
    // 16, its keywords' sizes and sizes relative to the outer one too; a
    // size in fixed units of its own or above it (the body's 20 pixels),
    // or another family first, keeps the size; text leaving it takes the
    // outer size again.
    {"monospaceAloneDrawnSmaller",
     "<pre style=\"font-size:1em\">a</pre><p><code style=\"font-size:90%\">b</code></p>",
     "<pre><font><type px=\"13\">a</type></font></pre></block><block "
     "spacing=\"exact\"><p><code><type "
     "px=\"11\">b</type></code></p>",
     ""},
    {"monospaceAloneKeepsASizeFixedAbove",
     "<body style=\"font-size:20px\"><pre>a<span style=\"font-family:serif\">b</span></pre>"
     "<p style=\"font-family:monospace;font-size:small\">c</p>"
     "<p style=\"font-family:monospace;font-size:12px\">d</p>"
     "<p style=\"font-family:courier,monospace\">e</p>",
     "<pre><font>a<type face=\"serif\">b</type></font></pre>"
     "</block><block bottom=\"12\" spacing=\"exact\"><p><tt><type px=\"11\">c</type></tt></p>"
     "</block><block bottom=\"20\" spacing=\"exact\"><p><tt><type px=\"12\">d</type></tt></p>"
     "</block><block spacing=\"exact\"><p><tt><type face=\"courier,monospace\">e</type>",
     ""},
    // The view's own face of typed text is the generic monospace; sans-serif
    // is written, as a browser draws it in a face of its own.
    {"genericFamiliesWrittenButTypedTexts",
     "<p style=\"font-family:serif\">s<code>c</code><span style=\"font-family:sans-serif\">n"
     "</span></p>",
     "<p><type face=\"serif\">s<code><type px=\"13\">c</type></code><type "
     "face=\"sans-serif\">n</type></type></p>",
     ""},
    // A page that sets its type gets a browser's base font on its body, and
    // sizes as computed rather than in the view's steps.
    {"pageThatSetsTypeGetsTheBrowsersBase", "<p style=\"font-size:20px\">x</p>",
     "<type px=\"16\"><block spacing=\"exact\"><p><type "
     "px=\"20\">x</type></p></block></type></body>",
     ""},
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
     "<type lh=\"24\"><block spacing=\"exact\"><p><type px=\"20\" lh=\"30\">x</type></p>", ""},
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
    // The view draws H4 and H6 in italic, not bold: a browser's bold heading
    // is written as such.
    {"smallHeadingsBoldAsABrowserDrawsThem", "<p style=\"color:red\">x</p><h4>a</h4><h6>b</h6>",
     "<h4><b><type italic=\"0\">a</type></b></h4>", "<h6>b"},
    {"normalTextInsideItalic", "<em>i <span style=\"font-style:normal\">n</span></em>",
     "<em>i <type italic=\"0\">n</type></em>", ""},
    {"lineThroughByStyleIsALineThrough", "<span style=\"text-decoration:line-through\">s</span>",
     "<type strike=\"1\">s</type>", "<strike"},
    {"pageThatSetsNoTypeKeepsTheViewsFonts",
     "<p style=\"color:#ff0000;margin-left:8px\"><small>s</small> <big>b</big></p>",
     "<small>s</small>", "<type"},
    {"preformattedContentInOneFont", "<pre><b>x</b>\ny</pre>",
     "<pre><font><b>x</b>\ny</font></pre>", ""},
    // Colours: backgrounds blended over what is painted under them, and
    // text never in a colour its background hides.
    {"inlineBackgroundPainted",
     "<p>f <span style=\"color:white;background-color:#728dc1\">inline</span> g",
     "f <span style=\"background-color:#728dc1\"><font color=\"#ffffff\">inline</font></span> g",
     ""},
    {"translucentShadingOverThePage", "<pre style=\"background:rgba(114, 159, 207, 0.1)\">x</pre>",
     "<block spacing=\"exact\" bgcolor=\"#f1f6fa\"><pre>", ""},
    {"translucentShadingOverItsBlock",
     "<div style=\"background:#000;color:#fff\"><p style=\"background:rgba(255,255,255,.6)\">x",
     "<block spacing=\"exact\" bgcolor=\"#999999\"><p>x", ""},
    {"translucentTextOverItsBackground",
     "<div style=\"background:#ffff00\"><span style=\"color:rgba(255,0,0,0.6)\">x</span></div>",
     "<font color=\"#ff6600\">x</font>", ""},
    {"cellShadedOverItsTable",
     "<table style=\"background:#ff0000\"><tr><td style=\"background:rgba(0,0,255,0.6)\">x",
     "<td bgcolor=\"#660099\">x", ""},
    {"whiteTextOnAnUnpaintedGradient",
     "<div style=\"background:linear-gradient(#000, #333);color:#fff\">text</div>",
     "<div>text</div>", "#ffffff"},
    {"textOnItsOwnColourTakesTheTextsAround",
     "<p style=\"color:#333\">a <span style=\"color:#fff\">b</span> c",
     "<font color=\"#333333\">a b c</font>", "#ffffff"},
    // A cell's colour attribute on a page that styles itself: its links read.
    {"linkOnACellColourOfAStyledPageReads",
     "<style>p{}</style><body link=\"#9f6060\"><table><tr><td bgcolor=\"#8b7765\">"
     "<a href=\"h.htm\">l</a></table>",
     "<a href=\"h.htm\"><font color=\"#", "#9f6060\">l"},
    // Text that a dark table's colour turned pale goes back to the page's
    // own colour on a light cell inside.
    {"textGoesBackToItsColourOnACellsOwn",
     "<style>div{color:#202020}</style><div><table bgcolor=\"#000000\"><tr><td>dark<table><tr>"
     "<td bgcolor=\"#fffacd\">x</table></table></div>",
     "<td bgcolor=\"#fffacd\"><font color=\"#202020\">x", ""},
    {"linkOnTheBodysColourOfAStyledPageReads",
     "<style>p{}</style><body bgcolor=\"#8b7765\" link=\"#a06060\"><a href=\"h.htm\">l</a>",
     "<a href=\"h.htm\"><font color=\"#", "#a06060\">l"},
    {"textLikeItsBackgroundTurnsToOneThatReads",
     "<div style=\"background:#000;color:#050505\">dark</div>", "<font color=\"#", "#050505"},
    {"linkColourFromTheStylesheet", "<style>a:link{color:#aa0000}</style><a href=\"h.htm\">l</a>",
     "<a href=\"h.htm\"><font color=\"#aa0000\">l</font></a>", ""},
    {"linkInAColouredHeader",
     "<style>.h{background:#204a87}.h a{color:#fff}</style><div class=\"h\"><a href=\"y.htm\">y",
     "<block bgcolor=\"#204a87\"><div><a href=\"y.htm\"><font color=\"#ffffff\">y</font>", ""},
    {"linkKeepsTheViewsColourOnAColouredParagraph",
     "<p style=\"color:#aa0000\">a <a href=\"h.htm\">l</a>",
     "<font color=\"#aa0000\">a <a href=\"h.htm\">l</a>", ""},
    // Lists.
    {"definitionIndented", "<dl><dt>t<dd>d</dl>", "<dl><dt>t</dt><dd><block>d</block></dd></dl>",
     ""},
    {"listsNestedThreeDeepStayLists", "<ul><li><ul><li><ul><li>x</ul></ul></ul>",
     "<ul><li><ul><li><ul><li>x</li></ul></li></ul></li></ul>", "<table"},
    {"fourthNestedListStartsATable", "<ul><li><ul><li><ul><li><ul><li>x</ul></ul></ul></ul>",
     "<ul><li><table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\" "
     "border=\"0\"><tr><td><ul><li>x</li></ul></td></tr></table>",
     ""},
    // List markers: the view's lists draw discs and numbers from 1, but
    // their mark pushes each item's line down, so on a page that styles
    // itself every marker is drawn by the writer, beside items in a BLOCK.
    {"discsOfAStyledPageDrawnByTheWriter", "<ul style=\"list-style-type:disc\"><li>x</ul>",
     "<block left=\"40\"><div><marker shape=\"disc\">x</div></block>", "<ul"},
    {"circlesByStyle", "<ul style=\"list-style-type:circle\"><li>x</ul>",
     "<block left=\"40\"><div><marker shape=\"circle\">x</div></block>", "<ul"},
    {"squaresByTypeAttribute", "<ul type=\"SQUARE\"><li>x</ul>",
     "<div><marker shape=\"square\">x</div>", "<ul"},
    // Items that set a line height are spaced by it alone, with markers of
    // the writer's, the view's mark pushing its line down.
    {"discsOfItemsWithALineHeightDrawnByTheWriter",
     "<ul style=\"line-height:30px\"><li>x</ul><ol style=\"line-height:1.5\"><li>y</ol>",
     "<div align=\"left\"><marker shape=\"disc\">x</div></type></block>", "<li"},
    // On a page that sets its type, items are DIVs with an alignment, which
    // keep no line of the view's own font where they start.
    {"itemsOfAPageThatSetsItsTypeAlignedDivs",
     "<style>body{font-size:13px}</style><ul><li>x</ul><ol><li>y</ol>",
     "<div align=\"left\"><marker shape=\"disc\">x</div>", "<ul"},
    {"decimalStaysTheViewsList", "<ol><li>x<li>y</ol>", "<ol><li>x</li><li>y</li></ol>", "<marker"},
    {"lowerAlphaByType", "<ol type=\"a\"><li>x<li>y</ol>",
     "<div><marker text=\"a.\">x</div><div><marker text=\"b.\">y</div>", "<ol"},
    {"upperAlphaPastZ", "<ol type=\"A\" start=\"27\"><li>x</ol>", "<marker text=\"AA.\">", ""},
    {"typeAttributeMatchedInItsCase", "<ol type=\"I\" start=\"4\"><li>x</ol>",
     "<marker text=\"IV.\">", ""},
    {"romanPastItsLargestIsDecimal",
     "<ol style=\"list-style-type:lower-roman\" start=\"3999\"><li>x<li>y</ol>",
     "<marker text=\"mmmcmxcix.\">x</div><div><marker text=\"4000.\">", ""},
    {"startAndItemValue", "<ol start=\"-2\"><li>x<li value=\"10\">y<li>z</ol>",
     "<marker text=\"-2.\">x</div><div><marker text=\"10.\">y</div><div><marker "
     "text=\"11.\">",
     ""},
    {"reversedCountsDown", "<ol reversed><li>x<li>y<li>z</ol>",
     "<marker text=\"3.\">x</div><div><marker text=\"2.\">y</div><div><marker text=\"1.\">", ""},
    {"hugeStartIsBounded", "<ol start=\"99999999999999999999\"><li>x<li>y</ol>",
     "<marker text=\"1000000000.\">x</div><div><marker text=\"1000000000.\">", ""},
    {"authorsTypeOverTheAttribute",
     "<style>ol{list-style-type:upper-roman}</style><ol type=\"a\"><li>x<li>y</ol>",
     "<marker text=\"II.\">", "text=\"b.\""},
    {"outerListsTypeStopsAtAnInnerList",
     "<style>ul{list-style-type:square}</style><ul><li><ol><li>x</ol></ul>",
     "<marker text=\"1.\">x", ""},
    {"itemsOwnType",
     "<style>.g{list-style-type:lower-greek}</style><ol><li>x<li class=\"g\">y</ol>",
     "<marker text=\"1.\">x</div><div><marker text=\"\xCE\xB2.\">y", ""},
    {"nestedListsOfAStyledPageCircleThenSquare",
     "<style>p{}</style><ul><li>a<ul><li>b<ul><li>c</ul></ul></ul>",
     "<marker shape=\"disc\">a<block spacing=\"exact\"><block left=\"40\"><div><marker "
     "shape=\"circle\">b"
     "<block spacing=\"exact\"><block left=\"40\"><div><marker shape=\"square\">c</div>",
     ""},
    {"nestedListsOfAnUnstyledPageKeepTheViewsDiscs", "<ul><li>a<ul><li>b</ul></ul>",
     "<ul><li>a<ul><li>b</li></ul></li></ul>", "<marker"},
    {"markerOnTheFirstLineOfTheItemsBlock", "<ol type=\"i\"><li><p>x</p></ol>",
     "<div><p><marker text=\"i.\">x</p></div>", ""},
    {"nestedDefinitionListOfAStyledPageWithoutItsSpace",
     "<style>p{}</style><dl><dt>a<dd><dl><dt>b<dd>c</dl></dl>",
     "<dd><block><block spacing=\"exact\"><block><dt>b</dt><dd><block>c</block></dd></block>", ""},
    // A list's margin adds to the browser's own padding of 40 pixels,
    // unless the page sets the padding too.
    {"listMarginBesideTheBrowsersPadding",
     "<style>ul{margin-left:10px}</style><ul><li>x</ul><ol style=\"padding-left:5px\"><li>y</ol>",
     "<block left=\"50\"><div><marker shape=\"disc\">x</div></block></block><block "
     "spacing=\"exact\"><block left=\"5\"><div><marker text=\"1.\">y",
     ""},
    {"listIndentOfAHugeMarginIsBounded",
     "<ul style=\"list-style:none;margin-left:99999999999px;padding-left:99999999999px\">"
     "<li>x</ul>",
     "<block left=\"240\"><div>x</div></block>", ""},
    // Generated text, text-transform and text-indent.
    {"beforeAndAfterText",
     "<style>.n::before{content:\"Note: \"}.n:after{content:\" (\" attr(title) \")\"}</style>"
     "<p class=\"n\" title=\"t\">x</p>",
     "<p>Note: x (t)</p>", ""},
    {"beforeTextInItsElementsFont", "<style>b::before{content:\"\\2192  \"}</style><b>x</b>",
     "<b>\xE2\x86\x92 x</b>", ""},
    {"generatedTextEscapedAndBounded",
     "<style>p::before{content:\"<" + std::string(400, 'y') + "\"}</style><p>x</p>",
     "<p>&lt;" + std::string(255, 'y') + "x</p>", ""},
    {"beforeOfAHoverLeftOut", "<style>p:hover::before{content:\"h\"}</style><p>x</p>", "<p>x</p>",
     ""},
    {"beforeWithoutContentOrNone",
     "<style>p::before{color:red}p::after{content:none}</style><p>x</p>", "<p>x</p>", ""},
    {"uppercaseBeyondAscii",
     "<p style=\"text-transform:uppercase\">d\xC3\xA9j\xC3\xA0 \xCF\x89</p>",
     "<p>D\xC3\x89J\xC3\x80 \xCE\xA9</p>", ""},
    {"lowercaseInherited",
     "<div style=\"text-transform:lowercase\"><p>\xC3\x89T\xC3\x89 <b>ABC</b></p></div>",
     "<p>\xC3\xA9t\xC3\xA9 <b>abc</b></p>", ""},
    {"capitalizeEachWord", "<p style=\"text-transform:capitalize\">un \xC3\xA9t\xC3\xA9</p>",
     "<p>Un \xC3\x89t\xC3\xA9</p>", ""},
    {"transformOfGeneratedText",
     "<style>p{text-transform:uppercase}p::before{content:\"a\"}</style><p>b</p>", "<p>AB</p>", ""},
    {"firstLineIndent", "<p style=\"text-indent:2em\">x</p>", "<p><marker indent=\"32\">x</p>", ""},
    {"indentOnlyWhereALineStarts", "<div style=\"text-indent:20px\"><p>x</p></div>",
     "<div><block spacing=\"exact\"><p><marker indent=\"20\">x</p></block></div>", "<div><marker"},
    {"hugeIndentBounded", "<p style=\"text-indent:99999px\">x</p>",
     "<p><marker indent=\"240\">x</p>", ""},
    // Tables.
    {"spansClamped", "<table><tr><td colspan=999 rowspan=99>x</table>",
     "<td colspan=\"64\" rowspan=\"64\">x</td>", ""},
    // A cell's vertical alignment: its own, its row's or its row group's,
    // over the attribute; a table's stops at its row groups, which stand in
    // the middle, as in a browser's own stylesheet.
    {"cellAlignedTopByStyle", "<style>td{vertical-align:top}</style><table><tr><td>x</table>",
     "<td valign=\"top\">x</td>", ""},
    {"cellTakesItsRowsAlignment",
     "<table><tr style=\"vertical-align:bottom\"><td>x<td style=\"vertical-align:baseline\">y"
     "</table>",
     "<td valign=\"bottom\">x</td><td valign=\"top\">y</td>", ""},
    {"cellTakesItsGroupsAlignment", "<table><tbody style=\"vertical-align:top\"><tr><td>x</table>",
     "<td valign=\"top\">x", ""},
    {"stylesheetAlignmentOverTheAttribute",
     "<table><tr><td valign=bottom style=\"vertical-align:top\">x</table>", "<td valign=\"top\">x",
     "bottom"},
    {"cellsAttributeOverItsRowsStyle",
     "<table><tr style=\"vertical-align:top\"><td valign=bottom>x<td>y</table>",
     "<td valign=\"bottom\">x</td><td valign=\"top\">y", ""},
    {"tablesAlignmentStopsAtItsRows",
     "<table style=\"vertical-align:top\"><tr><td valign=bottom>x</table>",
     "<td valign=\"bottom\">x", "top"},
    // Widths, padding, spacing, stripes and borders.
    {"tableWidthInPercent", "<table style=\"width:100%\"><tr><td>x</table>",
     "<table width=\"100%\" cellpadding=\"1\">", ""},
    {"cellWidthInPixels", "<table><tr><td style=\"width:12em\">x</table>", "<td width=\"192\">x",
     ""},
    {"widthAttributeKept", "<table width=300 style=\"width:50%\"><tr><td>x</table>",
     "<table width=\"300\" cellpadding=\"1\">", "50%"},
    {"cellPaddingTheMeanOfItsSides",
     "<style>td{padding:2px 6px}</style><table><tr><td>x<td>y</table>", "<table cellpadding=\"4\">",
     ""},
    {"cellPaddingOfTheFirstCellInAGroup",
     "<style>th{padding:0}</style><table><thead><tr><th>h</thead><tr><td>x</table>",
     "<table cellpadding=\"0\">", ""},
    // A browser's own pixel where the page sets none, the attribute over it.
    {"cellPaddingABrowsersOnAStyledPage",
     "<style>p{}</style><table><tr><td>x</table><table cellpadding=7><tr><td>y</table>",
     "<table cellpadding=\"1\"><tr><td>x</td></tr></table><table cellpadding=\"7\">", ""},
    {"hugeCellPaddingBounded", "<style>td{padding:99999999px}</style><table><tr><td>x</table>",
     "<table cellpadding=\"64\">", ""},
    {"cellsBorderedAndCollapsed",
     "<style>table{border-collapse:collapse}td{border:1px solid #ccc}</style>"
     "<table><tr><td>x</table>",
     "<table cellspacing=\"0\" cellpadding=\"1\" border=\"1\">", ""},
    {"borderOfNoStyleNotDrawn",
     "<style>td{border-width:2px}th{border:0 solid}</style><table><tr><td>x</table>"
     "<table><tr><th>y</table>",
     "<table cellpadding=\"1\"><tr><td>x</td></tr></table><table cellpadding=\"1\"><tr><th>y",
     "border"},
    {"rulesBetweenRowsAloneNoGrid",
     "<style>td{border-bottom:1px solid}</style><table><tr><td>x</table>"
     "<table><tr><td style=\"border-left:thin dotted\">y</table>",
     "<table cellpadding=\"1\"><tr><td>x</td></tr></table><table cellpadding=\"1\" "
     "border=\"1\"><tr><td>y",
     ""},
    {"borderSpacingBounded",
     "<table style=\"border-spacing:5px 9px\"><tr><td>x</table>"
     "<table style=\"border-spacing:9999px\"><tr><td>x</table>",
     "<table cellspacing=\"5\" cellpadding=\"1\">", "cellspacing=\"9999"},
    {"rowStripesOfEveryOtherRow",
     "<style>tr:nth-child(even){background-color:#eeeeee}</style>"
     "<table><tr><td>a<tr><td>b<tr><td>c</table>",
     "<tr><td>a</td></tr><tr bgcolor=\"#eeeeee\"><td>b</td></tr><tr><td>c", ""},
    // A caption's text, but of what the page hides.
    {"captionWithoutItsHiddenLink",
     "<style>a.link{visibility:hidden}</style><table><caption>Refer<b>ences</b><a "
     "class=\"link\" href=\"#t\">\xc2\xb6</a></caption><tr><td>x</table>",
     "<div align=\"center\">References</div>", "\xc2\xb6"},
    // Block boxes.
    {"marginAndPaddingOnABlock", "<style>p{margin:10px 20px;padding:5px}</style><p>x",
     "<block left=\"25\" right=\"25\" top=\"5\" bottom=\"5\" spacing=\"exact\"><p>x</p></block>",
     ""},
    {"hugePaddingClampedNotOverflowed", "<style>p{;margin:-9;padding:9999999999l}</style><p>r",
     "<block left=\"240\" right=\"240\" top=\"64\" bottom=\"64\" "
     "spacing=\"exact\"><p>r</p></block>",
     ""},
    // Blocks in a line: a block tag displayed inline, and an empty block
    // in an inline box or a menu's line, draw no line break.
    {"blockTagDisplayedInlineStaysInItsLine",
     "<style>.i{display:inline}</style><div>a <div class=i>b</div> c</div>", "<div>a b c</div>",
     ""},
    {"emptyBlocksInAnInlineBoxTakeNoRoom",
     "<style>span{display:inline-flex}</style><div>a <span><div></div> <div>"
     "</div></span> b</div>",
     "<div>a   b</div>", ""},
    {"emptyBlockInAMenusLineTakesNoRoom",
     "<style>li{display:inline}</style><ul><li>a</li><li><div id=\"d\"> </div>b</li></ul>",
     "<a name=\"d\"></a>b &nbsp;", ""},
    // A line break at the end of its block draws no line after it on a page
    // that styles itself, through inline elements; one alone in its block
    // is the block's empty line; one before more of the line, and a page
    // without styles keep theirs.
    {"lineBreakEndingItsBlockDropped", "<style>p{}</style><p>a<br> <!-- c --></p>", "a </p>",
     "<br>"},
    {"lineBreakEndingItsBlockInsideInlinesDropped",
     "<style>p{}</style><p>a<span><b>b<br></b> </span></p>", "a<b>b</b> </p>", "<br>"},
    {"lineBreakAloneInItsBlockIsItsLine", "<style>p{}</style><p> <br></p>", "<p> &nbsp;</p>",
     "<br>"},
    {"lineBreakBeforeMoreOfItsBlockKept", "<style>p{}</style><p>a<br><i>b</i></p>", "a<br><i>b</i>",
     ""},
    {"lineBreakOfAnUnstyledPageKept", "<p>a<br></p>", "a<br></p>", ""},
    {"hugeRemMarginClampedNotOverflowed", "<p style=\"margin-left:200000000rem\">x",
     "<block left=\"240\" spacing=\"exact\"><p>x</p></block>", ""},
    // An ex is half the font's size, as the engine's fonts measure it,
    // not a pixel.
    {"exMarginOfTheFontsSize", "<p style=\"font-size:20px;margin-left:3ex\">x",
     "<block left=\"30\" spacing=\"exact\">", ""},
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
    // A declaration with a calc(), which the CSS engine can't read, is left
    // out and the earlier one holds: no side of a shorthand takes a piece
    // of it, in a stylesheet or a style attribute.
    {"calcInAShorthandLeftOut",
     "<style>div{margin:0 0 0 12px}div{margin:0 calc(230px + 10px) 0 0}</style><div>x</div>",
     "<block left=\"12\"><div>x</div></block>", "left=\"10\""},
    {"calcWidthKeepsTheEarlierWidth",
     "<style>div{width:230px}div{width:CALC(230px - 20px);color:#123456}</style><div>x</div>",
     "<block width=\"230\"><div><font color=\"#123456\">x", ""},
    {"calcInAStyleAttributeLeftOut",
     "<p style=\"margin-right:8px; margin: 0 calc(1em + 8px)\">x</p>",
     "<block right=\"8\" spacing=\"exact\"><p>x</p></block>", "left="},
    {"bodyOfAMeasureIsABox", "<style>body{max-width:600px;margin:0 auto;padding:0 1em}</style>x",
     "<block padright=\"16\" padleft=\"16\" maxwidth=\"600\" place=\"center\">x</block></body>",
     ""},
    // A bar fixed at the top of the window comes first, outside the body's
    // box, which drops the top padding that kept room for it; a box fixed
    // at the bottom or in a top corner follows its siblings, in any parent;
    // a box of another position keeps its place.
    {"barFixedAtTheTopBeforeTheBodysBox",
     "<style>body{max-width:600px;padding:40px 0 9px}.bar{position:fixed;top:0;left:0}"
     ".end{position:fixed;bottom:0}</style>"
     "<div class=\"end\">end</div><p>x</p><div class=\"bar\">top</div>",
     "<div>top</div><block padbottom=\"9\" maxwidth=\"600\"><block bottom=\"16\" "
     "spacing=\"exact\"><p>x</p></block><block bottom=\"16\" spacing=\"exact\"><div>end</div>",
     ""},
    {"cornerBoxFixedAfterItsSiblings",
     "<div><p style=\"position:fixed;top:0;right:0\">ribbon</p><p>first</p></div><p>after</p>",
     "first</p></block><block bottom=\"16\" spacing=\"exact\"><p>ribbon</p></block></div>", ""},
    {"relativeBoxKeepsItsPlace", "<p style=\"position:relative\">one</p><p>two</p>",
     "<p>one</p></block><block spacing=\"exact\"><p>two</p>", ""},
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
    // Where words may break, one of more than 16 characters gets a place to
    // break after them and every 8 more, counted across elements; kept
    // lines break none; the page's own places are kept where it styles
    // itself.
    {"longWordBreaksWhereStylesLetIt",
     "<div style=\"overflow-wrap:break-word\">" + std::string(25, 'a') + " " +
         std::string(16, 'b') + "</div>",
     std::string(16, 'a') + "<wbr>" + std::string(8, 'a') + "<wbr>a " + std::string(16, 'b') +
         "</div>",
     ""},
    {"longWordBreaksAcrossElements",
     "<p style=\"word-break:break-all\"><b>" + std::string(10, 'a') + "</b>" +
         std::string(10, 'b') + "</p>",
     "<b>" + std::string(10, 'a') + "</b>" + std::string(6, 'b') + "<wbr>bbbb", ""},
    {"longWordOfKeptLineUnbroken",
     "<div style=\"word-wrap:break-word;white-space:nowrap\">" + std::string(20, 'a') + "</div>",
     std::string(20, 'a'), "<wbr>"},
    {"pagesPlaceToBreakKeptWhereItStylesItself", "<style>p{}</style><p>a<wbr>b</p>", "a<wbr>b", ""},
    {"pagesPlaceToBreakLeftToAnUnstyledPage", "<p>a<wbr>b</p>", "<p>ab</p>", "<wbr>"},
    // Between elements, a space after text is a place to break; at a line's
    // start, where the view would drop it, none.
    {"preWrapBreaksBetweenElements",
     SpacedText("pre-wrap", "<b>a</b> <b>b</b>\n <b>c</b>  <b>d</b>"),
     "a</b> <b>b</b><br>" + nbsp + "<b>c</b>" + nbsp + " <b>d", ""},
    // Vertical margins, as they collapse into the gaps of a page that
    // styles itself: each gap once, on the outermost block at its place,
    // and no gap at the page's top or foot, where the view's border stands.
    {"siblingsGapIsTheLargerMargin", "<style>p{margin:10px 0 30px}</style>x<p>a</p><p>b</p>",
     "x<block top=\"10\" bottom=\"30\" spacing=\"exact\"><p>a</p></block>"
     "<block spacing=\"exact\"><p>b</p></block>",
     ""},
    {"negativeMarginReducesTheGap",
     "x<div style=\"margin-bottom:30px\">a</div><div style=\"margin-top:-10px\">b</div>",
     "<block bottom=\"20\" spacing=\"exact\"><div>a</div></block><div>b</div>", ""},
    {"negativeMarginsLeaveNoGap",
     "x<div style=\"margin-bottom:-30px\">a</div><div style=\"margin-top:10px\">b</div>",
     "x<div>a</div><div>b</div>", "<block"},
    {"firstChildsMarginGoesOnItsParent",
     "x<div style=\"margin-top:10px\"><p style=\"margin:25px 0 0\">a</p></div>",
     "<block top=\"25\" spacing=\"exact\"><div><block spacing=\"exact\"><p>a</p>", ""},
    {"lastChildsMarginGoesBelowItsParent",
     "<div style=\"margin-bottom:5px\"><p style=\"margin:0 0 25px\">a</p></div>y",
     "<block bottom=\"25\" spacing=\"exact\"><div><block spacing=\"exact\"><p>a</p></block>"
     "</div></block>y",
     ""},
    {"paddingKeepsTheMarginsApart",
     "x<div style=\"padding-top:4px;margin-top:10px\"><p style=\"margin:25px 0 0\">a</p></div>",
     "<block top=\"14\" spacing=\"exact\"><div><block top=\"25\" spacing=\"exact\"><p>a", ""},
    {"emptyBlocksMarginsCollapseThrough",
     "<style>p{margin:16px 0}</style>x<p>a</p><div style=\"margin:40px 0\"></div><p>b</p>",
     "<p>a</p></block><block bottom=\"40\" spacing=\"exact\"><div></div></block>"
     "<block spacing=\"exact\"><p>b</p></block>",
     ""},
    {"emptyBoxesHoldNoLine", "<style>div{height:0}</style>x<div></div><div><div></div></div>y",
     "x<block spacing=\"exact\"><div></div></block><block spacing=\"exact\"><div><block "
     "spacing=\"exact\"><div></div></block></div></block>y",
     ""},
    // A float is out of the flow: its margins meet none outside it, and the
    // margins around it meet as if it were not there.
    {"floatsMarginsMeetNothingOutside",
     "x<div style=\"margin-bottom:20px\">a</div><div></div>"
     "<div style=\"float:right;width:300px;margin:58px 0 12px\">side</div>"
     "<div style=\"margin-top:10px\">b</div>",
     "<block bottom=\"20\" spacing=\"exact\"><div></div></block><div>b</div></block></td><td "
     "valign=\"top\" width=\"300\"><block top=\"58\" bottom=\"12\" spacing=\"exact\"><div>side",
     ""},
    {"blockStartingWithAnAnchorAloneIsABlock",
     "<style>p{margin:0}</style>x<div><a id=\"a\"></a><p>b</p></div>",
     "x<block spacing=\"exact\"><div><a name=\"a\"></a>", ""},
    {"ruleSpacedByItsMargins",
     "<style>p{margin:16px 0}hr{margin:4px 0}</style><p>a</p><hr><p>b</p>",
     "<block bottom=\"16\" spacing=\"exact\"><p>a</p></block><block bottom=\"16\" "
     "spacing=\"exact\"><hr></block>",
     ""},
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
    // A float without a width of its own is as wide as its widest line (half
    // an em a character), with the indentation of its blocks and lists, and
    // a block of the flow before a right float stands above it.
    {"floatBesideTheFlowAfterIt", fittedFloat, "<h1>Title</h1></block><table width=\"100%\"", ""},
    {"floatFittedToItsLines", fittedFloat, sidebarColumn + "114\">", ""},
    {"floatWithHiddenTextFitsWhatIsShown",
     "<div><div style=\"float:right\">side<script>" + std::string(200, 'x') +
         "</script><span style=\"display:none\">" + std::string(200, 'x') +
         "</span></div><div>main</div></div>",
     sidebarColumn + "32\">", ""},
    {"floatOfLongLinesIsContent",
     "<div><div style=\"float:right\">" + std::string(defaultViewWidth / 8 + 1, 'x') +
         "</div><div>main</div></div>",
     "main", sidebarColumn},
    {"floatOfTooManyNodesIsContent", FloatOfLines(1024), "x<br>", sidebarColumn},
    {"floatMeasuredWithinItsNodes", FloatOfLines(1023), sidebarColumn + "8\">", ""},
    {"floatsMeasuredWithinThePagesNodes", FloatsPastThePagesMeasure(), "<div>last</div>",
     sidebarColumn + "32\">"},
    // A float alone in its parent, among space, comments and empty blocks,
    // has nothing beside it; text beside it is content.
    {"floatAloneInItsParentIsNoSidebar",
     "<div><div style=\"float:left\">nav</div> <!-- c --> <p></p></div><p>main", "nav",
     sidebarColumn},
    {"floatFittedWiderThanItsParentIsNoSidebar",
     "<div style=\"width:100px\"><div style=\"float:left\"><p>" + std::string(26, 'x') +
         "</p></div><div>more</div></div>",
     "more", sidebarColumn},
    {"floatBesideTextIsASidebar",
     "<div><div style=\"float:right;width:300px\">side</div>main</div>",
     "main</block></td>" + sidebarColumn + "300\">", ""},
    {"floatedListItemIsNoSidebar", "<ul><li style=\"float:right\">next<li>previous</ul>",
     "<marker shape=\"disc\">next</div>", sidebarColumn},
    // Beside the column, a line too long is wrapped at its spaces, words
    // split by elements counted whole; a word too long keeps the page's
    // order.
    // A sidebar of its own width breaks its long words, kept lines' too,
    // and the content beside it doesn't.
    {"sidebarOfItsOwnWidthBreaksLongWords",
     "<div style=\"display:flex\"><div style=\"width:200px\"><code "
     "style=\"white-space:nowrap\">" +
         std::string(20, 'a') + "</code></div><div><code style=\"white-space:nowrap\">" +
         std::string(20, 'b') + "</code></div></div>",
     std::string(16, 'a') + "<wbr>aaaa", std::string(16, 'b') + "<wbr>"},
    {"sidebarBesideAWordTooLong",
     FlexRow(200, PreformattedLine((defaultViewWidth - 200 - 80) / 8 + 1)), "<div>nav</div>",
     sidebarColumn},
    {"sidebarBesideAWordSplitByElementsTooLong",
     FlexRow(200, "<pre><b>" + std::string(600, 'x') + "</b>" + std::string(600, 'x') + "</pre>"),
     "<div>nav</div>", sidebarColumn},
    {"sidebarBesideALineTooLongWrapsIt", FlexRow(200, "<pre>" + WordsLine(100) + "\ny</pre>"),
     sidebarColumn + "200\">", "<pre"},
    {"lineTooLongBesideASidebarWrapped",
     FlexRow(200, "<pre>" + WordsLine(100) + "\n<i>y  z</i></pre>"),
     "<p><tt>" + WordsLine(100) + "<br><i>y" + nbsp + " z</i></tt></p>", ""},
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

// A colour that the CSS engine can't read is left out, as a browser drops
// the declaration: never painted, and the text keeps its parent's colour,
// where the engine made both black.
TEST(UnreadableColourTest, IsLeftOut)
{
    for (const char* colour :
         {"var(--text)", "hsl(0, 0%, 0%)", "hsla(0, 0%, 0%, 1)", "#000000ff", "#0000", "#00000g",
          "currentColor", "linear-gradient(#000, #000)", "nonsense", "rgb(0 0 0 / 1)",
          "rgb(0%, 0%, 0%)", "rgb(0, 0, 0, 50%)", "rgb(-1, 0, 0)", "rgb(0, 0)", "inherit"})
    {
        SCOPED_TRACE(colour);
        const std::string markup =
            BodyMarkup(Prepared(std::string("<div style=\"color:#00aa00\"><p style=\"color:") +
                                colour + ";background:" + colour + "\">x</p></div>"));
        EXPECT_NE(
            markup.find("<font color=\"#00aa00\"><block spacing=\"exact\"><p>x</p></block></font>"),
            std::string::npos)
            << markup;
        EXPECT_EQ(markup.find("#000000"), std::string::npos) << markup;
    }
    // What the engine does read, with the view's case and spaces.
    EXPECT_NE(BodyMarkup(Prepared("<p style=\"color: RGB( 0, 170, 0 )\">x")).find("#00aa00"),
              std::string::npos);
    EXPECT_NE(BodyMarkup(Prepared("<p style=\"color:DarkGreen\">x")).find("#006400"),
              std::string::npos);
}

// The root's colours are the whole page's, as in a browser, and the page's
// text reads on its background even where the page sets only that.
TEST(PageColoursTest, AreTheBodysAndRead)
{
    EXPECT_NE(Prepared("<style>html{background:#222;color:#ddd}</style>x")
                  .markup.find("<body bgcolor=\"#222222\" text=\"#dddddd\">"),
              std::string::npos);
    const std::string dark = Prepared("<style>body{background:#000}</style>x").markup;
    EXPECT_NE(dark.find("<body bgcolor=\"#000000\" text=\"#"), std::string::npos) << dark;
    EXPECT_EQ(dark.find("text=\"#000000\""), std::string::npos) << dark;
}

// A picture that the package lacks shows its alt text, as text of its line
// in the fonts around it; one that it holds, or one without alt text, keeps
// its IMG. The page is "docs/page.htm" in a package that holds
// "docs/images/here.png".
TEST(MissingPictureTest, ShowsItsAltTextInItsLine)
{
    const struct
    {
        const char* name;
        const char* body;
        const char* wanted;
        const char* unwanted;
    } cases[] = {
        {"lacked", "<a href=\"n.htm\"><img src=\"images/next.png\" alt=\"Suivant\"></a>",
         "<a href=\"n.htm\">Suivant</a>", "<img"},
        {"lackedInTheCaseOfItsText",
         "<b style=\"text-transform:uppercase\"><img src=\"t.png\" alt=\"[Astuce] &amp;\"></b>",
         "<b>[ASTUCE] &amp;</b>", "<img"},
        {"held", "<img src=\"images/here.png\" alt=\"Here\">",
         "<img src=\"images/here.png\" alt=\"Here\">", "Here<"},
        {"heldFromTheTop", "<img src=\"/docs/images/here.png\" alt=\"Here\">",
         "<img src=\"/docs/images/here.png\"", "Here<"},
        {"lackedWithoutAlt", "<img src=\"gone.png\">", "<img src=\"gone.png\">", ""},
        {"elsewhere", "<img src=\"http://example.org/a.png\" alt=\"A\">", "<img src=", ""},
    };
    std::vector<std::string> asked;
    ViewContext target{defaultViewWidth, "svg:"};
    target.holdsEntry = [&asked](const std::string& entry) {
        asked.push_back(entry);
        return entry == "docs/images/here.png";
    };
    for (const auto& pictureCase : cases)
    {
        const std::string markup = BodyMarkup(PreparePage(
            std::string("<html><body>") + pictureCase.body + "</body></html>", "docs/page.htm",
            [](const std::string&) { return std::nullopt; }, target));
        EXPECT_NE(markup.find(pictureCase.wanted), std::string::npos)
            << pictureCase.name << ": " << markup;
        if (*pictureCase.unwanted)
        {
            EXPECT_EQ(markup.find(pictureCase.unwanted), std::string::npos)
                << pictureCase.name << ": " << markup;
        }
    }
    EXPECT_NE(std::find(asked.begin(), asked.end(), "docs/images/next.png"), asked.end());
}

// No script runs, so NOSCRIPT's content shows as in a browser without
// scripts, and a STYLE inside a NOSCRIPT of HEAD applies.
TEST(NoscriptTest, ShowsItsContentAndAppliesItsStyle)
{
    const ViewMarkup page = PreparePage(
        "<html><head><noscript><style>p{font-weight:bold}</style></noscript></head>"
        "<body><noscript><p>no scripts</p></noscript></body></html>",
        "page.htm", [](const std::string&) { return std::nullopt; }, ViewContext());
    EXPECT_NE(BodyMarkup(page).find("<p><b>no scripts</b></p>"), std::string::npos) << page.markup;
}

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
