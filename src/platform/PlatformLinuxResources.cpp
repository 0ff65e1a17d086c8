// The pictures that the Linux program carries: the table of embedded files
// that the build generates from the program's list of pictures. A file of its
// own, so that programs that show no pictures of their own (the tools) don't
// link the table.

#include "platform/EmbeddedResource.h"
#include "platform/Platform.h"

#include <wx/colour.h>
#include <wx/imagbmp.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

namespace
{
// The colour that the Windows toolkit makes transparent in bitmap resources.
const wxColour resourceMaskColour(192, 192, 192);

const EmbeddedResource* FindResource(const wxString& name, EmbeddedResource::Kind kind)
{
    for (const EmbeddedResource* resource = g_embeddedResources; resource->name; ++resource)
        if (resource->kind == kind && name.IsSameAs(resource->name, false))
            return resource;
    return nullptr;
}
}

wxBitmap Platform::ResourceBitmap(const wxString& name)
{
    wxBitmap bitmap;
    if (const EmbeddedResource* resource = FindResource(name, EmbeddedResource::Kind::Bitmap))
    {
        wxMemoryInputStream stream(resource->data, resource->size);
        wxImage image(stream, wxBITMAP_TYPE_BMP);
        if (image.IsOk())
        {
            bitmap = wxBitmap(image);
            bitmap.SetMask(new wxMask(bitmap, resourceMaskColour));
        }
    }
    if (!bitmap.IsOk())
        wxLogError("Can't load bitmap '%s' from resources! Check .rc file.", name);
    return bitmap;
}

wxIconBundle Platform::ResourceIcons(const wxString& name)
{
    const EmbeddedResource* resource = FindResource(name, EmbeddedResource::Kind::Icon);
    if (!resource)
        return wxIconBundle();
    // Resources don't depend on which image decoders the program registered.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_ICO))
        wxImage::AddHandler(new wxICOHandler);
    wxMemoryInputStream stream(resource->data, resource->size);
    return wxIconBundle(stream, wxBITMAP_TYPE_ICO);
}
