// Folding by utf8proc, a code point at a time, with where each folded code
// point comes from.

#include "page/FoldedText.h"

#include <algorithm>
#include <utf8proc.h>

namespace
{
// Case folding, canonical and compatibility decomposition, and the "default
// ignorable" characters dropped. Decomposing leaves a letter's accents as
// combining marks after it, which Accent() drops; utf8proc's own stripping of
// marks would drop every mark, the vowel signs of Indic scripts and the
// voicing marks of kana too, which change a word rather than accent it.
constexpr utf8proc_option_t foldingOptions = static_cast<utf8proc_option_t>(
    UTF8PROC_CASEFOLD | UTF8PROC_DECOMPOSE | UTF8PROC_COMPAT | UTF8PROC_IGNORE);
// Enough for the longest decomposition of one code point (18, U+FDFA);
// a longer one is kept as it is.
constexpr utf8proc_ssize_t longestFolding = 32;

// The combining marks that accent letters: Unicode's blocks of combining
// diacritical marks, their supplement and extensions, those for symbols and
// the combining half marks.
bool Accent(char32_t c)
{
    return (c >= 0x300 && c <= 0x36F) || (c >= 0x1AB0 && c <= 0x1AFF) ||
           (c >= 0x1DC0 && c <= 0x1DFF) || (c >= 0x20D0 && c <= 0x20FF) ||
           (c >= 0xFE20 && c <= 0xFE2F);
}

// The code point at offset, and how many wchar_t it takes.
std::pair<char32_t, std::size_t> CodePointAt(const std::wstring& text, std::size_t offset)
{
    const char32_t c = static_cast<char32_t>(text[offset]);
    if (sizeof(wchar_t) == 2 && c >= 0xD800 && c <= 0xDBFF && offset + 1 < text.size())
    {
        const char32_t low = static_cast<char32_t>(text[offset + 1]);
        if (low >= 0xDC00 && low <= 0xDFFF)
            return {0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00), 2};
    }
    return {c & 0x1FFFFF, 1};
}

// Appends the folding of c to folded; returns how many code points it added.
std::size_t AppendFolded(char32_t c, std::u32string& folded)
{
    if (c < 0x80)
    {
        folded += c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
        return 1;
    }
    utf8proc_int32_t parts[longestFolding];
    const utf8proc_ssize_t count = utf8proc_decompose_char(static_cast<utf8proc_int32_t>(c), parts,
                                                           longestFolding, foldingOptions, nullptr);
    if (count < 0 || count > longestFolding)
    {
        folded += c;
        return 1;
    }
    std::size_t added = 0;
    for (utf8proc_ssize_t i = 0; i < count; ++i)
    {
        const char32_t part = static_cast<char32_t>(parts[i]);
        if (!Accent(part))
        {
            folded += part;
            ++added;
        }
    }
    return added;
}
}

FoldedText::FoldedText(const std::wstring& text)
{
    m_folded.reserve(text.size());
    m_source.reserve(text.size() + 1);
    for (std::size_t offset = 0; offset < text.size();)
    {
        const auto [c, length] = CodePointAt(text, offset);
        m_source.insert(m_source.end(), AppendFolded(c, m_folded), offset);
        offset += length;
    }
    m_source.push_back(text.size());
}

std::u32string FoldedText::Fold(const std::wstring& text)
{
    std::u32string folded;
    for (std::size_t offset = 0; offset < text.size();)
    {
        const auto [c, length] = CodePointAt(text, offset);
        AppendFolded(c, folded);
        offset += length;
    }
    return folded;
}

bool FoldedText::MatchesAt(const std::u32string& needle, std::size_t at) const
{
    if (needle.empty() || m_folded.compare(at, needle.size(), needle) != 0)
        return false;
    const std::size_t end = at + needle.size();
    return end >= m_folded.size() || !IsMark(m_folded[end]);
}

bool FoldedText::IsMark(char32_t c)
{
    const utf8proc_category_t category = utf8proc_category(static_cast<utf8proc_int32_t>(c));
    return category == UTF8PROC_CATEGORY_MN || category == UTF8PROC_CATEGORY_MC ||
           category == UTF8PROC_CATEGORY_ME;
}

std::size_t FoldedText::Find(const std::u32string& needle, std::size_t from) const
{
    if (needle.empty())
        return std::u32string::npos;
    for (std::size_t at = m_folded.find(needle, from); at != std::u32string::npos;
         at = m_folded.find(needle, at + 1))
        if (MatchesAt(needle, at))
            return at;
    return std::u32string::npos;
}

std::pair<std::size_t, std::size_t> FoldedText::Source(std::size_t from, std::size_t to) const
{
    if (m_folded.empty())
        return {0, 0};
    from = std::min(from, m_folded.size());
    to = std::clamp(to, from, m_folded.size());
    const std::size_t start = m_source[from];
    if (to == from)
        return {start, start};
    // The end is where the next folded character's source starts: past the
    // whole of the last character, and past what folded to nothing after it.
    const std::size_t lastSource = m_source[to - 1];
    const auto next = std::upper_bound(m_source.begin() + static_cast<std::ptrdiff_t>(to - 1),
                                       m_source.end(), lastSource);
    return {start, next == m_source.end() ? m_source.back() : *next};
}

std::size_t FoldedText::FoldedOffset(std::size_t offset) const
{
    const auto at = std::lower_bound(m_source.begin(), m_source.end() - 1, offset);
    return static_cast<std::size_t>(at - m_source.begin());
}
