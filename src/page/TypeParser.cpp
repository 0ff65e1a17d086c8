// The view's parser, with the exact sizes and line heights of TYPE tags.

#include "page/TypeParser.h"

#include "page/OverflowCell.h"
#include "platform/Platform.h"

#include <wx/dc.h>
#include <wx/font.h>
#include <wx/html/htmlcell.h>

#include <algorithm>
#include <cmath>

namespace
{
// CSS's pixel is 1/96 inch and its point 1/72: the toolkit's fonts are
// sized in points, which the system draws at its own resolution, as it does
// the view's own fonts.
constexpr double pointsPerPixel = 72.0 / 96.0;
// A font's size in the table of fonts made, in sixteenths of a point: finer
// than any screen shows.
constexpr double sizeKeysPerPoint = 16;

// The toolkit keeps a cell's height and descent to itself; a word's are
// stretched to the line height once it is made, as the toolkit's own
// parser sets them, before the cell is laid out.
struct CellMetrics : wxHtmlCell
{
    static constexpr int wxHtmlCell::*height = &CellMetrics::m_Height;
    static constexpr int wxHtmlCell::*descent = &CellMetrics::m_Descent;
};
}

TypeParser::TypeParser(wxHtmlWindowInterface* window) : wxHtmlWinParser(window) {}

double TypeParser::ViewPixels(double cssPixels) const
{
    return cssPixels * m_zoom * GetPixelScale();
}

void TypeParser::InitParser(const wxString& source)
{
    m_type = Type();
    m_fonts.clear();
    // Before the toolkit's own start, which makes the first font (and
    // measures the height of a line in it) through CreateCurrentFont.
    ReadStepSizes();
    wxHtmlWinParser::InitParser(source);
}

void TypeParser::ReadStepSizes()
{
    SetFontBold(false);
    SetFontItalic(false);
    SetFontUnderlined(false);
    SetFontFixed(false);
    for (int step = 1; step <= 7; ++step)
    {
        SetFontSize(step);
        m_stepSizes[step - 1] = wxHtmlWinParser::CreateCurrentFont()->GetFractionalPointSize();
    }
}

void TypeParser::AddTag(const wxHtmlTag& tag)
{
    static const wxString link = "A", href = "HREF", underline = "UNDERLINE", pre = "PRE";
    if (tag.GetName() == pre)
    {
        AddPreformatted(tag);
        return;
    }
    int underlined = 1;
    m_linkWithoutUnderline = tag.GetName() == link && tag.HasParam(href) &&
                             tag.GetParamAsInt(underline, &underlined) && underlined == 0;
    wxHtmlWinParser::AddTag(tag);
    m_linkWithoutUnderline = false;
}

void TypeParser::AddPreformatted(const wxHtmlTag& tag)
{
    // The toolkit's handler (wxWidgets 3.2.2's m_pre.cpp) closes the block it
    // is in, opens the PRE's block beside it, and after the PRE opens the
    // block for what follows beside that: all three inside the overflow cell
    // here, the last one moved out after it. Each is among the overflow
    // cell's three children, so that moving it costs nothing like the size
    // of the page.
    CloseContainer();
    auto* overflow = new OverflowCell(GetContainer());
    SetContainer(overflow);
    OpenContainer();
    wxHtmlWinParser::AddTag(tag);
    wxHtmlContainerCell* after = GetContainer();
    if (after->GetParent() != overflow)
        return;
    overflow->Detach(after);
    overflow->GetParent()->InsertCell(after);
}

