// Where the anchors of id-marked elements go in a page, without a window.

#include "page/IdAnchors.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace
{
struct Case
{
    // Becomes the end of the test's name unchanged, so it must be unique in the table and hold
    // only ASCII letters, digits and underscores, as GoogleTest requires.
    const char* name;
    std::string page;
    // The whole page expected back, equal to the input where no anchor is due.
    std::string prepared;
};

// An anchor goes just inside most elements, but before a link, table or title, and a row's goes
// into its first cell. It repeats the id as written, entities included, in double quotes unless
// the id holds one. A tag ends at its first greater-than sign, even a quoted one: in `<p
// title="a>b" id="late">` it ends after `a`, so `late` is plain text and gets no anchor.
const Case cases[] = {
    {"HeadingGetsItsAnchorInside", "<h2 id=\"intro\">Intro</h2>",
     "<h2 id=\"intro\"><a name=\"intro\"></a>Intro</h2>"},
    {"AnyElementAndAnyLetterCase", "<SECTION ID='s-1'><div class=x Id=d>t</div></SECTION>",
     "<SECTION ID='s-1'><a name=\"s-1\"></a><div class=x Id=d><a name=\"d\"></a>t</div>"
     "</SECTION>"},
    {"LinkGetsItsAnchorBeforeIt", "<p><a id=\"x\" href=\"y.htm\">y</a></p>",
     "<p><a name=\"x\"></a><a id=\"x\" href=\"y.htm\">y</a></p>"},
    {"TableGetsItsAnchorBeforeIt", "<table id=\"t\"><tr><td>1</td></tr></table>",
     "<a name=\"t\"></a><table id=\"t\"><tr><td>1</td></tr></table>"},
    {"RowAnchorWaitsForTheRowsFirstCell",
     "<table><tr id=\"r\"><th>h</th></tr><tr><td id=\"c\">1</td></tr></table>",
     "<table><tr id=\"r\"><th><a name=\"r\"></a>h</th></tr><tr><td id=\"c\"><a name=\"c\"></a>1"
     "</td></tr></table>"},
    {"TitleKeepsItsText", "<head><title id=\"t\">T</title></head>",
     "<head><a name=\"t\"></a><title id=\"t\">T</title></head>"},
    {"ValueWithADoubleQuoteIsQuotedWithSingleOnes", "<p id='say\"hi'>",
     "<p id='say\"hi'><a name='say\"hi'></a>"},
    {"EntitiesStayForTheViewToDecode", "<p id=\"a&amp;b\">",
     "<p id=\"a&amp;b\"><a name=\"a&amp;b\"></a>"},
    {"OtherAttributesEndingInIdAreNotIds", "<p data-id=\"x\" valid=\"y\" title=\"id=z\">t</p>",
     "<p data-id=\"x\" valid=\"y\" title=\"id=z\">t</p>"},
    {"EmptyIdIsNoAnchor", "<p id=\"\">t</p>", "<p id=\"\">t</p>"},
    {"CommentsAreNotMarkup", "<!-- <p id=\"no\"> --><p id=\"yes\">",
     "<!-- <p id=\"no\"> --><p id=\"yes\"><a name=\"yes\"></a>"},
    {"UnendedCommentHidesOnlyItsStart", "<!--<p id=\"a\">", "<!--<p id=\"a\"><a name=\"a\"></a>"},
    {"ScriptAndStyleContentIsNotMarkup",
     "<script>s = '<b id=\"no\">';</script><style>p{}</STYLE ><b id=\"yes\">",
     "<script>s = '<b id=\"no\">';</script><style>p{}</STYLE ><b id=\"yes\"><a name=\"yes\"></a>"},
    {"TagRunsToTheFirstGreaterThanAsInTheView", "<p title=\"a>b\" id=\"late\">x",
     "<p title=\"a>b\" id=\"late\">x"},
    {"UnendedTagIsLeftAlone", "text <p id=\"x\"", "text <p id=\"x\""},
    {"LessThanInTextIsText", "a < b and <i id=\"i\">c</i>",
     "a < b and <i id=\"i\"><a name=\"i\"></a>c</i>"},
    {"PageWithoutIdsIsUnchanged", "<html><body><p>caf\xC3\xA9</p></body></html>",
     "<html><body><p>caf\xC3\xA9</p></body></html>"},
};

class IdAnchorsTest : public ::testing::TestWithParam<Case>
{
};

// GoogleTest finds this by argument type, so it must stay in the namespace of Case. Without it, a
// failure would print the parameter as raw bytes.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}
}

TEST_P(IdAnchorsTest, PutsAnAnchorBesideEveryIdMarkedElement)
{
    // Compares whole strings, so a lost id, changed letter case or altered byte elsewhere in the
    // page fails too.
    EXPECT_EQ(AddIdAnchors(GetParam().page), GetParam().prepared);
}

INSTANTIATE_TEST_SUITE_P(Pages, IdAnchorsTest, ::testing::ValuesIn(cases), CaseName);
