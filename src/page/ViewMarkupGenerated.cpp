// The page writer's text that the page's styles make: what ::before and
// ::after generate, the case that text-transform gives the text, and a
// block's first-line indent (text-indent); and the alt text of a picture
// that the package lacks, written as text of its line.

#include "page/MarkerTag.h"
#include "page/MarkupText.h"
#include "page/PageStyles.h"
#include "page/ViewMarkupParts.h"
#include "page/ViewMarkupWriter.h"
#include "page/WordBreakTag.h"
#include "platform/Platform.h"

#include <wx/string.h>

namespace
{
// Where a word may break inside it, one longer than this many characters
// gets a place to break after them and after every piece of so many more:
// a browser breaks it at its line's end, which the writer can't know. So
// short a word fits the line of a narrow column, a sidebar's of 230 pixels
// in lists nested three deep in bold fixed type, where longer ones would
// widen the column.
constexpr std::size_t longWordCharacters = 16;
constexpr std::size_t wordPieceCharacters = 8;

bool IsVoid(GumboTag tag)
{
    return tag == GUMBO_TAG_IMG || tag == GUMBO_TAG_BR || tag == GUMBO_TAG_HR ||
           tag == GUMBO_TAG_WBR;
}

// Whether the element's content starts with text or an inline element, on a
// line of its own rather than in a block inside it.
bool StartsWithALine(const GumboNode& node, const PageStyles& styles)
{
    const GumboVector& children = node.v.element.children;
    for (unsigned i = 0; i < children.length; ++i)
    {
        const GumboNode& child = *Child(node, i);
        if (child.type == GUMBO_NODE_WHITESPACE || child.type == GUMBO_NODE_COMMENT)
            continue;
        if (child.type != GUMBO_NODE_ELEMENT)
            return true;
        const ElementStyle* style = styles.Of(child);
        return !style || !IsBlock(*style);
    }
    return false;
}

wxString Capitalized(const wxString& text, bool atWordStart)
{
    wxString result;
    result.reserve(text.length());
    for (wxUniChar c : text)
    {
        const bool space = c == ' ';
        result += atWordStart && !space ? Platform::UpperCase(wxString(c)) : wxString(c);
        atWordStart = space;
    }
    return result;
}
}

void ViewMarkupWriter::WriteLineStart(Element& element)
{
    if (element.altText)
        WriteInlineText(element.altText, element.frame.textTransform);
    const ElementStyle* style = element.style;
    if (!style || !element.tags || IsVoid(element.tag))
        return;
    if (element.block && style->textIndent > 0 && StartsWithALine(element.node, m_styles))
    {
        m_out += IndentGap(std::min(style->textIndent, maxIndent));
        m_run.Add(1);
    }
    element.frame.after = style->after;
    if (!style->before.empty())
        WriteInlineText(style->before, element.frame.textTransform);
}

void ViewMarkupWriter::WriteInlineText(const std::string& text,
                                       ElementStyle::TextTransform transform)
{
    std::string collapsed;
    for (char c : text)
        if (!IsHtmlSpace(c))
            collapsed += c;
        else if (collapsed.empty() || collapsed.back() != ' ')
            collapsed += ' ';
    if (transform != ElementStyle::TextTransform::None)
        collapsed = Transformed(collapsed, transform);
    const bool continuesWord = !m_run.AfterSpace();
    const char* space = m_run.BeforeText(collapsed);
    m_out += space;
    if (Top().breaksWords || Top().breaksAllWords)
        AppendBreakingWords(m_out, collapsed, continuesWord && !*space);
    else
        AppendEscaped(m_out, collapsed.c_str(), false);
}

void ViewMarkupWriter::AppendBreakingWords(std::string& out, std::string_view text,
                                           bool continuesWord)
{
    if (!continuesWord)
        m_wordCharacters = 0;
    std::size_t pieceStart = 0;
    for (std::size_t at = 0; at < text.size(); ++at)
    {
        const char c = text[at];
        if (IsHtmlSpace(c))
            m_wordCharacters = 0;
        else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80 &&
                 ++m_wordCharacters > longWordCharacters &&
                 (m_wordCharacters - 1) % wordPieceCharacters == 0)
        {
            AppendEscaped(out, text.substr(pieceStart, at - pieceStart), false);
            out += wordBreakTag;
            pieceStart = at;
        }
    }
    AppendEscaped(out, text.substr(pieceStart), false);
}

std::string ViewMarkupWriter::Transformed(const std::string& text,
                                          ElementStyle::TextTransform transform) const
{
    const wxString wide = wxString::FromUTF8(text.data(), text.size());
    switch (transform)
    {
    case ElementStyle::TextTransform::None:
        return text;
    case ElementStyle::TextTransform::Uppercase:
        return Platform::UpperCase(wide).utf8_string();
    case ElementStyle::TextTransform::Lowercase:
        return Platform::LowerCase(wide).utf8_string();
    case ElementStyle::TextTransform::Capitalize:
        // A word goes on from the text before, unless that ended a line
        // or a word.
        return Capitalized(wide, m_out.empty() || m_out.back() == '>' || m_out.back() == ' ')
            .utf8_string();
    }
    return text;
}
