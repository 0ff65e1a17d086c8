// A GIF picture as giflib reads it: every frame decoded, with its place,
// timing, disposal and transparency, and the animation's loop count. The
// view is handed the picture as giflib writes it again, never the author's
// bytes, so that the toolkit's own GIF decoder only ever reads plain,
// well-formed GIF.
#pragma once

#include "pictures/PictureHeaders.h"

#include <wx/image.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class GifPicture
{
public:
    struct Frame
    {
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        // A colour index a pixel, row by row from the top.
        std::vector<std::uint8_t> pixels;
        // Its own colour map as RGB triples; empty where it uses the picture's.
        std::vector<std::uint8_t> colours;
        bool timed = false; // whether a graphic control block came with it
        int delay = 0;      // in hundredths of a second
        int disposal = 0;
        int transparent = -1; // the transparent colour index, or -1
    };

    // Whether bytes begin as a GIF does, for the toolkit's decoder: "GIF".
    static bool Looks(std::string_view bytes);

    // The frames' sizes as their descriptors declare them, read without
    // decoding any of their data; nothing for bytes that aren't GIF. Stops
    // counting once pixels passes enough. A frame of no width or height is
    // a fault: the toolkit's decoder writes past its buffer on one.
    static std::optional<PictureHeaders::DeclaredSize> Declared(std::string_view bytes,
                                                                std::uint64_t enough);

    // The picture decoded, with at most maxPixels in all its frames; nothing
    // when giflib refuses it or it is larger, with why in reason, as the end
    // of a sentence.
    static std::optional<GifPicture> Decode(std::string_view bytes, std::uint64_t maxPixels,
                                            std::string& reason);

    // The picture written by giflib: GIF89a, a logical screen that holds
    // every frame, a colour map for each frame that covers its pixels,
    // rows in order, the same frames, places, timing and loop count.
    std::string Encode() const;

    // One frame as an image of its own size, its transparent pixels with an
    // alpha of 0; an invalid image for a frame it doesn't have.
    wxImage FrameImage(std::size_t frame) const;

    std::size_t FrameCount() const { return m_frames.size(); }

private:
    int m_width = 0; // of the logical screen
    int m_height = 0;
    int m_background = 0;
    std::vector<std::uint8_t> m_colours; // RGB triples; may be empty
    std::optional<int> m_loops;          // 0 for ever
    std::vector<Frame> m_frames;
};
