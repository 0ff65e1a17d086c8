// Bounds on what the CSS engine and the view are given: stylesheets that the
// engine would read for too long are left out, long runs of the view's tags
// with no place to break a line are broken or cut short, runs of lists
// inside one another are broken where their layout would double too often,
// and a preformatted block reaches the view as one tag.

#include "page/PagePreparation.h"
#include "page/StyleContainer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace
{
const char* const unbrokenRunLimit = "a line of the page runs more than 128 tags with no place to "
                                     "break it; further tags on it are left out";

std::string Repeated(const std::string& text, int times)
{
    std::string repeated;
    for (int i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}

ViewMarkup Prepared(const std::string& body)
{
    return PreparePage(
        "<html><body>" + body + "</body></html>", "page.htm",
        [](const std::string&) { return std::nullopt; }, ViewContext());
}

int Occurrences(const std::string& text, const std::string& part)
{
    int found = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++found;
    return found;
}

std::string WithoutTags(const std::string& markup)
{
    std::string text;
    bool inTag = false;
    for (char c : markup)
    {
        if (c == '<' || c == '>')
            inTag = c == '<';
        else if (!inTag)
            text += c;
    }
    return text;
}

struct RunCase
{
    const char* name;
    std::string body;
    const char* tag;  // a tag of the body, counted in the markup
    int mostTags;     // at most this many of them reach the view
    int fewestTags;   // at least this many
    std::string text; // what the markup reads as, without its tags
    bool limitReported;
};

struct SheetCase
{
    const char* name;
    std::string text;
    bool read;
};
}

TEST(StylesheetBounds, SheetsTooCostlyToReadAreLeftOut)
{
    const SheetCase cases[] = {
        {"selectors of a real sheet",
         "div.body h1, div.body h2 > a, ul li + li ~ p { color: red; margin: 0 1em }\n"
         "@media print { div.sidebar { display: none } }\n" +
             Repeated("p.note a[href] { text-decoration: none }\n", 2000),
         true},
        // 3 KiB, but the engine splits it again for each of its 1200 parts.
        {"one selector of 1200 parts", Repeated("a>", 1200) + "a { color: red }", false},
        // The engine reads the selector again from after each "}" before it:
        // 300 times 200 parts took seconds.
        {"selector read again after 300 braces",
         Repeated("}", 300) + Repeated("a>", 200) + "a { color: red }", false},
        // The text up to the first "{" is a selector too, "}" or not.
        {"page text before the first brace",
         Repeated("<td>\n", 1000) + "</td>} blockquote { margin: 0 }", false},
    };
    for (const SheetCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StyleContainer::Parseable(c.text).has_value(), c.read);
    }
}

