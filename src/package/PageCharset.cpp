// Choosing and applying the character set of a page.

#include "package/PageCharset.h"

#include <wx/html/htmlpars.h>
#include <wx/intl.h>
#include <wx/strconv.h>

#include <algorithm>

namespace
{
// Whether the toolkit converts these bytes from charset without failing, as
// the view will have to.
bool Decodes(const wxString& charset, const std::string& bytes)
{
    wxCSConv conv(charset);
    return conv.IsOk() && conv.ToWChar(nullptr, 0, bytes.data(), bytes.size()) != wxCONV_FAILED;
}

// The characters of the bytes 0x80 to 0x9F in Windows-1252. The five values
// that it leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) keep the control
// character of the same number, as web browsers do, so that no byte is lost.
const char32_t windows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80)
        out += static_cast<char>(c);
    else if (c < 0x800)
    {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Whether the page could hold a declaration at all: the view's search parses
// the whole page, far slower than this look for the word it needs.
bool MentionsCharset(const std::string& page)
{
    static const std::string word = "charset=";
    return std::search(page.begin(), page.end(), word.begin(), word.end(), [](char a, char b) {
               return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b;
           }) != page.end();
}

std::string Windows1252ToUtf8(const std::string& bytes)
{
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (char byte : bytes)
    {
        const auto value = static_cast<unsigned char>(byte);
        AppendUtf8(out, value >= 0x80 && value < 0xA0 ? windows1252High[value - 0x80] : value);
    }
    return out;
}
}

PageCharset::PageCharset(const wxString& systemEncoding) : m_systemEncoding(systemEncoding)
{
    wxString name = systemEncoding.Upper();
    name.Replace("-", "");
    name.Replace("_", "");
    if (name == "UTF8")
        m_kind = Kind::Utf8;
    else if (name.empty() || name == "ANSIX3.41968" || name == "ASCII" || name == "USASCII")
        m_kind = Kind::Ascii;
    else
        m_kind = Kind::EightBit;
}

wxString PageCharset::SystemEncoding()
{
    return wxLocale::GetSystemEncodingName();
}

wxString PageCharset::Choose(std::string& page) const
{
    // The view looks for the declaration in the page read as ISO-8859-1, up
    // to BODY; this is the same search.
    if (MentionsCharset(page))
    {
        const wxString declared = wxHtmlParser::ExtractCharsetInformation(
            wxString(page.data(), wxConvISO8859_1, page.size()));
        if (!declared.empty() && Decodes(declared, page))
            return wxString();
    }

    if (m_kind == Kind::Utf8 && Decodes("UTF-8", page))
        return "UTF-8";
    if (m_kind == Kind::EightBit && Decodes(m_systemEncoding, page))
        return m_systemEncoding;

    page = Windows1252ToUtf8(page);
    return "UTF-8";
}
