// The pictures that the Windows program carries: the executable's own
// resources, compiled from the resource script that the build writes.

#include "platform/Platform.h"

#include <wx/msw/wrapwin.h>
#include <wx/utils.h>

wxBitmap Platform::ResourceBitmap(const wxString& name)
{
    // The toolkit logs a missing name itself and masks light grey.
    return wxBitmap(name, wxBITMAP_TYPE_BMP_RESOURCE);
}

wxIconBundle Platform::ResourceIcons(const wxString& name)
{
    // The toolkit's bundle logs an error for a group that isn't there; a
    // missing icon is no error here, so look for the group first.
    const void* group = nullptr;
    size_t size = 0;
    if (!wxLoadUserResource(&group, &size, name, RT_GROUP_ICON))
        return wxIconBundle();
    return wxIconBundle(name, nullptr);
}