wxFont* TypeParser::CreateCurrentFont()
{
    // The toolkit's handler of links (wxWidgets 3.2.2's m_links.cpp) sets the
    // underline and makes the link's font before anything else of the link:
    // that font, and so the link, is made without.
    if (m_linkWithoutUnderline)
    {
        m_linkWithoutUnderline = false;
        SetFontUnderlined(false);
    }
    const double points = ExactPoints();
    if (points <= 0 && !m_type.strike)
    {
        m_normalLineHeight = 0;
        return wxHtmlWinParser::CreateCurrentFont();
    }
    const auto key = std::make_tuple(GetFontBold(), GetFontItalic(), GetFontUnderlined(),
                                     GetFontFixed(), m_type.strike, GetFontFace(),
                                     static_cast<int>(std::lround(points * sizeKeysPerPoint)));
    auto found = m_fonts.find(key);
    if (found == m_fonts.end())
    {
        wxFont font =
            points > 0
                ? wxFont(wxFontInfo(points)
                             .Family(GetFontFixed() ? wxFONTFAMILY_MODERN : wxFONTFAMILY_SWISS)
                             .FaceName(GetFontFace())
                             .Bold(GetFontBold())
                             .Italic(GetFontItalic())
                             .Underlined(GetFontUnderlined()))
                : *wxHtmlWinParser::CreateCurrentFont();
        font.SetStrikethrough(m_type.strike);
        found = m_fonts.emplace(key, MadeFont{font, Platform::NormalLineHeight(font)}).first;
    }
    // Only text whose type the page sets is spaced as a browser spaces it;
    // the view's own fonts, zoomed, keep the view's lines.
    m_normalLineHeight = m_type.px > 0 ? found->second.normalLineHeight : 0;
    GetDC()->SetFont(found->second.font);
    return &found->second.font;
}

double TypeParser::ExactPoints() const
{
    const double stepPoints = m_stepSizes[GetFontSize() - 1];
    if (m_type.px <= 0)
        return m_zoom != 1 ? stepPoints * m_zoom : 0;
    // A tag inside that steps the view's size (H1, BIG) steps the exact size
    // as much.
    const double outerStep = m_stepSizes[m_type.step - 1];
    const double stepped = outerStep > 0 ? stepPoints / outerStep : 1.0;
    return m_type.px * stepped * m_zoom * pointsPerPixel;
}

void TypeParser::AddText(const wxString& text)
{
    wxHtmlContainerCell* container = GetContainer();
    const wxHtmlCell* last = container->GetLastChild();
    wxHtmlWinParser::AddText(text);
    if (GetContainer() != container)
        return;
    if (m_type.lineHeight > 0)
        StretchWords(*container, last);
    else if (m_normalLineHeight > 0)
        FitWords(*container, last);
}

void TypeParser::FitWords(wxHtmlContainerCell& container, const wxHtmlCell* after) const
{
    // What is added or taken off is below the words' baseline, what is
    // taken off within their descent, so the words stand where they did
    // and their lines come as far apart as a browser's.
    for (wxHtmlCell* cell = after ? after->GetNext() : container.GetFirstChild(); cell;
         cell = cell->GetNext())
    {
        if (dynamic_cast<wxHtmlWordCell*>(cell))
            FitToNormalLine(*cell);
    }
}

void TypeParser::FitToNormalLine(wxHtmlCell& cell) const
{
    if (m_normalLineHeight <= 0 || m_type.lineHeight > 0)
        return;
    int change = m_normalLineHeight - cell.GetHeight();
    if (change < 0)
        change = std::max(change, std::min(0, 1 - cell.GetDescent()));
    cell.*CellMetrics::height += change;
    cell.*CellMetrics::descent += change;
}

void TypeParser::StretchWords(wxHtmlContainerCell& container, const wxHtmlCell* after) const
{
    // The toolkit draws a word from the top of its cell, so the space that
    // the line height adds goes below the words: lines are as far apart as
    // in a browser. A line height smaller than the font's own is left to
    // the font, so that no line's words overlap the next's.
    for (wxHtmlCell* cell = after ? after->GetNext() : container.GetFirstChild(); cell;
         cell = cell->GetNext())
    {
        if (!dynamic_cast<wxHtmlWordCell*>(cell))
            continue;
        const int extra = m_type.lineHeight - cell->GetHeight();
        if (extra <= 0)
            continue;
        cell->*CellMetrics::height += extra;
        cell->*CellMetrics::descent += extra;
    }
}
