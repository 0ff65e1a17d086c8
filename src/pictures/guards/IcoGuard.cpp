// Reading the header of an ICO or CUR picture as the toolkit's decoder does.
// It models the faults of the toolkit's ICO and CUR decoder of wxWidgets 3.2.2
// (src/common/imagbmp.cpp), as Debian 12 ships it and the Windows program is
// built from Debian's source; PictureGuardsTest fails on another version, so
// that this is looked at again.

#include "pictures/guards/GuardBytes.h"
#include "pictures/guards/Guards.h"

namespace PictureGuards
{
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
}
