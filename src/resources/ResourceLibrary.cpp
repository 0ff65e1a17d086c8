// Looks the named pictures up in the executable's resources (Windows) or in
// the table that the build embeds (elsewhere).

#include "resources/ResourceLibrary.h"

#include <wx/colour.h>
#include <wx/image.h>
#include <wx/log.h>

#ifdef __WXMSW__
#include <wx/msw/wrapwin.h>
#include <wx/utils.h>
#else
#include "resources/EmbeddedResource.h"

#include <wx/imagbmp.h>
#include <wx/mstream.h>

#include <cstdint>
#endif

namespace
{
// The colour that the Windows toolkit makes transparent in bitmap resources.
const wxColour resourceMaskColour(192, 192, 192);

#ifndef __WXMSW__
std::uint32_t Little32(const unsigned char* at)
{
    return at[0] | at[1] << 8 | at[2] << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

// The program's pictures are uncompressed 24-bit BMP files, their bottom row
// first; one is read here in a pass over its rows. The toolkit's decoder
// reads such a file through its stream three bytes at a time, which takes a
// few milliseconds for the splash picture, on the way to the first thing
// the reader sees. Any other kind of BMP file gives no image here.
wxImage ReadPlainBitmap(const unsigned char* data, std::size_t size)
{
    constexpr std::size_t headers = 14 + 40;
    if (size < headers || data[0] != 'B' || data[1] != 'M' || Little32(data + 14) < 40)
        return wxImage();
    const std::uint32_t pixelsAt = Little32(data + 10);
    const auto width = static_cast<std::int32_t>(Little32(data + 18));
    const auto height = static_cast<std::int32_t>(Little32(data + 22));
    const unsigned planes = data[26] | data[27] << 8;
    const unsigned bitsPerPixel = data[28] | data[29] << 8;
    const std::uint32_t compression = Little32(data + 30);
    if (width <= 0 || height <= 0 || width > 4096 || height > 4096 || planes != 1 ||
        bitsPerPixel != 24 || compression != 0)
        return wxImage();
    const std::size_t rowBytes = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t(3);
    if (pixelsAt < headers || pixelsAt > size || (size - pixelsAt) / rowBytes < std::size_t(height))
        return wxImage();

    wxImage image(width, height, false);
    unsigned char* out = image.GetData();
    for (std::int32_t y = 0; y < height; ++y)
    {
        const unsigned char* in = data + pixelsAt + rowBytes * (height - 1 - y);
        for (std::int32_t x = 0; x < width; ++x, in += 3, out += 3)
        {
            out[0] = in[2];
            out[1] = in[1];
            out[2] = in[0];
        }
    }
    return image;
}

const EmbeddedResource* FindResource(const wxString& name, EmbeddedResource::Kind kind)
{
    for (const EmbeddedResource* resource = g_embeddedResources; resource->name; ++resource)
        if (resource->kind == kind && name.IsSameAs(resource->name, false))
            return resource;
    return nullptr;
}
#endif
}

wxBitmap ResourceLibrary::GetBitmap(const wxString& name)
{
    wxBitmap bitmap;
#ifdef __WXMSW__
    bitmap = wxBitmap(name, wxBITMAP_TYPE_BMP_RESOURCE);
#else
    if (const EmbeddedResource* resource = FindResource(name, EmbeddedResource::Kind::Bitmap))
    {
        wxImage image = ReadPlainBitmap(resource->data, resource->size);
        if (!image.IsOk())
        {
            wxMemoryInputStream stream(resource->data, resource->size);
            image.LoadFile(stream, wxBITMAP_TYPE_BMP);
        }
        if (image.IsOk())
        {
            bitmap = wxBitmap(image);
            bitmap.SetMask(new wxMask(bitmap, resourceMaskColour));
        }
    }
    if (!bitmap.IsOk())
        wxLogError("Can't load bitmap '%s' from resources! Check .rc file.", name);
#endif
    return bitmap;
}

wxIconBundle ResourceLibrary::GetIcons(const wxString& name)
{
#ifdef __WXMSW__
    // The toolkit's bundle logs an error for a group that isn't there; a
    // missing icon is no error here, so look for the group first.
    const void* group = nullptr;
    size_t size = 0;
    if (!wxLoadUserResource(&group, &size, name, RT_GROUP_ICON))
        return wxIconBundle();
    return wxIconBundle(name, nullptr);
#else
    const EmbeddedResource* resource = FindResource(name, EmbeddedResource::Kind::Icon);
    if (!resource)
        return wxIconBundle();
    // Resources don't depend on which image decoders the program registered.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_ICO))
        wxImage::AddHandler(new wxICOHandler);
    wxMemoryInputStream stream(resource->data, resource->size);
    return wxIconBundle(stream, wxBITMAP_TYPE_ICO);
#endif
}
