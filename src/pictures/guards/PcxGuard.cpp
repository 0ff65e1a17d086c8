// Reading the header of a PCX picture as the toolkit's decoder does.
// It models the faults of the toolkit's PCX decoder of wxWidgets 3.2.2
// (src/common/imagpcx.cpp), as Debian 12 ships it and the Windows program is
// built from Debian's source; PictureGuardsTest fails on another version, so
// that this is looked at again.

#include "pictures/guards/GuardBytes.h"
#include "pictures/guards/Guards.h"

namespace PictureGuards
{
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
}
