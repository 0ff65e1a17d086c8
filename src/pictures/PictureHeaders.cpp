// Each reader follows its decoder's own reading of the headers: what the
// decoder checks before it allocates the picture, the reader checks too, so
// that bytes the decoder would give up on early (a text page that happens to
// begin with "BM", say) declare nothing. Everything else the decoder would go
// on to allocate is counted, also where the headers are odd: a width written
// as a 64-bit number, frames past a broken one, an icon's embedded PNG.

#include "pictures/PictureHeaders.h"

#include "pictures/SvgImageHandler.h"
#include "pictures/XpmImageHandler.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <vector>

namespace PictureHeaders
{
namespace
{
using Bytes = std::string_view;

// Bounds past which a decoder of the toolkit is known to fail badly. The
// ANI decoder allocates a record for each step that the header declares;
// the PNM decoder skips comment lines one recursive call each (it overflowed
// the stack at 60,000 lines here); the XPM decoder measures a row's length
// again for each of its pixels, so its time grows with the square of the
// rows' length.
constexpr std::uint64_t maxAnimationSteps = 65536;
constexpr std::uint64_t maxPnmCommentLines = 1000;
constexpr std::uint64_t maxXpmRowBytesMeasured = std::uint64_t(1) << 37;

bool Has(Bytes b, std::uint64_t at, std::uint64_t count)
{
    return at <= b.size() && count <= b.size() - at;
}

std::uint32_t U8(Bytes b, std::uint64_t at)
{
    return static_cast<unsigned char>(b[at]);
}

std::uint32_t Le16(Bytes b, std::uint64_t at)
{
    return U8(b, at) | U8(b, at + 1) << 8;
}

std::uint32_t Le32(Bytes b, std::uint64_t at)
{
    return Le16(b, at) | Le16(b, at + 2) << 16;
}

std::uint32_t Be16(Bytes b, std::uint64_t at)
{
    return U8(b, at) << 8 | U8(b, at + 1);
}

std::uint32_t Be32(Bytes b, std::uint64_t at)
{
    return Be16(b, at) << 16 | Be16(b, at + 2);
}

bool StartsWith(Bytes b, std::uint64_t at, Bytes text)
{
    return Has(b, at, text.size()) && b.compare(at, text.size(), text) == 0;
}

DeclaredSize OneFrame(std::uint64_t width, std::uint64_t height)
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
bool Creatable(std::int64_t width, std::int64_t height)
{
    return width > 0 && height > 0 && width <= INT_MAX && height <= INT_MAX;
}

// A size that the decoder goes on to fill a picture of, after it failed to
// make it.
DeclaredSize NoPicture(std::int64_t width, std::int64_t height)
{
    DeclaredSize size;
    size.fault = "it declares a picture of " + std::to_string(width) + " x " +
                 std::to_string(height) + " pixels";
    return size;
}

// The size of the larger of two readings, by pixels.
std::optional<DeclaredSize> Larger(const std::optional<DeclaredSize>& a,
                                   const std::optional<DeclaredSize>& b)
{
    if (!a)
        return b;
    if (!b)
        return a;
    return a->pixels >= b->pixels ? a : b;
}

// --- BMP, and the bitmaps inside icons and cursors ---

// A device-independent bitmap's header at at. In icons the height counts
// the mask too, so the picture is half as high.
std::optional<DeclaredSize> ReadDib(Bytes b, std::uint64_t at, bool inIcon)
{
    if (!Has(b, at, 4))
        return {};
    const std::uint32_t headerSize = Le32(b, at);
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::uint32_t depth = 0;
    if (headerSize == 12)
    {
        if (!Has(b, at, 12))
            return {};
        width = static_cast<std::int16_t>(Le16(b, at + 4));
        height = static_cast<std::int16_t>(Le16(b, at + 6));
        depth = Le16(b, at + 10);
    }
    else
    {
        if (!Has(b, at, 40))
            return {};
        width = static_cast<std::int32_t>(Le32(b, at + 4));
        height = static_cast<std::int32_t>(Le32(b, at + 8));
        depth = Le16(b, at + 14);
        const std::uint32_t compression = Le32(b, at + 16);
        const bool matches = compression == 0 || (compression == 1 && depth == 8) ||
                             (compression == 2 && depth == 4) ||
                             (compression == 3 && (depth == 16 || depth == 32));
        const auto colours = static_cast<std::int32_t>(Le32(b, at + 32));
        if (!matches || colours < 0 || colours > 256)
            return {};
    }
    if (depth != 1 && depth != 4 && depth != 8 && depth != 16 && depth != 24 && depth != 32)
        return {};
    if (inIcon)
        height /= 2;
    // The decoder refuses these before it allocates; a negative height
    // stands for a picture stored top row first.
    if (width > 32767 || height > 32767)
        return {};
    height = height < 0 ? -height : height;
    if (!Creatable(width, height))
        return NoPicture(width, height);
    return OneFrame(width, height);
}

std::optional<DeclaredSize> ReadBmp(Bytes b)
{
    return ReadDib(b, 14, false);
}

// --- PNG, also inside icons ---

std::optional<DeclaredSize> ReadPngAt(Bytes b, std::uint64_t at)
{
    if (!StartsWith(b, at, "\x89PNG\r\n\x1a\n") || !Has(b, at, 24) ||
        !StartsWith(b, at + 12, "IHDR"))
        return {};
    const std::uint32_t width = Be32(b, at + 16);
    const std::uint32_t height = Be32(b, at + 20);
    if (!Creatable(width, height))
        return {};
    return OneFrame(width, height);
}

// --- ICO and CUR ---

// An icon directory at base; entries' offsets count from base. The decoder
// picks one entry by the sizes the directory claims, but decodes it at the
// size its own header gives, so every entry's header is read and the largest
// counts; what the decoder fails on counts only in the entry it picks.
std::optional<DeclaredSize> ReadIconsAt(Bytes b, std::uint64_t base)
{
    if (!Has(b, base, 6))
        return {};
    const std::uint32_t count = Le16(b, base + 4);
    if (count == 0 || !Has(b, base + 6, 16 * std::uint64_t(count)))
        return {};
    std::optional<DeclaredSize> largest;
    std::optional<DeclaredSize> picked;
    std::uint32_t widest = 0;
    std::uint32_t mostColours = 0;
    for (std::uint32_t i = 0; i < count; ++i)
    {
        const std::uint64_t entry = base + 6 + 16 * std::uint64_t(i);
        const std::uint64_t image = base + Le32(b, entry + 12);
        const std::optional<DeclaredSize> size = StartsWith(b, image, "\x89PNG\r\n\x1a\n")
                                                     ? ReadPngAt(b, image)
                                                     : ReadDib(b, image, true);
        if (size && size->fault.empty())
            largest = Larger(largest, size);
        // The decoder's choice: the widest entry (0 for 256), and of those the
        // one with the most colours (0 for more than 255), the last of equals.
        const std::uint32_t width = U8(b, entry) == 0 ? 256 : U8(b, entry);
        const std::uint32_t colours = U8(b, entry + 2) == 0 ? 255 : U8(b, entry + 2);
        if (width >= widest && colours >= mostColours)
        {
            widest = width;
            mostColours = colours;
            picked = size;
        }
    }
    if (picked && !picked->fault.empty())
        return picked;
    return largest;
}

// --- ANI ---

// A RIFF file of chunks; every "icon" chunk is an icon, and the decoder
// keeps all of them as frames. The picture shown is the first step's frame:
// the first of a "seq " chunk (the last such chunk counts), else the first
// frame when there are as many frames as steps.
std::optional<DeclaredSize> ReadAni(Bytes b, std::uint64_t enough)
{
    if (!StartsWith(b, 0, "RIFF"))
        return {};
    DeclaredSize all;
    std::uint64_t steps = 0;
    std::optional<std::uint32_t> firstStepFrame;
    std::uint64_t at = 4;
    Bytes chunk = b.substr(0, 4);
    while (Has(b, at, 4) && all.pixels <= enough)
    {
        // Padded to an even length in 32 bits, as the decoder does: the
        // largest length becomes none.
        std::uint32_t length = Le32(b, at);
        length += length % 2;
        at += 4;
        if (chunk == "RIFF" || chunk == "LIST")
        {
            at += 4; // the list's type; its chunks follow
        }
        else if (chunk == "anih")
        {
            if (length != 36 || steps > 0)
                break;
            // The decoder takes what there is of a header cut short and
            // reads the rest from memory it never wrote.
            if (!Has(b, at, 36))
            {
                all.fault = "its animation header is cut short";
                return all;
            }
            // The decoder makes a record for each step at once, and room
            // for each frame.
            const std::uint64_t frames = Le32(b, at + 4);
            steps = Le32(b, at + 8);
            if (steps == 0)
                break;
            if (steps > maxAnimationSteps || frames > maxAnimationSteps)
            {
                all.fault = "its animation header declares " +
                            std::to_string(std::max(steps, frames)) + " " +
                            (steps >= frames ? "steps" : "frames") +
                            ", more than the decoder can take";
                return all;
            }
            at += 36;
        }
        else if (chunk == "rate" || chunk == "seq ")
        {
            if (steps == 0)
                break;
            if (chunk == "seq " && Has(b, at, 4))
                firstStepFrame = Le32(b, at);
            at += 4 * steps;
        }
        else if (chunk == "icon")
        {
            const std::optional<DeclaredSize> icon = ReadIconsAt(b, at);
            if (!icon)
                break;
            if (!icon->fault.empty())
            {
                all.fault = icon->fault;
                return all;
            }
            all.frames += 1;
            all.pixels += icon->pixels;
            all.width = std::max(all.width, icon->width);
            all.height = std::max(all.height, icon->height);
            at += length;
        }
        else
        {
            at += length;
        }
        if (!Has(b, at, 4))
            break;
        chunk = b.substr(at, 4);
        at += 4;
    }
    if (all.frames == 0 && steps == 0)
        return {};
    // The decoder looks the first step's frame up without checking it.
    if (!firstStepFrame && steps == all.frames)
        firstStepFrame = 0;
    if (all.pixels <= enough && (!firstStepFrame || *firstStepFrame >= all.frames))
    {
        all.fault = "its first step shows a frame that it doesn't hold";
        return all;
    }
    if (all.frames == 0)
        return {};
    return all;
}

// --- JPEG ---

// The frame header (SOF) that libjpeg reads, found by walking the segments
// as it does: bytes between segments are skipped up to the next marker.
std::optional<DeclaredSize> ReadJpeg(Bytes b)
{
    std::uint64_t at = 2; // after SOI
    for (;;)
    {
        // The next marker: an 0xFF not followed by 0 (a stuffed byte), after
        // any fill bytes.
        std::uint32_t marker = 0;
        while (marker == 0)
        {
            while (at < b.size() && U8(b, at) != 0xFF)
                ++at;
            while (at < b.size() && U8(b, at) == 0xFF)
                ++at;
            if (at >= b.size())
                return {};
            marker = U8(b, at++);
        }
        switch (marker)
        {
        case 0xC0: // the frame types that libjpeg decodes
        case 0xC1:
        case 0xC2:
        case 0xC9:
        case 0xCA:
        {
            if (!Has(b, at, 7))
                return {};
            const std::uint32_t height = Be16(b, at + 3);
            const std::uint32_t width = Be16(b, at + 5);
            if (!Creatable(width, height))
                return {};
            return OneFrame(width, height);
        }
        case 0xC3: // the frame types that it refuses
        case 0xC5:
        case 0xC6:
        case 0xC7:
        case 0xC8:
        case 0xCB:
        case 0xCD:
        case 0xCE:
        case 0xCF:
        case 0xD8: // a second SOI
        case 0xD9: // EOI or SOS before any frame
        case 0xDA:
            return {};
        case 0x01: // markers without a length
        case 0xD0:
        case 0xD1:
        case 0xD2:
        case 0xD3:
        case 0xD4:
        case 0xD5:
        case 0xD6:
        case 0xD7:
            break;
        default:
            if (!Has(b, at, 2))
                return {};
            at += std::max<std::uint32_t>(Be16(b, at), 2);
            break;
        }
    }
}

// --- GIF ---

// Follows the toolkit's GIF decoder through its stream. It decodes every
// frame of an animation and keeps them all, and it stops reading a frame's
// compressed data where the picture is complete, not where the data ends:
// what follows is read as blocks again. So the compressed data is decoded
// here too, counting the pixels it would write instead of writing them.
class GifWalk
{
public:
    explicit GifWalk(Bytes b) : m_b(b) {}

