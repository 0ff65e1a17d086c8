// Choosing the character set of a page or a text, and decoding it to UTF-8.

#include "page/PageCharset.h"

#include "page/CharsetDeclaration.h"
#include "platform/Platform.h"

#include <wx/buffer.h>
#include <wx/strconv.h>

#include <algorithm>
#include <mutex>
#include <optional>
#include <string_view>

namespace
{
std::optional<PageCharset> systemCharset;

// The characters of the bytes 0x80 to 0x9F in Windows-1252. The five values
// that it leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) keep the control
// character of the same number, as web browsers do, so that no byte is lost.
const char32_t windows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char32_t replacementCharacter = 0xFFFD;

void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80)
        out += static_cast<char>(c);
    else if (c < 0x800)
    {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    else if (c < 0x10000)
    {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool IsUtf8(const std::string& bytes)
{
    return wxConvUTF8.ToWChar(nullptr, 0, bytes.data(), bytes.size()) != wxCONV_FAILED;
}

// Decodes the bytes with the toolkit's converter for charset, in one pass;
// false when the bytes don't fit it.
bool DecodeToUtf8(const wxString& charset, const std::string& bytes, std::string& utf8)
{
    const std::unique_ptr<wxCSConv> conv = PageCharset::NewConverter(charset);
    if (!conv->IsOk())
        return false;
    // Valid UTF-8 is its own UTF-8: the same bytes as the round trip through
    // wide characters gives, at a small part of its cost.
    if ((charset.IsSameAs("utf-8", false) || charset.IsSameAs("utf8", false)) && IsUtf8(bytes))
    {
        utf8 = bytes;
        return true;
    }
    const std::size_t length = conv->ToWChar(nullptr, 0, bytes.data(), bytes.size());
    if (length == wxCONV_FAILED)
        return false;
    wxWCharBuffer wide(length);
    conv->ToWChar(wide.data(), length, bytes.data(), bytes.size());
    const wxScopedCharBuffer converted = wxConvUTF8.cWC2MB(wide.data(), length, nullptr);
    utf8.assign(converted.data(), converted.length());
    return true;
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

// UTF-16 after its byte-order mark. A surrogate without its pair, and an odd
// byte at the end, show as the replacement character.
std::string Utf16ToUtf8(const std::string& bytes, bool bigEndian)
{
    auto unitAt = [&](std::size_t i) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<char32_t>(bigEndian ? first << 8 | second : second << 8 | first);
    };
    std::string out;
    out.reserve(bytes.size() * 3 / 2);
    std::size_t i = 2;
    for (; i + 1 < bytes.size(); i += 2)
    {
        const char32_t unit = unitAt(i);
        if (unit >= 0xD800 && unit < 0xDC00 && i + 3 < bytes.size())
        {
            const char32_t low = unitAt(i + 2);
            if (low >= 0xDC00 && low < 0xE000)
            {
                AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        AppendUtf8(out, unit >= 0xD800 && unit < 0xE000 ? replacementCharacter : unit);
    }
    if (i < bytes.size())
        AppendUtf8(out, replacementCharacter);
    return out;
}

bool StartsWith(const std::string& bytes, const char* mark)
{
    return bytes.compare(0, std::char_traits<char>::length(mark), mark) == 0;
}

}

PageCharset::PageCharset(const wxString& systemEncoding) : m_systemEncoding(systemEncoding)
{
    wxString name = systemEncoding.Upper();
    name.Replace("-", "");
    name.Replace("_", "");
    const bool ascii =
        name.empty() || name == "ANSIX3.41968" || name == "ASCII" || name == "USASCII";
    // A Windows code page is the system's 8-bit encoding of the Windows
    // program, where a page in UTF-8 that doesn't say so is as common as on
    // Linux.
    const bool codePage = name.StartsWith("WINDOWS") || name.StartsWith("CP");
    m_kind = name == "UTF8" || ascii ? Kind::Utf8
             : codePage              ? Kind::Utf8OrEightBit
                                     : Kind::EightBit;
}

wxString PageCharset::SystemEncoding()
{
    return Platform::SystemEncodingName();
}

const PageCharset& PageCharset::ForSystem()
{
    if (!systemCharset)
        FindSystemEncoding();
    return *systemCharset;
}

void PageCharset::FindSystemEncoding()
{
    systemCharset.emplace(SystemEncoding());
}

std::unique_ptr<wxCSConv> PageCharset::NewConverter(const wxString& charset)
{
    static std::mutex making;
    const std::lock_guard<std::mutex> lock(making);
    return std::make_unique<wxCSConv>(charset);
}

std::string PageCharset::PageToUtf8(const std::string& page, CharsetChoice* choice) const
{
    if (StartsWith(page, "\xEF\xBB\xBF") || StartsWith(page, "\xFF\xFE") ||
        StartsWith(page, "\xFE\xFF"))
        return TextToUtf8(page, choice);

    CharsetChoice chosen;
    chosen.declarations = ReadCharsetDeclarations(page);
    std::string utf8;
    if (const CharsetDeclaration* followed = FollowedDeclaration(chosen.declarations))
        if (DecodeToUtf8(wxString::FromUTF8(followed->charset), page, utf8))
        {
            chosen.by = CharsetChoice::By::Declaration;
            chosen.charset = followed->charset;
        }
    if (chosen.by != CharsetChoice::By::Declaration)
        utf8 = UndeclaredToUtf8(page, chosen);
    if (choice)
        *choice = std::move(chosen);
    return utf8;
}

std::string PageCharset::TextToUtf8(const std::string& text, CharsetChoice* choice) const
{
    CharsetChoice chosen{CharsetChoice::By::ByteOrderMark, "", {}};
    std::string utf8;
    if (StartsWith(text, "\xFF\xFE"))
    {
        chosen.charset = "UTF-16LE";
        utf8 = Utf16ToUtf8(text, false);
    }
    else if (StartsWith(text, "\xFE\xFF"))
    {
        chosen.charset = "UTF-16BE";
        utf8 = Utf16ToUtf8(text, true);
    }
    else if (StartsWith(text, "\xEF\xBB\xBF") && IsUtf8(text.substr(3)))
    {
        chosen.charset = "UTF-8";
        utf8 = text.substr(3);
    }
    else
        utf8 = UndeclaredToUtf8(StartsWith(text, "\xEF\xBB\xBF") ? text.substr(3) : text, chosen);
    if (choice)
        *choice = std::move(chosen);
    return utf8;
}

std::string PageCharset::UndeclaredToUtf8(const std::string& bytes, CharsetChoice& choice) const
{
    choice.by = CharsetChoice::By::Undeclared;
    switch (m_kind)
    {
    case Kind::Utf8:
        if (IsUtf8(bytes))
        {
            choice.charset = "UTF-8";
            return bytes;
        }
        break;
    case Kind::Utf8OrEightBit:
        if (IsUtf8(bytes))
        {
            choice.charset = "UTF-8";
            return bytes;
        }
        [[fallthrough]];
    case Kind::EightBit:
    {
        std::string utf8;
        if (DecodeToUtf8(m_systemEncoding, bytes, utf8))
        {
            choice.charset = m_systemEncoding.utf8_string();
            return utf8;
        }
        break;
    }
    }
    choice.charset = "Windows-1252";
    return Windows1252ToUtf8(bytes);
}