// The view looks for a place to break a line from every piece of a run
// without one, which grows with the square of the run: normal text gets a
// space where a long run of elements would need one, and where a space
// can't make a place (preformatted text, or tags with no text between them)
// the tags past the bound are left out. Ordinary text is left as it is.
TEST(LineBreakBounds, LongRunsWithoutAPlaceToBreakAreBrokenOrCut)
{
    const std::string glued = Repeated("<b>x</b>x", 1000);
    const RunCase cases[] = {
        {"a word of 2000 elements and texts", "<p>" + glued + "</p>", "<b>", 1000, 1000, "", false},
        {"empty elements between two words", "<p>a" + Repeated("<b></b>", 1000) + "b</p>", "<b>",
         128, 100, "a b", true},
        {"empty sections of an id between two words",
         "<p>a" + Repeated("<span id=\"s\"></span>", 1000) + "b</p>", "<a name=", 256, 200, "a b",
         true},
        {"a preformatted line of 1000 elements", "<pre>" + Repeated("<b>x</b>", 1000) + "</pre>",
         "<b>", 128, 40, Repeated("x", 1000), true},
        {"preformatted lines of 20 elements each",
         "<pre>" + Repeated(Repeated("<b>x</b>", 20) + "\n", 100) + "</pre>", "<b>", 2000, 2000,
         Repeated(Repeated("x", 20) + "\n", 100), false},
        {"ordinary words", "<p>caf<b>&eacute;</b>s and <i>t</i>e<b>a</b>s</p>", "<b>", 2, 2,
         "caf\xC3\xA9s and teas", false},
    };
    for (const RunCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const ViewMarkup page = Prepared(c.body);
        const int tags = Occurrences(page.markup, c.tag);
        EXPECT_LE(tags, c.mostTags);
        EXPECT_GE(tags, c.fewestTags);
        if (!c.text.empty())
        {
            EXPECT_NE(WithoutTags(page.markup).find(c.text), std::string::npos) << page.markup;
        }
        const bool reported = std::find(page.limitsReached.begin(), page.limitsReached.end(),
                                        unbrokenRunLimit) != page.limitsReached.end();
        EXPECT_EQ(reported, c.limitReported);
    }
    // The glued word gets a place to break every few dozen pieces.
    EXPECT_GE(Occurrences(Prepared("<p>" + glued + "</p>").markup, "x <b>") +
                  Occurrences(Prepared("<p>" + glued + "</p>").markup, "x</b> "),
              4000 / 129);
}

// The view lays out each list inside another twice for each time it lays
// out the outer one: a run of lists inside one another is broken by a table
// every three lists, which lays its cells out once a width, and every list
// keeps its items.
TEST(ListNestingBounds, RunsOfListsInsideOneAnotherAreBrokenByTables)
{
    const std::string markup = Prepared(Repeated("<ul><li>item", 9) + Repeated("</ul>", 9) +
                                        "<ol><li>one<ol><li>two</ol></ol>")
                                   .markup;
    // The lists open inside the innermost table, for each table open.
    std::vector<int> runs{0};
    int longestRun = 0;
    for (std::size_t at = markup.find('<'); at != std::string::npos; at = markup.find('<', at + 1))
    {
        const auto starts = [&](const char* tag) {
            return markup.compare(at, std::strlen(tag), tag) == 0;
        };
        if (starts("<ul") || starts("<ol"))
            longestRun = std::max(longestRun, ++runs.back());
        else if (starts("</ul") || starts("</ol"))
            --runs.back();
        else if (starts("<table"))
            runs.push_back(0);
        else if (starts("</table") && runs.size() > 1)
            runs.pop_back();
    }
    EXPECT_EQ(Occurrences(markup, "<ul>") + Occurrences(markup, "<ol>"), 11) << markup;
    EXPECT_EQ(Occurrences(markup, "<li>"), 11) << markup;
    EXPECT_EQ(longestRun, 3) << markup;
    EXPECT_EQ(runs, std::vector<int>{0}) << markup;
}

// The view parses a preformatted block's content again on its own, and
// finds the last of its outermost tags by walking them all: the content
// reaches it inside one tag.
TEST(PreformattedBounds, ContentReachesTheViewAsOneTag)
{
    const std::string markup =
        Prepared("<pre><b>if</b> x:\n    <i>print</i>(x)\n<span>done</span></pre>").markup;
    const std::size_t start = markup.find("<pre>");
    const std::size_t end = markup.find("</pre>");
    ASSERT_NE(start, std::string::npos) << markup;
    ASSERT_NE(end, std::string::npos) << markup;
    const std::string content = markup.substr(start + 5, end - start - 5);
    int depth = 0;
    int outermost = 0;
    for (std::size_t at = content.find('<'); at != std::string::npos;
         at = content.find('<', at + 1))
    {
        if (content[at + 1] == '/')
            --depth;
        else if (depth++ == 0)
            ++outermost;
    }
    EXPECT_EQ(outermost, 1) << content;
    EXPECT_EQ(depth, 0) << content;
    EXPECT_EQ(WithoutTags(content), "if x:\n    print(x)\ndone");
}
