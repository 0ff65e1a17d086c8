// Finding the icon that an ANI picture shows, by the RIFF file's own chunks.
// The view shows an animated cursor still, as its first step's icon, which
// AniImageHandler hands to the ICO decoder on its own: the toolkit's ANI
// decoder, of wxWidgets 3.2.2, never reads an author's bytes. That decoder
// reads each icon with the ICO decoder from where the chunk starts and goes
// on from wherever that decoder stopped, so its count of frames differs
// from the chunks', and it looks the first step's frame up unchecked.

#include "pictures/guards/GuardBytes.h"
#include "pictures/guards/Guards.h"

#include <vector>

namespace PictureGuards
{
namespace
{
// Where the icons of the picture start, and the frame its first step shows.
struct AniChunks
{
    std::vector<std::uint64_t> icons;
    std::uint64_t firstStepFrame = 0;
};

// A RIFF file of chunks, its own type ("ACON") first; a "LIST" chunk holds
// chunks after its type. Every "icon" chunk is a frame, and the first step
// shows the frame that the first number of a "seq " chunk names (the last
// such chunk counts), else the first.
std::optional<AniChunks> ReadAniChunks(Bytes b)
{
    if (!StartsWith(b, 0, "RIFF"))
        return {};
    AniChunks chunks;
    std::uint64_t at = 12;
    while (Has(b, at, 8))
    {
        const Bytes id = b.substr(at, 4);
        std::uint64_t length = Le32(b, at + 4);
        length += length % 2;
        at += 8;
        if (id == "RIFF" || id == "LIST")
            at += 4;
        else
        {
            if (id == "seq " && Has(b, at, 4))
                chunks.firstStepFrame = Le32(b, at);
            else if (id == "icon")
                chunks.icons.push_back(at);
            at += length;
        }
    }
    return chunks;
}
}

std::optional<std::uint64_t> AniFirstStepIcon(Bytes b)
{
    const std::optional<AniChunks> chunks = ReadAniChunks(b);
    if (!chunks || chunks->firstStepFrame >= chunks->icons.size())
        return {};
    return chunks->icons[chunks->firstStepFrame];
}

std::optional<DeclaredSize> ReadAni(Bytes b)
{
    const std::optional<AniChunks> chunks = ReadAniChunks(b);
    if (!chunks)
        return {};
    if (chunks->firstStepFrame >= chunks->icons.size())
    {
        DeclaredSize none;
        none.fault = chunks->icons.empty() ? "it holds no icon to show"
                                           : "its first step shows a frame that it doesn't hold";
        return none;
    }
    return ReadIconsAt(b, chunks->icons[chunks->firstStepFrame]);
}
}
