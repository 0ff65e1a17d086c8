// Keeping the view's runs of cells without a place to break short.

#include "page/UnbrokenRun.h"

#include "page/MarkupText.h"

#include <cstring>

void UnbrokenRun::Break()
{
    m_cells = 0;
    m_afterSpace = true;
}

const char* UnbrokenRun::BeforeText(const std::string& text)
{
    if (text.empty())
        return "";
    const char* space = "";
    if (text.find(' ') != std::string::npos)
        m_cells = 0;
    else if (++m_cells > maxCells)
    {
        // After white space the text's first word is a place to break already.
        space = m_afterSpace ? "" : " ";
        m_cells = 0;
    }
    m_afterSpace = text.back() == ' ';
    return space;
}

void UnbrokenRun::AfterPreformattedText(const char* text)
{
    const std::size_t length = std::strlen(text);
    if (length == 0)
        return;
    if (std::strpbrk(text, "\r\n") || IsHtmlSpace(text[0]) || IsHtmlSpace(text[length - 1]))
        m_cells = 0;
    else
        ++m_cells;
    m_afterSpace = false;
}

bool UnbrokenRun::Admit(int tags, bool preformatted, std::string& out)
{
    if (tags == 0)
        return true;
    if (m_cells + tags <= maxCells)
    {
        m_cells += tags;
        return true;
    }
    if (preformatted || m_afterSpace)
        return false;
    out += ' ';
    m_cells = tags;
    m_afterSpace = true;
    return true;
}

void UnbrokenRun::Add(int tags)
{
    m_cells += tags;
}
