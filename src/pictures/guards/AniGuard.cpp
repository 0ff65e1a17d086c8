// Reading the header of an ANI picture as the toolkit's decoder does.
// It models the faults of the toolkit's ANI decoder of wxWidgets 3.2.2
// (src/common/imagbmp.cpp, src/common/anidecod.cpp), as Debian 12 ships it and
// the Windows program is built from Debian's source; PictureGuardsTest fails
// on another version, so that this is looked at again.

#include "pictures/guards/GuardBytes.h"
#include "pictures/guards/Guards.h"

#include <algorithm>

namespace PictureGuards
{
namespace
{
// The decoder allocates a record for each step that the header declares.
constexpr std::uint64_t maxAnimationSteps = 65536;
}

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
}
