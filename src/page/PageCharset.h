// The character set of a page or a plain-text entry of the document package,
// and its text in UTF-8, the one form in which the view is handed every page:
// the view decodes a whole page in one pass only when the page itself
// declares its character set.
#pragma once

#include "page/ViewMarkup.h"

#include <wx/strconv.h>
#include <wx/string.h>

#include <memory>
#include <string>

class PageCharset
{
public:
    // systemEncoding is the name of the system's default encoding as the C
    // library gives it for the user's locale: "UTF-8", "ISO-8859-2", or
    // "ANSI_X3.4-1968" in the C and POSIX locales.
    explicit PageCharset(const wxString& systemEncoding);

    // The system's default encoding, as the platform names it: on Linux from
    // the locale that the environment names (whatever locale the process
    // itself runs in; one that isn't installed gives the C locale's), on
    // Windows the system's code page.
    static wxString SystemEncoding();

    // The rules for the system's default encoding, as start-up found it, or
    // as found at the first use in a program that doesn't run start-up.
    static const PageCharset& ForSystem();
    // Finds the system's default encoding again; start-up does, once.
    static void FindSystemEncoding();

    // A page's text in UTF-8, without a byte-order mark. A byte-order mark
    // decides its character set; otherwise the page's own declaration (a META
    // element before BODY) does, when the toolkit can read the bytes in it;
    // otherwise it is read as a text that declares nothing. choice, when
    // given, gets the character set that it was read in.
    std::string PageToUtf8(const std::string& page, CharsetChoice* choice = nullptr) const;

    // A plain-text entry's text in UTF-8: its byte-order mark decides, or it
    // is read as a text that declares nothing.
    std::string TextToUtf8(const std::string& text, CharsetChoice* choice = nullptr) const;

    // The toolkit's converter for charset, made under a lock that every
    // thread shares: making one looks up and fills the toolkit's tables of
    // character sets, which aren't safe to use from two threads at once.
    // Using one that was made is, on its own thread.
    static std::unique_ptr<wxCSConv> NewConverter(const wxString& charset);

private:
    enum class Kind
    {
        Utf8,           // UTF-8 locales and the C and POSIX locales: UTF-8 texts as
                        // UTF-8, others as Windows-1252
        EightBit,       // the locale's own encoding, else Windows-1252
        Utf8OrEightBit, // Windows code pages: UTF-8 texts as UTF-8, others in the
                        // code page, else Windows-1252
    };

    // A text without a declaration: in the system's default encoding where
    // the bytes fit it, else in Windows-1252.
    std::string UndeclaredToUtf8(const std::string& bytes, CharsetChoice& choice) const;

    wxString m_systemEncoding;
    Kind m_kind;
};
