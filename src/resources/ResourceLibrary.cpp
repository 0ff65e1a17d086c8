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
#endif

namespace
{
// The colour that the Windows toolkit makes transparent in bitmap resources.
const wxColour resourceMaskColour(192, 192, 192);

#ifndef __WXMSW__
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
