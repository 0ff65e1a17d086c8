// Reading the pixel size that a picture declares in its headers, for each
// format that the registered decoders read, without decoding the picture.
#pragma once

#include <wx/gdicmn.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace PictureHeaders
{
// What a picture's headers say the decoder will make of it.
struct DeclaredSize
{
    std::uint64_t width = 0; // of the largest frame
    std::uint64_t height = 0;
    std::uint64_t frames = 0; // that the decoder keeps at once
    std::uint64_t pixels = 0; // in all those frames together
    // What in the headers the decoder is known to crash or hang on, as the
    // end of a sentence ("its ... steps, more than ..."); empty for none.
    std::string fault;
};

// The size declared by the picture in bytes, read as the decoder of the given
// type reads its headers, or nothing when that decoder would refuse the
// headers before it allocates anything (or they are too short to tell).
// Readers of pictures with several frames stop counting once pixels passes
// enough. Time is linear in bytes at most, and memory fixed, whatever the
// headers declare.
std::optional<DeclaredSize> Read(wxBitmapType type, std::string_view bytes, std::uint64_t enough);

// Whether the toolkit's PNM decoder would take bytes: comment lines, then
// P2, P3, P5 or P6. Its own test skips the comment lines recursively, one
// call deep for each, so it is not run on arbitrary entries: it would
// overflow the stack on many comment lines, so such bytes are taken too, to
// be refused.
bool PnmDecoderTakes(std::string_view bytes);
}
