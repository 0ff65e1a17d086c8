// The bound on the pixels of a picture: a picture whose headers declare more
// is not decoded at all, so that a small entry can't make the view allocate
// gigabytes for its decoded copy and the copies it draws from.
#pragma once

#include "pictures/PictureHeaders.h"

#include <wx/string.h>

#include <cstdint>
#include <optional>
#include <string_view>

class PictureSizeLimit
{
public:
    // The view keeps a decoded picture as a wxImage (3 or 4 bytes a pixel)
    // and draws it from a bitmap (4 more), and decoders hold buffers of their
    // own while they work; at this limit that stays well under 512 MiB.
    static constexpr unsigned maxMegapixels = 32;
    static constexpr std::uint64_t maxPixels = std::uint64_t(maxMegapixels) * 1000 * 1000;

    // Whether bytes may be handed to the view, where it may decode them as a
    // picture; when not, logs why, naming location and the declared size, or
    // what in the headers the decoder is known to crash or hang on.
    static bool Allows(std::string_view bytes, const wxString& location);

    // The largest size declared to any of the registered decoders that would
    // take these bytes, tried in the order in which the toolkit tries them,
    // or the first reading with a fault. Nothing when none of them takes the
    // bytes or can tell their size.
    static std::optional<PictureHeaders::DeclaredSize> Declared(std::string_view bytes);
};
