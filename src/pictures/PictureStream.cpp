// Reading a picture's bytes whole.

#include "pictures/PictureStream.h"

// Gathers the stream chunk by chunk until a read gives nothing.
std::string PictureStream::ReadAll(wxInputStream& stream)
{
    std::string bytes;
    char chunk[64 * 1024];
    // At exactly maxBytes it reads once more, so only an oversized stream exceeds the bound.
    while (bytes.size() <= maxBytes && stream.Read(chunk, sizeof chunk).LastRead() > 0)
        bytes.append(chunk, stream.LastRead());
    return bytes;
}
