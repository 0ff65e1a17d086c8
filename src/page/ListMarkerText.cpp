// Markers' numbers in letters, Roman numerals and decimal.

#include "page/ListMarkerText.h"

#include <iterator>
#include <utility>
#include <vector>

namespace
{
// Roman numerals are written up to here, as browsers write them.
constexpr long largestRoman = 3999;

// The number in a bijective base of these digits (a..z, aa..): 1 is the
// first digit.
std::string Alphabetic(long ordinal, const char* const* digits, long count)
{
    std::vector<const char*> written; // its last digit first
    // Taking one off before both the remainder and the division is what leaves the base without a
    // zero digit. With 26 letters, 28 gives 27 % 26 = 1, "b", then 27 / 26 = 1 gives "a": "ab".
    // Zero or a negative number never enters the loop, and the empty result tells ListMarkerText
    // to write decimal.
    for (long n = ordinal; n > 0; n = (n - 1) / count)
        written.push_back(digits[(n - 1) % count]);
    std::string text;
    // Turned round digit by digit, not byte by byte, since a Greek letter takes two bytes in
    // UTF-8.
    for (auto digit = written.rbegin(); digit != written.rend(); ++digit)
        text += *digit;
    return text;
}

std::string Roman(long ordinal, bool upper)
{
    // Must stay in falling order, with the subtractive pairs as entries of their own: the greedy
    // loop then writes 1994 as "m", "cm", "xc", "iv".
    static const std::pair<long, const char*> values[] = {
        {1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"}, {90, "xc"}, {50, "l"},
        {40, "xl"},  {10, "x"},   {9, "ix"},  {5, "v"},    {4, "iv"},  {1, "i"}};
    std::string text;
    for (const auto& [value, letters] : values)
        for (; ordinal >= value; ordinal -= value)
            text += letters;
    // Plain ASCII arithmetic is enough, as the table holds only a to z.
    if (upper)
        for (char& c : text)
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}
}

std::string ListMarkerText(ElementStyle::ListMarker marker, long ordinal)
{
    using Marker = ElementStyle::ListMarker;
    static const char* const lowerLatin[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i",
                                             "j", "k", "l", "m", "n", "o", "p", "q", "r",
                                             "s", "t", "u", "v", "w", "x", "y", "z"};
    static const char* const upperLatin[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I",
                                             "J", "K", "L", "M", "N", "O", "P", "Q", "R",
                                             "S", "T", "U", "V", "W", "X", "Y", "Z"};
    // The Greek small letters, without the final sigma.
    static const char* const lowerGreek[] = {
        "\xCE\xB1", "\xCE\xB2", "\xCE\xB3", "\xCE\xB4", "\xCE\xB5", "\xCE\xB6",
        "\xCE\xB7", "\xCE\xB8", "\xCE\xB9", "\xCE\xBA", "\xCE\xBB", "\xCE\xBC",
        "\xCE\xBD", "\xCE\xBE", "\xCE\xBF", "\xCF\x80", "\xCF\x81", "\xCF\x83",
        "\xCF\x84", "\xCF\x85", "\xCF\x86", "\xCF\x87", "\xCF\x88", "\xCF\x89"};
    std::string text;
    switch (marker)
    {
    // These return before the fallback below, which would otherwise give them a decimal number and
    // a ".".
    case Marker::Unset:
    case Marker::None:
    case Marker::Disc:
    case Marker::Circle:
    case Marker::Square:
        return text;
    case Marker::LowerAlpha:
        text = Alphabetic(ordinal, lowerLatin, std::size(lowerLatin));
        break;
    case Marker::UpperAlpha:
        text = Alphabetic(ordinal, upperLatin, std::size(upperLatin));
        break;
    case Marker::LowerGreek:
        text = Alphabetic(ordinal, lowerGreek, std::size(lowerGreek));
        break;
    case Marker::LowerRoman:
    case Marker::UpperRoman:
        // Outside 1 to 3999 the text stays empty and falls through to decimal, so 4000 becomes
        // "4000.".
        if (ordinal > 0 && ordinal <= largestRoman)
            text = Roman(ordinal, marker == Marker::UpperRoman);
        break;
    case Marker::DecimalLeadingZero:
        // A negative number gets no zero: 7 is "07.", but -7 is "-7.".
        if (ordinal >= 0 && ordinal < 10)
            text = "0";
        text += std::to_string(ordinal);
        break;
    case Marker::Decimal:
        break;
    }
    // Plain decimal markers are written here too, as their case leaves the text empty.
    if (text.empty())
        text = std::to_string(ordinal);
    return text + ".";
}
