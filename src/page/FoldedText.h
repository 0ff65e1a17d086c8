// Text as finding compares it: folded by Unicode's case folding (every
// script's capitals, "ß" as "ss", ligatures as their letters), its
// compatibility forms as their plain letters (full-width "Ａ" as "a"), the
// accents of letters dropped ("é" as "e"), and the characters that show
// nothing (a soft hyphen) left out. Each folded character knows the character
// of the text it comes from, so that a match in the folded text selects
// exactly the characters shown. The find field and the document's search
// fold alike, so that what one finds the other does.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

class FoldedText
{
public:
    FoldedText() = default;
    // The text, in UTF-16 or UTF-32 as wchar_t holds it; an unpaired
    // surrogate stays itself.
    explicit FoldedText(const std::wstring& text);

    // The folded text alone, for what is typed to find.
    static std::u32string Fold(const std::wstring& text);

    const std::u32string& Folded() const { return m_folded; }

    // The first match of needle (folded) at from or after it, or npos. A
    // match ends where a character does: not before a mark that changes its
    // last letter (the voicing mark of "が" after "か").
    std::size_t Find(const std::u32string& needle, std::size_t from = 0) const;
    // Whether a match of needle starts at.
    bool MatchesAt(const std::u32string& needle, std::size_t at) const;
    // Whether c is a combining mark, which no match ends before.
    static bool IsMark(char32_t c);

    // The characters [start, end) of the text that the folded characters
    // [from, to) come from, whole: a match in the middle of "ß" takes the
    // "ß", and one that ends on a letter takes the accents after it.
    std::pair<std::size_t, std::size_t> Source(std::size_t from, std::size_t to) const;
    // The first folded character that comes from offset of the text or from
    // a character after it.
    std::size_t FoldedOffset(std::size_t offset) const;

private:
    std::u32string m_folded;
    // For each folded character, the offset in the text of the character it
    // comes from, and the text's length after the last.
    std::vector<std::size_t> m_source;
};
