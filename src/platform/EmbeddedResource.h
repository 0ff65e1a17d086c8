// One picture carried inside the executable, as the build embeds it.
#pragma once

#include <cstddef>

struct EmbeddedResource
{
    enum class Kind
    {
        Bitmap, // a .bmp file
        Icon    // a .ico file holding every image of one icon
    };

    const char* name; // in capitals, as the Windows resource compiler stores names
    Kind kind;
    const unsigned char* data;
    std::size_t size;
};

// The table that the build generates from the pictures listed for it; it ends
// with an entry whose name is null.
extern const EmbeddedResource g_embeddedResources[];
