// Bounds on what the CSS engine and the view are given: stylesheets that the
// engine would read for too long are left out, and long runs of elements
// without white space get a place to break a line.

#include "package/PagePreparation.h"
#include "package/StyleContainer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

namespace
{
std::string Repeated(const std::string& text, int times)
{
    std::string repeated;
    for (int i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}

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

// The view's line breaking grows with the square of the pieces of one word:
// a long run of elements with no white space between them is given a place
// to break, and ordinary words are left whole.
TEST(LineBreakBounds, LongRunsOfElementsWithoutSpaceCanBreak)
{
    const auto markup = [](const std::string& body) {
        return PreparePage("<html><body><p>" + body + "</p></body></html>", "page.htm",
                           [](const std::string&) { return std::nullopt; })
            .markup;
    };
    const std::string run = markup(Repeated("<b>x</b>x", 1000));
    EXPECT_GE(std::count(run.begin(), run.end(), ' '), 2000 / 65);
    const std::string words = markup("caf<b>&eacute;</b>s and <i>t</i>e<b>a</b>s");
    EXPECT_NE(words.find("caf<b>\xC3\xA9</b>s and <i>t</i>e<b>a</b>s"), std::string::npos) << words;
}
