// Finding's folding: what a reader types meets what a page shows regardless
// of case and accents, in every script, and a match selects exactly the
// characters of the page that it covers.

#include "page/FoldedText.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace
{
struct FoldingCase
{
    const char* name;
    std::wstring page;
    std::wstring typed;
    std::wstring matched; // the page's characters selected; empty: no match
};

void PrintTo(const FoldingCase& foldingCase, std::ostream* os)
{
    *os << foldingCase.name;
}

// The first match of typed in page, as the page's characters.
std::wstring FirstMatch(const std::wstring& page, const std::wstring& typed)
{
    const FoldedText folded(page);
    const std::u32string needle = FoldedText::Fold(typed);
    const std::size_t at = folded.Find(needle);
    if (at == std::u32string::npos)
        return std::wstring();
    const auto [start, end] = folded.Source(at, at + needle.size());
    return page.substr(start, end - start);
}

class FoldedTextTest : public testing::TestWithParam<FoldingCase>
{
};

TEST_P(FoldedTextTest, TypedTextFindsThePagesCharacters)
{
    const FoldingCase& c = GetParam();
    EXPECT_EQ(FirstMatch(c.page, c.typed), c.matched);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, FoldedTextTest,
    testing::Values(
        FoldingCase{"GermanCapitalUmlaut", L"die \u00DCberschriften", L"\u00FCberschriften",
                    L"\u00DCberschriften"},
        FoldingCase{"Cyrillic",
                    L"\u0414\u043E\u0431\u0440\u043E \u043F\u043E\u0436\u0430\u043B"
                    L"\u043E\u0432\u0430\u0442\u044C",
                    L"\u0434\u043E\u0431\u0440\u043E", L"\u0414\u043E\u0431\u0440\u043E"},
        // Capitals with their tonos, and the final sigma as any other.
        FoldingCase{"GreekCapitalsAndTonos", L"\u039A\u0391\u039B\u0397\u039C\u0388\u03A1\u0391",
                    L"\u03BA\u03B1\u03BB\u03B7\u03BC\u03AD\u03C1\u03B1",
                    L"\u039A\u0391\u039B\u0397\u039C\u0388\u03A1\u0391"},
        FoldingCase{"GreekFinalSigma", L"\u039F\u0394\u039F\u03A3 x", L"\u03BF\u03B4\u03BF\u03C2",
                    L"\u039F\u0394\u039F\u03A3"},
        FoldingCase{"AccentedCapital", L"par \u00C9ric", L"\u00E9ric", L"\u00C9ric"},
        FoldingCase{"AccentsIgnoredTyped", L"un caf\u00E9 noir", L"cafe", L"caf\u00E9"},
        FoldingCase{"AccentsIgnoredShown", L"un cafe noir", L"caf\u00E9", L"cafe"},
        // A page's accent written as a mark after its letter goes with the
        // letter into the selection.
        FoldingCase{"CombiningAccentSelected",
                    L"caf"
                    L"e\u0301 noir",
                    L"cafe", L"cafe\u0301"},
        FoldingCase{"SharpSAsDoubleS", L"die Stra\u00DFe", L"strasse", L"Stra\u00DFe"},
        FoldingCase{"DoubleSAsSharpS", L"STRASSE", L"stra\u00DFe", L"STRASSE"},
        // Half of a character that folds to two selects the whole of it.
        FoldingCase{"PartOfSharpS", L"Ma\u00DF", L"mas", L"Ma\u00DF"},
        FoldingCase{"Ligature", L"to \uFB01nd it", L"find", L"\uFB01nd"},
        FoldingCase{"FullWidth", L"\uFF26\uFF55\uFF4C\uFF4C width", L"full",
                    L"\uFF26\uFF55\uFF4C\uFF4C"},
        FoldingCase{"SoftHyphenInside", L"\u00DCber\u00ADschriften", L"ueberschriften", L""},
        FoldingCase{"SoftHyphenSkipped", L"\u00DCber\u00ADschriften", L"uberschriften",
                    L"\u00DCber\u00ADschriften"},
        // Beyond the first plane: two wchar_t on Windows, one on Linux.
        FoldingCase{"MathematicalBold", L"\U0001D400bc", L"abc", L"\U0001D400bc"},
        // Not accents: the voicing mark of kana and the vowel signs of Indic
        // scripts change the word.
        FoldingCase{"KanaVoicingKept", L"\u304C", L"\u304B", L""},
        FoldingCase{"KanaVoicingWrittenApart", L"\u304B\u3099", L"\u304B", L""},
        FoldingCase{"KanaVoicingTyped", L"\u304B\u3099", L"\u304C", L"\u304B\u3099"},
        FoldingCase{"DevanagariVowelSignKept", L"\u0915\u093E", L"\u0915\u093F", L""},
        FoldingCase{"NothingTyped", L"text", L"", L""}),
    [](const testing::TestParamInfo<FoldingCase>& info) { return std::string(info.param.name); });

// Offsets of the text map to the folded text and back, in order, whatever
// a character folds to.
TEST(FoldedTextOffsets, MapBothWays)
{
    const std::wstring page = L"a\u00DFc\u0301\U0001D400";
    const FoldedText folded(page);
    EXPECT_EQ(folded.Folded(), U"assca");
    EXPECT_EQ(folded.FoldedOffset(0), 0u);
    EXPECT_EQ(folded.FoldedOffset(1), 1u);
    EXPECT_EQ(folded.FoldedOffset(2), 3u);
    EXPECT_EQ(folded.FoldedOffset(page.size()), folded.Folded().size());
    EXPECT_EQ(folded.Source(3, 4), std::make_pair(std::size_t{2}, std::size_t{4}));
    EXPECT_EQ(folded.Source(4, 5), std::make_pair(std::size_t{4}, page.size()));
    EXPECT_EQ(FoldedText(L"").Source(0, 3), std::make_pair(std::size_t{0}, std::size_t{0}));
}
}