    std::optional<DeclaredSize> Read(std::uint64_t enough);

private:
    // One byte as the stream's GetC gives it: -1 at the end.
    int GetC() { return m_at < m_b.size() ? static_cast<int>(U8(m_b, m_at++)) : -1; }

    int NextCode(int bits, int endCode);
    // false when the decoder would give up on the file
    bool DecodeFrame(std::uint64_t width, std::uint64_t height, bool interlaced, int rootBits);

    Bytes m_b;
    std::uint64_t m_at = 0;

    // The state of the code reader, as in the decoder.
    std::uint32_t m_lastByte = 0;
    int m_restBits = 0;
    std::uint64_t m_restBytes = 0;
    std::uint64_t m_blockAt = 0;
    bool m_cutShort = false; // the data ended where a block length should be
};

int GifWalk::NextCode(int bits, int endCode)
{
    int code = (m_lastByte >> (8 - m_restBits)) & ((1 << bits) - 1);
    while (bits > m_restBits)
    {
        if (m_restBytes == 0)
        {
            const int length = GetC();
            // At the end the decoder reads a block length of 0xFFFFFFFF, and
            // clears that many bytes of memory from its block buffer of 256.
            if (length < 0)
            {
                m_cutShort = true;
                return endCode;
            }
            m_restBytes = static_cast<std::uint64_t>(length);
            if (m_restBytes == 0)
            {
                code = endCode;
                break;
            }
            if (!Has(m_b, m_at, m_restBytes))
            {
                m_at = m_b.size();
                return endCode;
            }
            m_blockAt = m_at;
            m_at += m_restBytes;
        }
        m_lastByte = U8(m_b, m_blockAt++);
        code += (m_lastByte & ((1 << (bits - m_restBits)) - 1)) << m_restBits;
        --m_restBytes;
        m_restBits += 8;
    }
    m_restBits -= bits;
    return code;
}

bool GifWalk::DecodeFrame(std::uint64_t width, std::uint64_t height, bool interlaced, int rootBits)
{
    constexpr int tableSize = 4096 + 1;
    std::vector<int> prefix(tableSize, 0);
    const int clearCode = 1 << rootBits;
    const int endCode = clearCode + 1;
    int bits = rootBits + 1;
    int nextFree = clearCode + 2;
    int maxCode = (1 << bits) - 1;
    int lastCode = -1;
    int written = nextFree; // the entries below have been written
    int pass = 1;
    std::uint64_t x = 0;
    std::uint64_t y = 0;
    m_lastByte = 0;
    m_restBits = 0;
    m_restBytes = 0;

    int code = 0;
    do
    {
        const int readCode = code = NextCode(bits, endCode);
        if (m_cutShort)
            return false;
        if (code == endCode)
            break;
        if (code == clearCode)
        {
            bits = rootBits + 1;
            nextFree = clearCode + 2;
            maxCode = (1 << bits) - 1;
            lastCode = -1;
            continue;
        }
        // The length of the code's string, as the decoder's stack holds it.
        int length = 0;
        if (code >= nextFree)
        {
            code = lastCode;
            ++length;
        }
        while (code > clearCode)
        {
            // A code just after a clear code may name an entry that the
            // table has never held; the decoder then follows whatever its
            // memory holds there, and reads and writes past its tables.
            if (code >= written)
                return false;
            ++length;
            code = prefix[code];
            if (length >= tableSize)
                return false;
        }
        if (lastCode != -1)
        {
            if (nextFree > maxCode)
                return false;
            prefix[nextFree] = lastCode;
            ++nextFree;
            written = std::max(written, nextFree);
            if (nextFree > maxCode && bits < 12)
            {
                ++bits;
                maxCode = (1 << bits) - 1;
            }
        }
        // Its pixels, one by one; the frame is complete when its rows are.
        for (int i = 0; i <= length && code != endCode; ++i)
        {
            if (++x < width)
                continue;
            x = 0;
            if (!interlaced)
            {
                if (++y >= height)
                    code = endCode;
                continue;
            }
            y += pass == 1 || pass == 2 ? 8 : pass == 3 ? 4 : 2;
            while (y >= height && code != endCode)
            {
                switch (++pass)
                {
                case 2:
                    y = 4;
                    break;
                case 3:
                    y = 2;
                    break;
                case 4:
                    y = 1;
                    break;
                default:
                    code = endCode;
                    break;
                }
            }
        }
        lastCode = readCode;
    } while (code != endCode);
    return true;
}

std::optional<DeclaredSize> GifWalk::Read(std::uint64_t enough)
{
    if (!Has(m_b, 0, 13) || !StartsWith(m_b, 0, "GIF"))
        return {};
    const bool animated = m_b.compare(3, 3, "89a") >= 0;
    std::uint64_t screenWidth = Le16(m_b, 6);
    std::uint64_t screenHeight = Le16(m_b, 8);
    if (animated && (screenWidth == 0 || screenHeight == 0))
        return {};
    const std::uint32_t screenFlags = U8(m_b, 10);
    m_at = 13;
    if (screenFlags & 0x80)
        m_at += 3 * (2u << (screenFlags & 7));
    if (m_at > m_b.size())
        return {};

    DeclaredSize all;
    for (bool done = false; !done && m_at < m_b.size() && all.pixels <= enough;)
    {
        switch (GetC())
        {
        case 0x3B: // the end
            done = true;
            break;
        case 0x21: // an extension
            switch (GetC())
            {
            case 0xF9: // graphic control: read as six bytes, whatever it says
                m_at += 6;
                done = m_at > m_b.size();
                break;
            default: // comment and others: blocks up to an empty one
                for (int length = GetC(); length != 0 && !done; length = GetC())
                {
                    m_at += length < 0 ? 0 : length;
                    done = length < 0 || m_at > m_b.size();
                }
                break;
            }
            break;
        case 0x2C: // a frame
        {
            if (!Has(m_b, m_at, 9))
                return all.frames > 0 ? std::optional<DeclaredSize>(all) : std::nullopt;
            const std::uint64_t width = Le16(m_b, m_at + 4);
            const std::uint64_t height = Le16(m_b, m_at + 6);
            const std::uint32_t flags = U8(m_b, m_at + 8);
            m_at += 9;
            if (animated)
            {
                // The first frame may widen the animation; later ones must
                // fit in it.
                if (all.frames == 0)
                {
                    screenWidth = std::max(screenWidth, width);
                    screenHeight = std::max(screenHeight, height);
                }
                else if (width == 0 || width > screenWidth || height == 0 || height > screenHeight)
                {
                    done = true;
                    break;
                }
            }
            // Allocated before its data is read, and kept until the end.
            all.frames += 1;
            all.pixels += width * height;
            all.width = std::max(all.width, width);
            all.height = std::max(all.height, height);
            if (all.pixels > enough)
                break;
            // The decoder writes a frame of no width or height past its
            // buffer, and can't make a picture of it.
            if (width == 0 || height == 0)
            {
                all.fault = "its frame " + std::to_string(all.frames) + " is " +
                            std::to_string(width) + " x " + std::to_string(height) + " pixels";
                return all;
            }
            if (flags & 0x80)
                m_at += 3 * (2u << (flags & 7));
            const int rootBits = m_at > m_b.size() ? 0 : GetC();
            // Beyond 11 bits the decoder's code table overflows, and it
            // writes past it.
            if (rootBits > 11)
            {
                all.fault = "its compressed data begins with codes of " +
                            std::to_string(rootBits + 1) +
                            " bits, more than the 12 that GIF allows";
                return all;
            }
            // Where the decoder gives up on a frame, it doesn't free the
            // memory it took for it; and it gives up on the whole picture.
            // A frame cut short before its code size it decodes with a code
            // size of -1, following its tables wherever that leads.
            if (rootBits <= 0 || !DecodeFrame(width, height, (flags & 0x40) != 0, rootBits))
            {
                all.fault = "its frame " + std::to_string(all.frames) + " is damaged";
                return all;
            }
            if (!animated)
                done = true;
            break;
        }
        default: // anything else is skipped a byte at a time
            break;
        }
    }
    if (all.frames == 0)
        return {};
    return all;
}

// --- TIFF ---

// The first directory, which is the picture that the decoder shows; a width
// or height given twice counts at its larger value.
std::optional<DeclaredSize> ReadTiff(Bytes b)
{
    if (!Has(b, 0, 8))
        return {};
    const bool little = b[0] == 'I';
    auto u16 = [&](std::uint64_t at) { return little ? Le16(b, at) : Be16(b, at); };
    auto u32 = [&](std::uint64_t at) { return little ? Le32(b, at) : Be32(b, at); };
    auto u64 = [&](std::uint64_t at) {
        const std::uint64_t low = u32(at + (little ? 0 : 4));
        const std::uint64_t high = u32(at + (little ? 4 : 0));
        return high << 32 | low;
    };
    const std::uint32_t version = u16(2);
    const bool big = version == 43;
    if (version != 42 && !(big && Has(b, 0, 16) && u16(4) == 8))
        return {};
    const std::uint64_t directory = big ? u64(8) : u32(4);
    const std::uint64_t countSize = big ? 8 : 2;
    const std::uint64_t entrySize = big ? 20 : 12;
    const std::uint64_t valueSize = big ? 8 : 4;
    if (!Has(b, directory, countSize))
        return {};
    const std::uint64_t count = big ? u64(directory) : u16(directory);

    std::uint64_t size[2] = {0, 0}; // width, height
    for (std::uint64_t i = 0; i < count; ++i)
    {
        const std::uint64_t entry = directory + countSize + i * entrySize;
        if (!Has(b, entry, entrySize))
            break;
        const std::uint32_t tag = u16(entry);
        if (tag != 256 && tag != 257)
            continue;
        const std::uint32_t type = u16(entry + 2);
        const std::uint64_t values = big ? u64(entry + 4) : u32(entry + 4);
        std::uint64_t typeSize = 0;
        switch (type)
        {
        case 1: // BYTE, SBYTE
        case 6:
            typeSize = 1;
            break;
        case 3: // SHORT, SSHORT
        case 8:
            typeSize = 2;
            break;
        case 4: // LONG, SLONG
        case 9:
            typeSize = 4;
            break;
        case 16: // LONG8, SLONG8
        case 17:
            typeSize = 8;
            break;
        default:
            continue; // libtiff refuses other types here
        }
        if (values == 0)
            continue;
        const std::uint64_t field = entry + (big ? 12 : 8);
        // A value that fits in the entry stands there, else at an offset.
        const std::uint64_t at =
            values <= valueSize / typeSize ? field : (big ? u64(field) : u32(field));
        if (!Has(b, at, typeSize))
            continue;
        std::int64_t value = 0;
        switch (type)
        {
        case 1:
            value = U8(b, at);
            break;
        case 6:
            value = static_cast<std::int8_t>(U8(b, at));
            break;
        case 3:
            value = u16(at);
            break;
        case 8:
            value = static_cast<std::int16_t>(u16(at));
            break;
        case 4:
            value = u32(at);
            break;
        case 9:
            value = static_cast<std::int32_t>(u32(at));
            break;
        default:
            value = static_cast<std::int64_t>(std::min<std::uint64_t>(u64(at), INT64_MAX));
        }
        std::uint64_t& dimension = size[tag - 256];
        if (value > 0)
            dimension = std::max<std::uint64_t>(dimension, value);
    }
    if (size[0] == 0 || size[1] == 0)
        return {};
    return OneFrame(size[0], size[1]);
}

// --- PNM and XPM: sizes written as text ---

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// An unsigned number as strtoul reads it (a sign, digits; too large gives
// its largest value), kept to 32 bits as the decoders keep it. Reading
// starts at at, which is left after the digits.
std::optional<std::uint32_t> ReadUnsigned(Bytes b, std::uint64_t& at)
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

// The header line, as the program's XPM reader gives it to the decoder.
std::optional<DeclaredSize> ReadXpm(Bytes b, std::uint64_t enough)
{
    const XpmImageHandler::Lines header = XpmImageHandler::ReadLines(b, 1);
    if (header.starts.empty())
        return {};
    const Bytes text = header.text;
    std::uint64_t at = 0;
    std::uint32_t values[4];
    for (std::uint32_t& value : values)
    {
        while (at < text.size() && IsSpace(text[at]))
            ++at;
        const std::optional<std::uint32_t> number = ReadUnsigned(text, at);
        if (!number)
            return {};
        value = *number;
    }
    // The decoder's own checks, in its own unsigned arithmetic; the second
    // is the toolkit's assertion.
    if (values[0] * values[1] * values[2] == 0)
        return {};
    if (values[3] >= 64)
    {
        DeclaredSize size;
        size.fault = "its pixels take " + std::to_string(values[3]) +
                     " characters each, more than the picture decoder can take";
        return size;
    }
    if (!Creatable(values[0], values[1]))
        return {};
    DeclaredSize size = OneFrame(values[0], values[1]);
    // For each pixel the decoder measures the length of its row again.
    const std::uint64_t rowBytes = std::uint64_t(values[0]) * values[3];
    if (size.pixels <= enough && rowBytes * size.pixels > maxXpmRowBytesMeasured)
        size.fault = "its rows are too long for the picture decoder to read in time";
    return size;
}

// --- PCX, IFF, TGA ---

std::optional<DeclaredSize> ReadPcx(Bytes b)
{
    if (!Has(b, 0, 68) || U8(b, 1) < 5)
        return {};
    const std::uint32_t planes = U8(b, 65);
    if (U8(b, 3) != 8 || (planes != 1 && planes != 3))
        return {};
    const std::uint32_t width = Le16(b, 8) - Le16(b, 4) + 1;
    const std::uint32_t height = Le16(b, 10) - Le16(b, 6) + 1;
    if (!Creatable(width, height))
        return {};
    DeclaredSize size = OneFrame(width, height);
    // The decoder reads each plane's line with the bytes the header gives,
    // then takes width pixels from it: past its buffer when the line is
    // shorter (wxWidgets 3.2.2, imagpcx.cpp).
    if (Le16(b, 66) < width)
        size.fault = "its lines hold fewer bytes than its width";
    return size;
}

// The last bitmap header (BMHD) before the body, as the decoder walks the
// chunks.
std::optional<DeclaredSize> ReadIff(Bytes b)
{
    std::optional<DeclaredSize> header;
    std::uint64_t at = 12;
    while (Has(b, at, 8))
    {
        const std::uint64_t length = (std::uint64_t(Be32(b, at + 4)) + 1) & 0xFFFFFFFEu;
        const bool truncated = !Has(b, at + 8, length);
        const Bytes id = b.substr(at, 4);
        if (id == "BMHD")
        {
            if (length < 14 || truncated)
                return {};
            const std::uint32_t width = Be16(b, at + 8);
            const std::uint32_t height = Be16(b, at + 10);
            header = OneFrame(width, height);
        }
        else if (id == "BODY")
        {
            if (!header || !Creatable(header->width, header->height))
                return {};
            return header;
        }
        else if ((id == "CMAP" && truncated) || (id == "CAMG" && (length < 4 || truncated)))
        {
            return {};
        }
        at += 8 + length;
    }
    return {};
}

std::optional<DeclaredSize> ReadTga(Bytes b)
{
    // The decoder takes what there is of a header cut short and reads the
    // rest from memory it never wrote.
    if (!Has(b, 0, 18))
    {
        DeclaredSize size;
        size.fault = "its header is cut short";
        return size;
    }
    const std::int64_t width = std::int64_t(Le16(b, 12)) - Le16(b, 8);
    const std::int64_t height = std::int64_t(Le16(b, 14)) - Le16(b, 10);
    if (!Creatable(width, height))
        return {};
    DeclaredSize size = OneFrame(width, height);
    // The decoder reads a colour map only where the header says there is
    // one, and makes room for transparency by the map's depth when there is
    // one, but looks pixels up in the map by its declared length, and writes
    // the transparency of 16 and 32-bit pixels, unchecked.
    const bool mapped = U8(b, 1) == 1;
    const bool indexed = U8(b, 2) == 1 || U8(b, 2) == 9;
    const std::uint32_t mapLength = Le16(b, 5);
    const std::uint32_t mapDepth = U8(b, 7);
    const std::uint32_t depth = U8(b, 16);
    if (indexed && !mapped && mapLength > 0)
        size.fault = "its pixels refer to a colour map that it doesn't hold";
    else if (mapped && (mapDepth == 15 || mapDepth == 24) && (depth == 16 || depth == 32))
        size.fault = "its pixels have a transparency that its colour map has no room for";
    return size;
}

std::optional<DeclaredSize> ReadSvg(Bytes b)
{
    const std::optional<wxSize> size = SvgImageHandler::IntrinsicSize(b);
    if (!size)
        return {};
    return OneFrame(size->x, size->y);
}
}

std::optional<DeclaredSize> Read(wxBitmapType type, std::string_view bytes, std::uint64_t enough)
{
    if (type == SvgImageHandler::bitmapType)
        return ReadSvg(bytes);
    switch (type)
    {
    case wxBITMAP_TYPE_BMP:
        return ReadBmp(bytes);
    case wxBITMAP_TYPE_PNG:
        return ReadPngAt(bytes, 0);
    case wxBITMAP_TYPE_JPEG:
        return ReadJpeg(bytes);
    case wxBITMAP_TYPE_GIF:
        return GifWalk(bytes).Read(enough);
    case wxBITMAP_TYPE_TIFF:
        return ReadTiff(bytes);
    case wxBITMAP_TYPE_PNM:
        return ReadPnm(bytes);
    case wxBITMAP_TYPE_PCX:
        return ReadPcx(bytes);
    case wxBITMAP_TYPE_IFF:
        return ReadIff(bytes);
    case wxBITMAP_TYPE_ICO:
    case wxBITMAP_TYPE_CUR:
        return ReadIconsAt(bytes, 0);
    case wxBITMAP_TYPE_ANI:
        return ReadAni(bytes, enough);
    case wxBITMAP_TYPE_TGA:
        return ReadTga(bytes);
    case wxBITMAP_TYPE_XPM:
        return ReadXpm(bytes, enough);
    default:
        return {};
    }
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
