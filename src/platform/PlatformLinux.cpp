// The Linux side of the platform: the locale's character set and file names
// as bytes.

#include "platform/Platform.h"

#include <wx/strconv.h>

#include <algorithm>
#include <string>
#include <thread>

#include <langinfo.h>
#include <locale.h>

unsigned Platform::ThreadsForOneTask()
{
    return std::max(1u, std::thread::hardware_concurrency());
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
