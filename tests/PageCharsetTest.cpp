// The character set in which a page of the package is read, for each kind of
// system default encoding, without a window: the encoding is an input here.

#include "package/PageCharset.h"
#include "support/WxPrinters.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace
{
const char* const utf8 = "UTF-8";
const char* const cLocale = "ANSI_X3.4-1968";

std::string Meta(const std::string& charset)
{
    return "<meta http-equiv=\"content-type\" content=\"text/html; charset=" + charset + "\">";
}

struct Case
{
    const char* name;
    const char* systemEncoding;
    std::string page;
    // What Choose returns, and the page's bytes afterwards.
    const char* charset;
    std::string bytes;
};

// "é" in UTF-8 is C3 A9; in Windows-1252 and ISO-8859-2 it is E9. Windows-1252
// has "€" at 80; ISO-8859-2 has "Š" at A9; ISO-8859-3 leaves A5 undefined.
const Case cases[] = {
    {"Utf8PageInUtf8Locale", utf8, "caf\xC3\xA9", "UTF-8", "caf\xC3\xA9"},
    {"Windows1252PageInUtf8Locale", utf8, "caf\xE9 \x80", "UTF-8", "caf\xC3\xA9 \xE2\x82\xAC"},
    {"UndefinedWindows1252BytesKeepTheirControlCharacters", utf8, "a\x81" "b\x8D\x8F\x90\x9D",
     "UTF-8", "a\xC2\x81" "b\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
    {"Utf8PageInCLocaleIsWindows1252", cLocale, "caf\xC3\xA9", "UTF-8", "caf\xC3\x83\xC2\xA9"},
    {"Windows1252QuotesInCLocale", "ANSI_X3.4-1968", "\x93quoted\x94", "UTF-8",
     "\xE2\x80\x9Cquoted\xE2\x80\x9D"},
    {"EightBitLocaleReadsEveryPageInItsEncoding", "ISO-8859-2", "\xA9koda caf\xC3\xA9",
     "ISO-8859-2", "\xA9koda caf\xC3\xA9"},
    {"PageInvalidInTheEightBitEncodingIsWindows1252", "ISO-8859-3", "\xA5", "UTF-8", "\xC2\xA5"},
    {"MetaBeforeBodyIsTheViewsToRead", utf8,
     "<html><head>" + Meta("iso-8859-2") + "</head><body>\xA9</body></html>", "",
     "<html><head>" + Meta("iso-8859-2") + "</head><body>\xA9</body></html>"},
    {"MetaAfterBodyIsIgnored", utf8, "<body>" + Meta("iso-8859-2") + "\xA9</body>", "UTF-8",
     "<body>" + Meta("iso-8859-2") + "\xC2\xA9</body>"},
    {"MetaNamingAnUnknownCharsetIsIgnored", utf8, Meta("x-no-such-charset") + "caf\xC3\xA9",
     "UTF-8", Meta("x-no-such-charset") + "caf\xC3\xA9"},
    {"MetaThatTheBytesDoNotFitIsIgnored", utf8, Meta("utf-8") + "caf\xE9", "UTF-8",
     Meta("utf-8") + "caf\xC3\xA9"},
};

class PageCharsetTest : public ::testing::TestWithParam<Case>
{
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}
}

TEST_P(PageCharsetTest, ChoosesTheCharsetAndPreparesTheBytes)
{
    const Case& c = GetParam();
    std::string page = c.page;
    EXPECT_EQ(PageCharset(c.systemEncoding).Choose(page), c.charset);
    EXPECT_EQ(page, c.bytes);
}

INSTANTIATE_TEST_SUITE_P(Pages, PageCharsetTest, ::testing::ValuesIn(cases), CaseName);
