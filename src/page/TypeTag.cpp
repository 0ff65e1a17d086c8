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

// What of the parser's font a TYPE tag may set besides its size.
struct FontFlags
{
    int underlined, bold, italic;
    wxString face;

    bool operator==(const FontFlags& other) const
    {
        return underlined == other.underlined && bold == other.bold && italic == other.italic &&
               face == other.face;
    }
};

FontFlags FlagsOf(const wxHtmlWinParser& parser)
{
    return {parser.GetFontUnderlined(), parser.GetFontBold(), parser.GetFontItalic(),
            parser.GetFontFace()};
}

void SetFlags(wxHtmlWinParser& parser, const FontFlags& flags)
{
    parser.SetFontUnderlined(flags.underlined);
    parser.SetFontBold(flags.bold);
    parser.SetFontItalic(flags.italic);
    parser.SetFontFace(flags.face);
}

// The flags that the tag sets of the outer ones.
FontFlags FlagsFor(const wxHtmlTag& tag, const FontFlags& outer)
{
    FontFlags flags = outer;
    wxString families;
    if (tag.GetParamAsString("FACE", &families))
        flags.face = Platform::FontFace(families.utf8_string());
    int number = 0;
    if (tag.GetParamAsInt("UNDERLINE", &number))
        flags.underlined = number != 0;
    if (tag.GetParamAsInt("BOLD", &number))
        flags.bold = number != 0;
    if (tag.GetParamAsInt("ITALIC", &number))
        flags.italic = number != 0;
    return flags;
}

// The type that the tag sets of the outer one.
TypeParser::Type TypeFor(const TypeParser& parser, const wxHtmlTag& tag)
{
    TypeParser::Type type = parser.CurrentType();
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
    return type;
}

bool SameFont(const TypeParser::Type& a, const TypeParser::Type& b)
{
    return a.px == b.px && a.step == b.step && a.strike == b.strike;
}

// In a parser other than the view's own: the size in points (0: the
// table's) and the line through of the text.
using FallbackType = std::pair<double, bool>;

FallbackType FallbackFor(const wxHtmlTag& tag, FallbackType type)
{
    int number = 0;
    if (tag.GetParamAsInt("PX", &number) && number > 0)
        type.first = number * pointsPerPixel;
    if (tag.GetParamAsInt("STRIKE", &number))
        type.second = number != 0;
    return type;
}
}

TAG_HANDLER_BEGIN(TYPE, "TYPE")
TAG_HANDLER_VARS
// The types of the TYPE tags open, in a parser other than the view's own.
std::vector<FallbackType> m_fallback;

// Gives the text that follows the parser's font, in a parser other than the
// view's own with the innermost TYPE's size and line through.
void InsertFont(bool typed)
{
    if (typed)
    {
        m_WParser->GetContainer()->InsertCell(new wxHtmlFontCell(m_WParser->CreateCurrentFont()));
        return;
    }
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
    const FontFlags outerFlags = FlagsOf(*m_WParser);
    const FontFlags flags = FlagsFor(tag, outerFlags);
    SetFlags(*m_WParser, flags);
    // A tag that sets only a line height, or what the font already is,
    // keeps the font, and makes none: the most common tag of a page.
    bool changesFont = !(flags == outerFlags);
    TypeParser::Type outerType;
    if (typed)
    {
        outerType = typed->CurrentType();
        typed->SetType(TypeFor(*typed, tag));
        changesFont = changesFont || !SameFont(typed->CurrentType(), outerType);
    }
    else
    {
        const FallbackType outer =
            m_fallback.empty() ? FallbackType(0.0, false) : m_fallback.back();
        m_fallback.push_back(FallbackFor(tag, outer));
        changesFont = changesFont || m_fallback.back() != outer;
    }
    if (changesFont)
        InsertFont(typed != nullptr);

    ParseInner(tag);

    SetFlags(*m_WParser, outerFlags);
    if (typed)
        typed->SetType(outerType);
    else
        m_fallback.pop_back();
    if (changesFont)
        InsertFont(typed != nullptr);
    return true;
}
TAG_HANDLER_END(TYPE)

TAGS_MODULE_BEGIN(FolioboxType)
TAGS_MODULE_ADD(TYPE)
TAGS_MODULE_END(FolioboxType)
