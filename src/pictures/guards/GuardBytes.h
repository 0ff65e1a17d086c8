// The readers of the legacy formats' headers share these: bytes read little
// or big endian within bounds, and the sizes they declare.
#pragma once

#include "pictures/PictureHeaders.h"

#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace PictureGuards
{
using Bytes = std::string_view;
using PictureHeaders::DeclaredSize;

inline bool Has(Bytes b, std::uint64_t at, std::uint64_t count)
{
    return at <= b.size() && count <= b.size() - at;
}

inline std::uint32_t U8(Bytes b, std::uint64_t at)
{
    return static_cast<unsigned char>(b[at]);
}

inline std::uint32_t Le16(Bytes b, std::uint64_t at)
{
    return U8(b, at) | U8(b, at + 1) << 8;
}

inline std::uint32_t Le32(Bytes b, std::uint64_t at)
{
    return Le16(b, at) | Le16(b, at + 2) << 16;
}

inline std::uint32_t Be16(Bytes b, std::uint64_t at)
{
    return U8(b, at) << 8 | U8(b, at + 1);
}

inline std::uint32_t Be32(Bytes b, std::uint64_t at)
{
    return Be16(b, at) << 16 | Be16(b, at + 2);
}

inline bool StartsWith(Bytes b, std::uint64_t at, Bytes text)
{
    return Has(b, at, text.size()) && b.compare(at, text.size(), text) == 0;
}

inline DeclaredSize OneFrame(std::uint64_t width, std::uint64_t height)
{
    DeclaredSize size;
    size.width = width;
    size.height = height;
    size.frames = 1;
    size.pixels = width * height;
    return size;
}

// Whether a picture of this size can be made at all: wxImage::Create takes
// int sizes and refuses those below one.
inline bool Creatable(std::int64_t width, std::int64_t height)
{
    return width > 0 && height > 0 && width <= INT_MAX && height <= INT_MAX;
}

// A size that the decoder goes on to fill a picture of, after it failed to
// make it.
inline DeclaredSize NoPicture(std::int64_t width, std::int64_t height)
{
    DeclaredSize size;
    size.fault = "it declares a picture of " + std::to_string(width) + " x " +
                 std::to_string(height) + " pixels";
    return size;
}

// The size of the larger of two readings, by pixels.
inline std::optional<DeclaredSize> Larger(const std::optional<DeclaredSize>& a,
                                          const std::optional<DeclaredSize>& b)
{
    if (!a)
        return b;
    if (!b)
        return a;
    return a->pixels >= b->pixels ? a : b;
}

// --- sizes written as text ---

inline bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// An unsigned number as strtoul reads it (a sign, digits; too large gives
// its largest value), kept to 32 bits as the decoders keep it. Reading
// starts at at, which is left after the digits.
inline std::optional<std::uint32_t> ReadUnsigned(Bytes b, std::uint64_t& at)
{
    bool negative = false;
    if (at < b.size() && (b[at] == '+' || b[at] == '-'))
        negative = b[at++] == '-';
    std::uint64_t value = 0;
    bool overflow = false;
    const std::uint64_t first = at;
    for (; at < b.size() && b[at] >= '0' && b[at] <= '9'; ++at)
    {
        const unsigned digit = b[at] - '0';
        if (value > (UINT64_MAX - digit) / 10)
            overflow = true;
        value = value * 10 + digit;
    }
    if (at == first)
        return {};
    if (overflow)
        return 0xFFFFFFFFu;
    return static_cast<std::uint32_t>(negative ? 0 - value : value);
}
}
