// Walking the start tags of a page in one pass.

#include "page/StartTags.h"

#include "page/MarkupText.h"

namespace
{

char Upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool IsLetter(char c)
{
    return Upper(c) >= 'A' && Upper(c) <= 'Z';
}

// A comment runs from "<!--" to two dashes or more, white space and ">".
// Returns where it ends; one that never ends hides only its own "<!--".
std::size_t CommentEnd(std::string_view page, std::size_t start)
{
    int dashes = 0;
    for (std::size_t i = start + 4; i < page.size(); ++i)
    {
        const char c = page[i];
        if (IsTagSpace(c) && dashes >= 2)
            continue;
        if (c == '>' && dashes >= 2)
            return i + 1;
        dashes = c == '-' ? dashes + 1 : 0;
    }
    return start + 4;
}

// Where the end tag of a SCRIPT or STYLE element begins, after start, or the
// end of the page.
std::size_t RawTextEnd(std::string_view page, std::size_t start, std::string_view upperName)
{
    for (std::size_t close = page.find("</", start); close != std::string_view::npos;
         close = page.find("</", close + 2))
        if (StartTags::SameLetters(page.substr(close + 2, upperName.size()), upperName))
            return close;
    return page.size();
}
}

StartTags::StartTags(std::string_view page) : m_page(page) {}

bool StartTags::Next()
{
    // What follows the tag before: the content of SCRIPT and STYLE is text.
    if (m_next > 0 && IsOneOf({"SCRIPT", "STYLE"}))
        m_next = RawTextEnd(m_page, m_next, SameLetters(m_name, "SCRIPT") ? "SCRIPT" : "STYLE");

    std::size_t pos = m_page.find('<', m_next);
    while (pos != std::string_view::npos && pos + 1 < m_page.size())
    {
        if (m_page.compare(pos, 4, "<!--") == 0)
        {
            pos = m_page.find('<', CommentEnd(m_page, pos));
            continue;
        }
        if (!IsLetter(m_page[pos + 1]))
        {
            pos = m_page.find('<', pos + 1);
            continue;
        }
        const std::size_t end = m_page.find('>', pos);
        if (end == std::string_view::npos)
            break;
        std::size_t nameEnd = pos + 1;
        while (nameEnd < end && !IsTagSpace(m_page[nameEnd]) && m_page[nameEnd] != '/')
            ++nameEnd;
        m_start = pos;
        m_end = end;
        m_name = m_page.substr(pos + 1, nameEnd - pos - 1);
        m_attributes = m_page.substr(nameEnd, end - nameEnd);
        m_next = end + 1;
        return true;
    }
    m_next = m_page.size();
    m_name = {};
    return false;
}

bool StartTags::IsOneOf(std::initializer_list<std::string_view> upperNames) const
{
    for (std::string_view candidate : upperNames)
        if (SameLetters(m_name, candidate))
            return true;
    return false;
}

bool StartTags::SameLetters(std::string_view text, std::string_view upperWord)
{
    if (text.size() != upperWord.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (Upper(text[i]) != upperWord[i])
            return false;
    return true;
}
