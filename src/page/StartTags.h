// The start tags of a page, found the way the view finds tags: a tag runs
// from "<" and a letter to the first ">", comments are skipped, and the
// content of SCRIPT and STYLE is not markup. The page's bytes are read as an
// ASCII-compatible encoding.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string_view>

class StartTags
{
public:
    explicit StartTags(std::string_view page);

    // Moves to the next start tag; false when the page has no more.
    bool Next();

    // Where the tag's "<" and its ">" are.
    std::size_t Start() const { return m_start; }
    std::size_t End() const { return m_end; }
    // The text of the tag after its name, up to its ">".
    std::string_view Attributes() const { return m_attributes; }

    // Whether the tag's name is one of these, given in capitals.
    bool IsOneOf(std::initializer_list<std::string_view> upperNames) const;

    // Whether text is word in any letter case; word is given in capitals.
    static bool SameLetters(std::string_view text, std::string_view upperWord);

private:
    std::string_view m_page;
    std::size_t m_next = 0;
    std::size_t m_start = 0;
    std::size_t m_end = 0;
    std::string_view m_name;
    std::string_view m_attributes;
};
