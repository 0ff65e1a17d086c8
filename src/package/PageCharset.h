// The character set in which the HTML view reads a page of the document
// package: the page's own declaration when it has a usable one, otherwise the
// system's default encoding, and Windows-1252 for a page that isn't valid in
// that encoding.
#pragma once

#include <wx/string.h>

#include <string>

class PageCharset
{
public:
    // systemEncoding is the name of the system's default encoding as the C
    // library gives it for the user's locale: "UTF-8", "ISO-8859-2", or
    // "ANSI_X3.4-1968" in the C and POSIX locales.
    explicit PageCharset(const wxString& systemEncoding);

    // The system's default encoding, from the locale that the environment
    // names (whatever locale the process itself runs in).
    static wxString SystemEncoding();

    // Returns the name of the character set in which the view is to read the
    // page, or an empty string when the page's own declaration (a META element
    // before BODY) names one that the toolkit can read these bytes in: then the
    // view reads the page as it declares. A page that falls back to
    // Windows-1252 is re-encoded here as UTF-8 and "UTF-8" is returned, since
    // the system's converters reject the whole page when it holds one of the
    // five byte values that Windows-1252 leaves undefined.
    wxString Choose(std::string& page) const;

private:
    enum class Kind
    {
        Utf8,     // UTF-8 pages as UTF-8, other pages as Windows-1252
        Ascii,    // the C and POSIX locales: Windows-1252
        EightBit, // the locale's own encoding, else Windows-1252
    };

    wxString m_systemEncoding;
    Kind m_kind;
};
