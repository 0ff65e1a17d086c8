// The Windows side of the platform: the system's code page and file names
// as UTF-16.

#include "platform/Platform.h"

#include <wx/intl.h>

wxString Platform::SystemEncodingName()
{
    return wxLocale::GetSystemEncodingName();
}

unsigned Platform::ThreadsForOneTask()
{
    return 1;
}

wxString Platform::ShownPath(const std::filesystem::path& path, bool& isUtf8)
{
    // Windows keeps names in UTF-16, which always converts.
    isUtf8 = true;
    return wxString(path.wstring());
}
