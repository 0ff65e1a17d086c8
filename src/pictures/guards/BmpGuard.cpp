// Reading the header of a BMP picture as the toolkit's decoder does.
// It models the faults of the toolkit's BMP decoder of wxWidgets 3.2.2
// (src/common/imagbmp.cpp), as Debian 12 ships it and the Windows program is
// built from Debian's source; PictureGuardsTest fails on another version, so
// that this is looked at again.

#include "pictures/guards/GuardBytes.h"
#include "pictures/guards/Guards.h"

namespace PictureGuards
{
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
    std::int32_t colours = 0;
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
        colours = static_cast<std::int32_t>(Le32(b, at + 32));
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
    DeclaredSize size = OneFrame(width, height);
    // The decoder keeps four places for each colour of the table and looks
    // every 4- or 8-bit pixel up there unchecked: a table of fewer colours
    // than a fourth of what such a pixel can name is read past its end.
    if ((depth == 4 || depth == 8) && colours > 0 && 4 * colours <= (1 << depth) - 1)
        size.fault = "its colour table holds " + std::to_string(colours) +
                     " colours, fewer than its pixels can name";
    return size;
}

std::optional<DeclaredSize> ReadBmp(Bytes b)
{
    return ReadDib(b, 14, false);
}
}
