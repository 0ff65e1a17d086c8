// The view's handler for the TYPE tag (TypeTag.h). In the view's own parser
// (TypeParser) the type holds for every tag inside; in another, the fonts
// of the text directly inside get the size and the line through, and the
// view's tags inside take sizes from its table of seven.

#include "page/TypeTag.h"

#include "page/TypeParser.h"
#include "platform/Platform.h"

#include <wx/html/forcelnk.h>
#include <wx/html/m_templ.h>

#include <cmath>
#include <utility>
#include <vector>

const char* const typeTagName = "type";

namespace
{
constexpr double pointsPerPixel = 72.0 / 96.0;

// Sets the parser's type for the tag, and returns the type it had.
TypeParser::Type SetType(TypeParser& parser, const wxHtmlTag& tag)
{
    const TypeParser::Type outer = parser.CurrentType();
    TypeParser::Type type = outer;
    int number = 0;
    if (tag.GetParamAsInt("PX", &number) && number > 0)
    {
        type.px = number;
        type.step = parser.GetFontSize();
    }
    if (tag.GetParamAsInt("LH", &number) && number >= 0)
        type.lineHeight = static_cast<int>(std::lround(parser.ViewPixels(number)));
    if (tag.GetParamAsInt("STRIKE", &number))
        type.strike = number != 0;
    parser.SetType(type);
    return outer;
}
}

TAG_HANDLER_BEGIN(TYPE, "TYPE")
TAG_HANDLER_VARS
// The sizes in points (0: the table's) and the lines through of the TYPE
// tags open, in a parser other than the view's own.
std::vector<std::pair<double, bool>> m_fallback;

// In a parser other than the view's own: the parser's font, with the
// innermost TYPE's size and line through.
void InsertFallbackFont()
{
    wxFont font = *m_WParser->CreateCurrentFont();
    if (!m_fallback.empty())
    {
        if (m_fallback.back().first > 0)
            font.SetFractionalPointSize(m_fallback.back().first);
        font.SetStrikethrough(m_fallback.back().second);
    }
    m_WParser->GetContainer()->InsertCell(new wxHtmlFontCell(&font));
}

TAG_HANDLER_CONSTR(TYPE) {}

TAG_HANDLER_PROC(tag)
{
    auto* typed = dynamic_cast<TypeParser*>(m_WParser);
    const int outerUnderlined = m_WParser->GetFontUnderlined();
    const wxString outerFace = m_WParser->GetFontFace();
    wxString families;
    if (tag.GetParamAsString("FACE", &families))
        m_WParser->SetFontFace(Platform::FontFace(families.utf8_string()));
    const int outerBold = m_WParser->GetFontBold();
    const int outerItalic = m_WParser->GetFontItalic();
    int number = 0;
    if (tag.GetParamAsInt("UNDERLINE", &number))
        m_WParser->SetFontUnderlined(number != 0);
    if (tag.GetParamAsInt("BOLD", &number))
        m_WParser->SetFontBold(number != 0);
    if (tag.GetParamAsInt("ITALIC", &number))
        m_WParser->SetFontItalic(number != 0);
    TypeParser::Type outerType;
    // A tag that sets only a line height, or what the font already is,
    // keeps the font: most of a page's tags, none of whose fonts is made.
    bool changesFont = false;
    if (typed)
    {
        outerType = SetType(*typed, tag);
        const TypeParser::Type& type = typed->CurrentType();
        changesFont =
            type.px != outerType.px || type.step != outerType.step ||
            type.strike != outerType.strike || m_WParser->GetFontUnderlined() != outerUnderlined ||
            m_WParser->GetFontBold() != outerBold || m_WParser->GetFontItalic() != outerItalic ||
            m_WParser->GetFontFace() != outerFace;
        if (changesFont)
            m_WParser->GetContainer()->InsertCell(
                new wxHtmlFontCell(m_WParser->CreateCurrentFont()));
    }
    else
    {
        std::pair<double, bool> type =
            m_fallback.empty() ? std::make_pair(0.0, false) : m_fallback.back();
        if (tag.GetParamAsInt("PX", &number) && number > 0)
            type.first = number * pointsPerPixel;
        if (tag.GetParamAsInt("STRIKE", &number))
            type.second = number != 0;
        m_fallback.push_back(type);
        InsertFallbackFont();
    }

    ParseInner(tag);

    m_WParser->SetFontUnderlined(outerUnderlined);
    m_WParser->SetFontBold(outerBold);
    m_WParser->SetFontItalic(outerItalic);
    m_WParser->SetFontFace(outerFace);
    if (typed)
    {
        typed->SetType(outerType);
        if (changesFont)
            m_WParser->GetContainer()->InsertCell(
                new wxHtmlFontCell(m_WParser->CreateCurrentFont()));
    }
    else
    {
        m_fallback.pop_back();
        InsertFallbackFont();
    }
    return true;
}
TAG_HANDLER_END(TYPE)

TAGS_MODULE_BEGIN(FolioboxType)
TAGS_MODULE_ADD(TYPE)
TAGS_MODULE_END(FolioboxType)
