// The view's handler for the MARKER tag: TEXT (a marker's words) or SHAPE
// ("disc", "circle", "square"), drawn ending a space before the cell, in the
// font and colour the line has there; or INDENT, a gap of that many pixels.

#include "page/MarkerTag.h"

#include "page/TypeParser.h"

#include <wx/dc.h>
#include <wx/html/forcelnk.h>
#include <wx/html/m_templ.h>

const char* const markerTagName = "marker";

std::string MarkerOfText(const std::string& escapedText)
{
    return std::string("<") + markerTagName + " text=\"" + escapedText + "\">";
}

std::string MarkerOfShape(MarkerShape shape)
{
    const char* name = "disc";
    switch (shape)
    {
    case MarkerShape::Disc:
        break;
    case MarkerShape::Circle:
        name = "circle";
        break;
    case MarkerShape::Square:
        name = "square";
        break;
    }
    return std::string("<") + markerTagName + " shape=\"" + name + "\">";
}

std::string IndentGap(int pixels)
{
    return std::string("<") + markerTagName + " indent=\"" + std::to_string(pixels) + "\">";
}

namespace
{
// A marker's text or shape, hung left of the cell, which is as wide as the
// gap it makes (none for a marker).
class MarkerCell : public wxHtmlCell
{
public:
    MarkerCell(const wxDC& dc, const wxString& text, const wxString& shape, int gap)
        : m_text(text), m_shape(shape)
    {
        wxCoord width = 0, height = 0, descent = 0;
        dc.GetTextExtent(text.empty() ? wxString("x") : text, &width, &height, &descent);
        m_Width = gap;
        m_Height = height;
        m_Descent = descent;
    }

    void Draw(wxDC& dc, int x, int y, int, int, wxHtmlRenderingInfo&) override
    {
        x += m_PosX;
        y += m_PosY;
        // A browser ends a marker a space before its item's text.
        const int space = dc.GetTextExtent(" ").GetWidth();
        if (!m_text.empty())
        {
            dc.DrawText(m_text, x - space - dc.GetTextExtent(m_text).GetWidth(), y);
            return;
        }
        if (m_shape.empty())
            return;
        // As large as the view's own bullet, a third of the line, and half a
        // line before the text, as far as a browser's stands: the drawing's
        // font may be another line's, whose space could set it against the
        // text, where a reader takes it for a letter of the first word.
        const int size = std::max(m_Height / 3, 2);
        const int before = std::max(space, m_Height / 2);
        const wxRect box(x - before - size, y + (m_Height - m_Descent - size) * 2 / 3, size, size);
        dc.SetPen(wxPen(dc.GetTextForeground()));
        dc.SetBrush(m_shape == "circle" ? *wxTRANSPARENT_BRUSH : wxBrush(dc.GetTextForeground()));
        if (m_shape == "square")
            dc.DrawRectangle(box);
        else
            dc.DrawEllipse(box);
    }

private:
    wxString m_text;
    wxString m_shape;
};
}

TAG_HANDLER_BEGIN(MARKER, "MARKER")
TAG_HANDLER_CONSTR(MARKER) {}

TAG_HANDLER_PROC(tag)
{
    int gap = 0;
    if (tag.GetParamAsInt("INDENT", &gap))
        gap = std::max(0, static_cast<int>(gap * m_WParser->GetPixelScale()));
    auto* marker = new MarkerCell(*m_WParser->GetDC(), tag.GetParam("TEXT"),
                                  tag.GetParam("SHAPE").Lower(), gap);
    // As high as the words of its line, which the page's type may space
    // closer than the font's own height.
    if (const auto* typed = dynamic_cast<const TypeParser*>(m_WParser))
        typed->FitToNormalLine(*marker);
    m_WParser->GetContainer()->InsertCell(marker);
    return false;
}
TAG_HANDLER_END(MARKER)

TAGS_MODULE_BEGIN(FolioboxMarker)
TAGS_MODULE_ADD(MARKER)
TAGS_MODULE_END(FolioboxMarker)
