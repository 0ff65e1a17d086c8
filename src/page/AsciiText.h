// ASCII's letters, digits, white space and case, byte by byte, for the names
// and keywords of HTML, CSS, SVG and links. The C library's ctype answers by
// the locale: under an 8-bit one it takes the bytes of UTF-8 text for
// letters of that character set and changes their case, which would write
// broken UTF-8 into the view's markup.
#pragma once

#include <string>
#include <string_view>

inline constexpr bool IsAsciiUpper(char c)
{
    return c >= 'A' && c <= 'Z';
}

inline constexpr bool IsAsciiLower(char c)
{
    return c >= 'a' && c <= 'z';
}

inline constexpr bool IsAsciiLetter(char c)
{
    return IsAsciiUpper(c) || IsAsciiLower(c);
}

inline constexpr bool IsAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

inline constexpr bool IsAsciiAlphanumeric(char c)
{
    return IsAsciiLetter(c) || IsAsciiDigit(c);
}

// Space, tab, the line ends, vertical tab and form feed, as the C locale's
// isspace.
inline constexpr bool IsAsciiSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

inline constexpr char AsciiLower(char c)
{
    return IsAsciiUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
}

// The text with its ASCII letters in lower case and every other byte as it is.
inline std::string AsciiLowerCase(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        c = AsciiLower(c);
    return lower;
}
