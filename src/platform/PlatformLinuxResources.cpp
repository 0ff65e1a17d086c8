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

#include <gdk-pixbuf/gdk-pixbuf.h>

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

// The pictures are decoded by GdkPixbuf, as the toolkit decodes picture files
// on GTK: it reads a BMP file in one pass over its rows, where the toolkit's
// own decoder reads its stream three bytes at a time, a few milliseconds for
// the splash picture on the way to the first thing the reader sees.
wxBitmap DecodeBitmap(const EmbeddedResource& resource)
{
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type("bmp", nullptr);
    if (!loader)
        return wxBitmap();
    const bool written = gdk_pixbuf_loader_write(loader, resource.data, resource.size, nullptr);
    const bool closed = gdk_pixbuf_loader_close(loader, nullptr);
    GdkPixbuf* pixbuf = written && closed ? gdk_pixbuf_loader_get_pixbuf(loader) : nullptr;
    if (pixbuf)
        g_object_ref(pixbuf);
    g_object_unref(loader);
    // The bitmap takes the pixbuf over.
    return wxBitmap(pixbuf);
}
}

wxBitmap Platform::ResourceBitmap(const wxString& name)
{
    wxBitmap bitmap;
    if (const EmbeddedResource* resource = FindResource(name, EmbeddedResource::Kind::Bitmap))
    {
        bitmap = DecodeBitmap(*resource);
        if (bitmap.IsOk())
            bitmap.SetMask(new wxMask(bitmap, resourceMaskColour));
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
