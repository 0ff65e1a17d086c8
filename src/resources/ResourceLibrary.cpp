// Looks the named pictures up where the platform keeps what the program
// carries: the executable's resources on Windows, the table that the build
// embeds elsewhere.

#include "resources/ResourceLibrary.h"

#include "platform/Platform.h"

wxBitmap ResourceLibrary::GetBitmap(const wxString& name)
{
    return Platform::ResourceBitmap(name);
}

wxIconBundle ResourceLibrary::GetIcons(const wxString& name)
{
    return Platform::ResourceIcons(name);
}
