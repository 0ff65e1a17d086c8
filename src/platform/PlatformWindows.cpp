// The Windows side of the platform: the system's code page and file names
// as UTF-16.

#include "platform/Platform.h"

#include <wx/intl.h>
#include <wx/msw/wrapwin.h>

#include <string>

wxString Platform::SystemEncodingName()
{
    return wxLocale::GetSystemEncodingName();
}

bool Platform::HasPrimarySelection()
{
    return false;
}

unsigned Platform::ThreadsForOneTask()
{
    return 1;
}

namespace
{
// The system's invariant mapping, which no user's language changes.
wxString MapCase(const wxString& text, DWORD how)
{
    const std::wstring from = text.ToStdWstring();
    if (from.empty())
        return text;
    std::wstring to(from.size(), L'\0');
    const int written =
        LCMapStringEx(LOCALE_NAME_INVARIANT, how, from.data(), static_cast<int>(from.size()),
                      to.data(), static_cast<int>(to.size()), nullptr, nullptr, 0);
    return written == static_cast<int>(from.size()) ? wxString(to) : text;
}
}

wxString Platform::UpperCase(const wxString& text)
{
    return MapCase(text, LCMAP_UPPERCASE);
}

wxString Platform::LowerCase(const wxString& text)
{
    return MapCase(text, LCMAP_LOWERCASE);
}

wxString Platform::ShownPath(const std::filesystem::path& path, bool& isUtf8)
{
    // Windows keeps names in UTF-16, which always converts.
    isUtf8 = true;
    return wxString(path.wstring());
}
