// The sizes that pictures declare in their headers. PNG, JPEG and TIFF are
// read as libpng, libjpeg and libtiff read them, GIF by giflib, SVG as our
// own decoder does; the legacy formats, whose decoders are the toolkit's
// own, by their guards (pictures/guards). Each reader follows its decoder's
// own reading of the headers: what the decoder checks before it allocates
// the picture, the reader checks too, so that bytes the decoder would give
// up on early (a text page that happens to begin with "BM", say) declare
// nothing.

#include "pictures/PictureHeaders.h"

#include "pictures/GifPicture.h"
#include "pictures/SvgImageHandler.h"
#include "pictures/guards/GuardBytes.h"
#include "pictures/guards/Guards.h"

#include <algorithm>

namespace PictureGuards
{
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

}

namespace PictureHeaders
{
namespace
{
using namespace PictureGuards;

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
        return GifPicture::Declared(bytes, enough);
    case wxBITMAP_TYPE_TIFF:
        return ReadTiff(bytes);
    case wxBITMAP_TYPE_PNM:
        return ReadPnm(bytes);
    case wxBITMAP_TYPE_PCX:
        return ReadPcx(bytes);
    case wxBITMAP_TYPE_ICO:
    case wxBITMAP_TYPE_CUR:
        return ReadIconsAt(bytes, 0);
    case wxBITMAP_TYPE_ANI:
        return ReadAni(bytes);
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
    return PictureGuards::PnmDecoderTakes(bytes);
}
}
