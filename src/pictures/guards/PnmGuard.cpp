// Reading the header of a PNM picture as the toolkit's decoder does.
// It models the faults of the toolkit's PNM decoder of wxWidgets 3.2.2
// (src/common/imagpnm.cpp), as Debian 12 ships it and the Windows program is
// built from Debian's source; PictureGuardsTest fails on another version, so
// that this is looked at again.

#include "pictures/guards/GuardBytes.h"
#include "pictures/guards/Guards.h"

#include <algorithm>
#include <iterator>

namespace PictureGuards
{
namespace
{
// The decoder skips comment lines one recursive call each (it overflowed
// the stack at 60,000 lines here).
constexpr std::uint64_t maxPnmCommentLines = 1000;

// Past the end of the line that at is in, as the text stream ends a line:
// at "\n", "\r" or "\r\n".
std::uint64_t AfterLine(Bytes b, std::uint64_t at)
{
    while (at < b.size() && b[at] != '\n' && b[at] != '\r')
        ++at;
    if (at < b.size() && b[at++] == '\r' && at < b.size() && b[at] == '\n')
        ++at;
    return at;
}

// Past the comment lines that begin at at; counts them into lines.
std::uint64_t AfterCommentLines(Bytes b, std::uint64_t at, std::uint64_t& lines)
{
    for (; at < b.size() && b[at] == '#'; ++lines)
        at = AfterLine(b, at);
    return at;
}

bool IsPnmKind(Bytes b, std::uint64_t at)
{
    return Has(b, at, 2) && b[at] == 'P' &&
           (b[at + 1] == '2' || b[at + 1] == '3' || b[at + 1] == '5' || b[at + 1] == '6');
}

// A word as the text stream reads one: after spaces, tabs and line ends, up
// to the next of them.
std::optional<std::uint32_t> ReadWordNumber(Bytes b, std::uint64_t& at)
{
    while (at < b.size() && (b[at] == ' ' || b[at] == '\t' || b[at] == '\n' || b[at] == '\r'))
        ++at;
    const std::optional<std::uint32_t> number = ReadUnsigned(b, at);
    while (at < b.size() && !(b[at] == ' ' || b[at] == '\t' || b[at] == '\n' || b[at] == '\r'))
        ++at;
    return number ? number : std::optional<std::uint32_t>(0);
}
}

// Comment lines may stand before "P", before the width and before the
// largest value; each run is skipped a recursive call a line.
std::optional<DeclaredSize> ReadPnm(Bytes b)
{
    std::uint64_t lines[3] = {0, 0, 0};
    std::uint64_t at = AfterCommentLines(b, 0, lines[0]);
    std::optional<DeclaredSize> size;
    // The decoder's text stream ends a comment line at a NUL byte too, and
    // reads the rest as the header: what it then makes of the header nobody
    // can foretell (wxWidgets 3.2.2, imagpnm.cpp asserts on it).
    const auto nulIn = [&b](std::uint64_t from, std::uint64_t to) {
        for (std::uint64_t i = from; i < to && i < b.size(); ++i)
            if (b[i] == 0)
                return true;
        return false;
    };
    if (nulIn(0, at))
    {
        size = DeclaredSize{};
        size->fault = "its header is not plain text";
        return size;
    }
    if (IsPnmKind(b, at))
    {
        // The decoder reads the header's lines and numbers as text, whose
        // reading of bytes that aren't ASCII nobody can foretell (it may end
        // a number early, and leave the largest value at 0); comment lines
        // it skips as bytes.
        bool plain = true;
        auto read = [&](std::uint64_t from, std::uint64_t to) {
            for (std::uint64_t i = from; i < to && i < b.size(); ++i)
                plain = plain && U8(b, i) != 0 && U8(b, i) < 0x80;
        };
        // The rest of the line after the kind goes unread.
        const std::uint64_t kindLineEnd = AfterLine(b, at + 2);
        read(at + 2, kindLineEnd);
        at = AfterCommentLines(b, kindLineEnd, lines[1]);
        plain = plain && !nulIn(kindLineEnd, at);
        std::uint64_t start = at;
        const std::uint32_t width = *ReadWordNumber(b, at);
        const std::uint32_t height = *ReadWordNumber(b, at);
        read(start, at);
        const std::uint64_t commentsFrom = at < b.size() ? at + 1 : at;
        at = AfterCommentLines(b, commentsFrom, lines[2]);
        plain = plain && !nulIn(commentsFrom, at);
        start = at;
        // Read as a 16-bit number; the decoder scales every value by it.
        const std::uint32_t largest = *ReadWordNumber(b, at) & 0xFFFF;
        read(start, at);
        if (!plain)
        {
            size = DeclaredSize{};
            size->fault = "its header is not plain text";
        }
        else if (!Creatable(width, height))
            size = NoPicture(width, height);
        else
        {
            size = OneFrame(width, height);
            if (largest == 0)
                size->fault = "it declares 0 as its largest value, which the decoder divides by";
        }
    }
    const std::uint64_t most = *std::max_element(std::begin(lines), std::end(lines));
    if (most > maxPnmCommentLines)
    {
        size = size.value_or(DeclaredSize{});
        size->fault = "it holds a run of " + std::to_string(most) +
                      " comment lines, more than the picture decoder can take";
    }
    return size;
}

bool PnmDecoderTakes(std::string_view bytes)
{
    std::uint64_t lines = 0;
    const std::uint64_t at = AfterCommentLines(bytes, 0, lines);
    // A NUL byte ends a comment line early for the decoder, which may then
    // find its "P" after it.
    return IsPnmKind(bytes, at) || lines > maxPnmCommentLines ||
           bytes.substr(0, at).find('\0') != std::string_view::npos;
}
}
