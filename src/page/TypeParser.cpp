// The view's parser, with the exact sizes and line heights of TYPE tags.

#include "page/TypeParser.h"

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
// A font's size in the table of fonts made, in sixteenths of a pixel: finer
// than any screen shows.
constexpr double sizeKeysPerPixel = 16;

// The toolkit keeps a cell's height and descent to itself; a word's are
// stretched to the line height once it is made, as the toolkit's own
// parser sets them, before the cell is laid out.
struct CellMetrics : wxHtmlCell
{
    static constexpr int wxHtmlCell::*height = &CellMetrics::m_Height;
    static constexpr int wxHtmlCell::*descent = &CellMetrics::m_Descent;
};
}

TypeParser::TypeParser(wxHtmlWindowInterface* window, int startingNormalSize)
    : wxHtmlWinParser(window), m_startingNormalSize(startingNormalSize)
{
}

double TypeParser::Zoom() const
{
    // The third size of the table is the view's normal text.
    return m_startingNormalSize > 0 && m_stepSizes[2] > 0 ? m_stepSizes[2] / m_startingNormalSize
                                                          : 1.0;
}

double TypeParser::ViewPixels(double cssPixels) const
{
    return cssPixels * Zoom() * GetPixelScale();
}

void TypeParser::InitParser(const wxString& source)
{
    m_type = Type();
    m_fonts.clear();
    wxHtmlWinParser::InitParser(source);
    // The toolkit keeps its table of sizes to itself: each is read off the
    // font it makes, as the view is zoomed now.
    const int normalStep = GetFontSize();
    for (int step = 1; step <= 7; ++step)
    {
        SetFontSize(step);
        m_stepSizes[step - 1] = wxHtmlWinParser::CreateCurrentFont()->GetFractionalPointSize();
    }
    SetFontSize(normalStep);
    wxHtmlWinParser::CreateCurrentFont();
}

void TypeParser::AddTag(const wxHtmlTag& tag)
{
    static const wxString link = "A", href = "HREF", underline = "UNDERLINE";
    int underlined = 1;
    m_linkWithoutUnderline = tag.GetName() == link && tag.HasParam(href) &&
                             tag.GetParamAsInt(underline, &underlined) && underlined == 0;
    wxHtmlWinParser::AddTag(tag);
    m_linkWithoutUnderline = false;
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
    if (m_type.px <= 0 && !m_type.strike)
    {
        m_normalLineHeight = 0;
        return wxHtmlWinParser::CreateCurrentFont();
    }
    // A tag inside that steps the view's size (H1, BIG) steps the exact size
    // as much.
    const double outerStep = m_stepSizes[m_type.step - 1];
    const double stepped = outerStep > 0 ? m_stepSizes[GetFontSize() - 1] / outerStep : 1.0;
    const double px = m_type.px * stepped * Zoom();
    const auto key = std::make_tuple(GetFontBold(), GetFontItalic(), GetFontUnderlined(),
                                     GetFontFixed(), m_type.strike, GetFontFace(),
                                     static_cast<int>(std::lround(px * sizeKeysPerPixel)));
    auto found = m_fonts.find(key);
    if (found == m_fonts.end())
    {
        wxFont font =
            px > 0 ? wxFont(wxFontInfo(px * pointsPerPixel)
                                .Family(GetFontFixed() ? wxFONTFAMILY_MODERN : wxFONTFAMILY_SWISS)
                                .FaceName(GetFontFace())
                                .Bold(GetFontBold())
                                .Italic(GetFontItalic())
                                .Underlined(GetFontUnderlined()))
                   : *wxHtmlWinParser::CreateCurrentFont();
        font.SetStrikethrough(m_type.strike);
        found = m_fonts.emplace(key, MadeFont{font, Platform::NormalLineHeight(font)}).first;
    }
    m_normalLineHeight = found->second.normalLineHeight;
    GetDC()->SetFont(found->second.font);
    return &found->second.font;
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
        if (!dynamic_cast<wxHtmlWordCell*>(cell))
            continue;
        int change = m_normalLineHeight - cell->GetHeight();
        if (change < 0)
            change = std::max(change, std::min(0, 1 - cell->GetDescent()));
        cell->*CellMetrics::height += change;
        cell->*CellMetrics::descent += change;
    }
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
