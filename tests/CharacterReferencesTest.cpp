// Numeric character references that name no character, made U+FFFD before
// the view's entity parser turns them into codes it can't draw.

#include "page/CharacterReferences.h"

#include <gtest/gtest.h>

TEST(CharacterReferencesTest, ReferencesToNoCharacterBecomeTheReplacementCharacter)
{
    const struct
    {
        const char* page;
        const char* expected;
    } cases[] = {
        {"<p>&#xD800; &#55296; &#XDFFF;</p>", "<p>&#xFFFD; &#xFFFD; &#xFFFD;</p>"},
        {"&#x110000;&#1114112;&#x0x110000;", "&#xFFFD;&#xFFFD;&#xFFFD;"},
        {"&#x10FFFFd>d", "&#xFFFD>d"},
        {"&#99999999999999999999999;", "&#xFFFD;"},
        {"<a title=\"&#xDBFF;\">", "<a title=\"&#xFFFD;\">"},
        // Characters stay, and what the parser doesn't read as a number.
        {"&#x10FFFF; &#xD7FF; &#xE000; &#233; &eacute; &#0; &#x; &#; & &amp;",
         "&#x10FFFF; &#xD7FF; &#xE000; &#233; &eacute; &#0; &#x; &#; & &amp;"},
        {"&#12x34; &#x1zD800;", "&#12x34; &#x1zD800;"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReplaceBadCharacterReferences(c.page), c.expected) << c.page;
}
