// The character set in which a page or a text of the package is read, for
// each kind of system default encoding, without a window: the encoding is an
// input here.

#include "page/PageCharset.h"
#include "support/WxPrinters.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace
{
const char* const utf8 = "UTF-8";
// The name that glibc gives the C locale's encoding, which is ASCII. It has no characters above
// 7F, so the cases with it show what is chosen, without a byte order mark, when the system default
// can't decode the bytes: UTF-8 where they are valid, else Windows-1252.
const char* const cLocale = "ANSI_X3.4-1968";

// Stands in the bytes and in the expected text alike: decoding changes how the bytes are read, and
// leaves the declaration in the markup as it was.
std::string Meta(const std::string& charset)
{
    return "<meta http-equiv=\"content-type\" content=\"text/html; charset=" + charset + "\">";
}

// Which of PageCharset's two readings a case takes. They differ on a declaration: after the same
// Meta("iso-8859-2"), A9 becomes C5 A0 in a page, by the declaration, and C2 A9 in a text, by
// Windows-1252.
enum class Entry
{
    Page,
    Text,
};

struct Case
{
    // Becomes the end of the test's name, so it must be unique among the cases and hold nothing
    // but letters, digits and underscores, or GoogleTest stops at start-up.
    const char* name;
    const char* systemEncoding;
    Entry entry;
    // The UTF-16 cases hold zero bytes, so they are built with their length; from a bare literal
    // the string would end at the first zero. Literals are split where a letter such as b follows
    // a hex escape, which would otherwise take it as a further digit: \x81b is one escape.
    std::string bytes;
    // The entry's text as the view is given it.
    std::string utf8;
};

// "é" in UTF-8 is C3 A9; in Windows-1252 and ISO-8859-2 it is E9. Windows-1252
// has "€" at 80; ISO-8859-2 has "Š" at A9 and "Ă" at C3; ISO-8859-3 leaves A5
// undefined.
const Case cases[] = {
    {"Utf8PageInUtf8Locale", utf8, Entry::Page, "caf\xC3\xA9", "caf\xC3\xA9"},
    {"Windows1252PageInUtf8Locale", utf8, Entry::Page, "caf\xE9 \x80", "caf\xC3\xA9 \xE2\x82\xAC"},
    {"UndefinedWindows1252BytesKeepTheirControlCharacters", utf8, Entry::Page,
     "a\x81"
     "b\x8D\x8F\x90\x9D",
     "a\xC2\x81"
     "b\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
    {"Utf8PageInCLocaleIsUtf8", cLocale, Entry::Page, "caf\xC3\xA9", "caf\xC3\xA9"},
    {"Windows1252QuotesInCLocale", cLocale, Entry::Page, "\x93quoted\x94",
     "\xE2\x80\x9Cquoted\xE2\x80\x9D"},
    {"EightBitLocaleReadsEveryPageInItsEncoding", "ISO-8859-2", Entry::Page, "\xA9koda caf\xC3\xA9",
     "\xC5\xA0koda caf\xC4\x82\xC5\xA0"},
    {"PageInvalidInTheEightBitEncodingIsWindows1252", "ISO-8859-3", Entry::Page, "\xA5",
     "\xC2\xA5"},
    {"MetaBeforeBodyDecides", utf8, Entry::Page,
     "<html><head>" + Meta("iso-8859-2") + "</head><body>\xA9</body></html>",
     "<html><head>" + Meta("iso-8859-2") + "</head><body>\xC5\xA0</body></html>"},
    {"BodyInACommentOrScriptDoesNotEndTheHead", utf8, Entry::Page,
     "<!-- <body> --><script>b = '<body>';</script>" + Meta("iso-8859-2") + "\xA9",
     "<!-- <body> --><script>b = '<body>';</script>" + Meta("iso-8859-2") + "\xC5\xA0"},
    {"MetaAfterBodyIsIgnored", utf8, Entry::Page, "<body>" + Meta("iso-8859-2") + "\xA9</body>",
     "<body>" + Meta("iso-8859-2") + "\xC2\xA9</body>"},
    {"MetaNamingAnUnknownCharsetIsIgnored", utf8, Entry::Page,
     Meta("x-no-such-charset") + "caf\xC3\xA9", Meta("x-no-such-charset") + "caf\xC3\xA9"},
    {"MetaThatTheBytesDoNotFitIsIgnored", utf8, Entry::Page, Meta("utf-8") + "caf\xE9",
     Meta("utf-8") + "caf\xC3\xA9"},
    {"Utf8ByteOrderMarkDecidesAndIsDropped", "ISO-8859-2", Entry::Page,
     "\xEF\xBB\xBF"
     "caf\xC3\xA9",
     "caf\xC3\xA9"},
    {"ByteOrderMarkOverridesMeta", utf8, Entry::Page,
     "\xEF\xBB\xBF" + Meta("iso-8859-2") + "\xC3\xA9", Meta("iso-8859-2") + "\xC3\xA9"},
    {"Utf16LittleEndianWithSurrogatePair", cLocale, Entry::Page,
     std::string("\xFF\xFE"
                 "c\0a\0f\0\xE9\0\x3D\xD8\x00\xDE",
                 14),
     "caf\xC3\xA9\xF0\x9F\x98\x80"},
    {"Utf16BigEndian", utf8, Entry::Page, std::string("\xFE\xFF\0c\0a\0f\0\xE9", 10),
     "caf\xC3\xA9"},
    {"Utf16LoneSurrogateAndOddByteAreReplaced", utf8, Entry::Page,
     std::string("\xFF\xFE"
                 "a\0\x00\xD8"
                 "b\0c",
                 9),
     "a\xEF\xBF\xBD"
     "b\xEF\xBF\xBD"},
    {"TextInCLocaleIsUtf8WhereValid", cLocale, Entry::Text, "Fern\xC3\xA1ndez", "Fern\xC3\xA1ndez"},
    {"TextIsWindows1252WhereNotUtf8", utf8, Entry::Text, "Fern\xE1ndez", "Fern\xC3\xA1ndez"},
    {"TextTakesNoMetaForADeclaration", utf8, Entry::Text, Meta("iso-8859-2") + "\xA9",
     Meta("iso-8859-2") + "\xC2\xA9"},
    {"TextWithUtf16ByteOrderMark", "ISO-8859-2", Entry::Text,
     std::string("\xFF\xFE\xE5\x65\x2C\x67", 6), "\xE6\x97\xA5\xE6\x9C\xAC"},
};

class PageCharsetTest : public ::testing::TestWithParam<Case>
{
};

// GoogleTest finds this by the type's namespace; without it a failing case would be shown as the
// raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}
}

TEST_P(PageCharsetTest, DecodesTheEntryInItsCharset)
{
    const Case& c = GetParam();
    const PageCharset charset(c.systemEncoding);
    EXPECT_EQ(c.entry == Entry::Page ? charset.PageToUtf8(c.bytes) : charset.TextToUtf8(c.bytes),
              c.utf8);
}

INSTANTIATE_TEST_SUITE_P(Pages, PageCharsetTest, ::testing::ValuesIn(cases), CaseName);
