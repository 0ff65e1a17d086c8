// Reading a picture's bytes whole from a stream, within the bound of one
// entry of the package.
#pragma once

#include <wx/stream.h>

#include <string>

class PictureStream
{
public:
    static constexpr std::size_t maxBytes = 64 * 1024 * 1024;

    // The bytes from where the stream stands to its end, or to past maxBytes.
    static std::string ReadAll(wxInputStream& stream);
};
