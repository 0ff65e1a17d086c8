// Reading the header of a TGA picture as the toolkit's decoder does.
// It models the faults of the toolkit's TGA decoder of wxWidgets 3.2.2
// (src/common/imagtga.cpp), as Debian 12 ships it and the Windows program is
// built from Debian's source; PictureGuardsTest fails on another version, so
// that this is looked at again.

#include "pictures/guards/GuardBytes.h"
#include "pictures/guards/Guards.h"

namespace PictureGuards
{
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
}
