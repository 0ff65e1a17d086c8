// Numeric character references that name no character, made U+FFFD.

#include "page/CharacterReferences.h"

#include <cstdint>

namespace
{
bool InReference(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '#';
}

int DigitValue(char c, int base)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (base == 16 && c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (base == 16 && c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Whether the reference (the run after "&") gives a code that is no
// character: its number as the parser's %x or %u reads it, past the range
// of Unicode (where it would overflow, too) or a surrogate.
bool NamesNoCharacter(const std::string& page, std::size_t start, std::size_t end)
{
    if (end - start < 2 || page[start] != '#')
        return false;
    std::size_t at = start + 1;
    int base = 10;
    if (page[at] == 'x' || page[at] == 'X')
    {
        base = 16;
        ++at;
        // %x takes a "0x" of its own too.
        if (end - at > 2 && page[at] == '0' && (page[at + 1] == 'x' || page[at + 1] == 'X') &&
            DigitValue(page[at + 2], 16) >= 0)
            at += 2;
    }
    std::uint64_t code = 0;
    bool digits = false;
    for (; at < end && DigitValue(page[at], base) >= 0; ++at)
    {
        digits = true;
        code = code * base + DigitValue(page[at], base);
        if (code > 0x10FFFF)
            return true;
    }
    return digits && code >= 0xD800 && code <= 0xDFFF;
}
}

std::string ReplaceBadCharacterReferences(const std::string& page)
{
    std::string result;
    std::size_t copied = 0;
    for (std::size_t at = page.find('&'); at != std::string::npos; at = page.find('&', at))
    {
        const std::size_t start = at + 1;
        std::size_t end = start;
        while (end < page.size() && InReference(page[end]))
            ++end;
        if (NamesNoCharacter(page, start, end))
        {
            result.append(page, copied, start - copied);
            result += "#xFFFD";
            copied = end;
        }
        at = end;
    }
    if (copied == 0)
        return page;
    result.append(page, copied, std::string::npos);
    return result;
}
