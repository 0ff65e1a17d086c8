// The Linux side of the platform: the locale's character set and file names
// as bytes.

#include "platform/Platform.h"

#include <wx/strconv.h>

#include <algorithm>
#include <string>
#include <thread>
#include <wctype.h>

#include <langinfo.h>
#include <locale.h>

bool Platform::HasPrimarySelection()
{
    return true;
}

unsigned Platform::ThreadsForOneTask()
{
    return std::max(1u, std::thread::hardware_concurrency());
}

namespace
{
// The C library maps the case of letters past ASCII only in a UTF-8 locale:
// a locale object of its own, as the process's may be "C".
locale_t UnicodeLocale()
{
    static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    return locale;
}

// Without that locale (a C library that lacks it), the process's locale
// maps what it can.
template <typename Map>
wxString MapEach(const wxString& text, Map map, wxString (wxString::*inProcessLocale)() const)
{
    const locale_t locale = UnicodeLocale();
    if (!locale)
        return (text.*inProcessLocale)();
    std::wstring mapped = text.ToStdWstring();
    for (wchar_t& c : mapped)
        c = static_cast<wchar_t>(map(static_cast<wint_t>(c), locale));
    return wxString(mapped);
}
}

wxString Platform::UpperCase(const wxString& text)
{
    return MapEach(text, towupper_l, &wxString::Upper);
}

wxString Platform::LowerCase(const wxString& text)
{
    return MapEach(text, towlower_l, &wxString::Lower);
}

wxString Platform::SystemEncodingName()
{
    // A locale object of its own, rather than the toolkit's look-up: that
    // sets the process's locale for a moment, under the feet of any other
    // thread that reads it.
    locale_t locale = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(0));
    if (!locale)
        return "ANSI_X3.4-1968";
    const wxString name = nl_langinfo_l(CODESET, locale);
    freelocale(locale);
    return name;
}

wxString Platform::ShownPath(const std::filesystem::path& path, bool& isUtf8)
{
    const std::string bytes = path.native();
    isUtf8 = wxConvUTF8.ToWChar(nullptr, 0, bytes.data(), bytes.size()) != wxCONV_FAILED;
    if (isUtf8)
        return wxString::FromUTF8(bytes);
    std::string shown;
    for (const char c : bytes)
    {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80)
            shown += c;
        else
            shown += wxString::Format("\\x%02X", byte).ToStdString();
    }
    return wxString::FromUTF8(shown);
}
