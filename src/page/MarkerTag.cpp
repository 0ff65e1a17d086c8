// The view's handler for the MARKER tag: TEXT (a marker's words) or SHAPE
// ("disc", "circle", "square"), drawn ending a space before the cell, in the
// font and colour the line has there; or INDENT, a gap of that many pixels;
// or FIT, the discs of the view's list it begins fitted to their lines.

#include "page/MarkerTag.h"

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

std::string FittedListMarks()
{
    return std::string("<") + markerTagName + " fit>";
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

namespace
{
// A disc of the view's list, in a cell that ends at the text's baseline:
// the toolkit's reaches a third of its height below it, past the descent of
// the item's text, and its row is laid out that much taller.
class FittedDiscCell : public wxHtmlCell
{
public:
    FittedDiscCell(int width, int lineHeight, const wxColour& colour)
        : m_size(width / 3), m_colour(colour)
    {
        m_Width = width;
        // The toolkit's cell stands the disc on its baseline, two thirds down.
        m_Height = lineHeight - lineHeight / 3;
        m_Descent = 0;
    }

    void Draw(wxDC& dc, int x, int y, int, int, wxHtmlRenderingInfo&) override
    {
        // Raised by half its size from the baseline, near the middle of the
        // small letters, where a browser draws it.
        dc.SetPen(wxPen(m_colour));
        dc.SetBrush(wxBrush(m_colour));
        dc.DrawEllipse(x + m_PosX + m_size, y + m_PosY + m_Height - m_size * 3 / 2, m_size, m_size);
    }

private:
    int m_size;
    wxColour m_colour;
};

// A cell of no size just before the view's list, which at each layout, before
// the list's, puts a fitted disc in place of each of the toolkit's discs the
// list has. Its rows alternate a marker's container and an item's; a
// marker's container holds only the toolkit's disc or, in an ordered list,
// its number, which is text of the line's own height.
class FittedListMarksCell : public wxHtmlCell
{
public:
    FittedListMarksCell(int lineHeight, const wxColour& colour)
        : m_lineHeight(lineHeight), m_colour(colour)
    {
    }

    void Layout(int width) override
    {
        wxHtmlCell::Layout(width);
        const wxHtmlCell* list = GetNext();
        for (wxHtmlCell* row = list ? list->GetFirstChild() : nullptr; row;
             row = row->GetNext() ? row->GetNext()->GetNext() : nullptr)
        {
            auto* marker = dynamic_cast<wxHtmlContainerCell*>(row);
            wxHtmlCell* disc = marker ? marker->GetFirstChild() : nullptr;
            if (!disc || disc->GetNext() || disc->GetFirstChild() ||
                dynamic_cast<wxHtmlWordCell*>(disc) || dynamic_cast<FittedDiscCell*>(disc))
                continue;
            const int discWidth = disc->GetWidth();
            marker->Detach(disc);
            delete disc;
            marker->InsertCell(new FittedDiscCell(discWidth, m_lineHeight, m_colour));
        }
    }

private:
    int m_lineHeight;
    wxColour m_colour;
};

// Puts a FittedListMarksCell before the list that the container has just
// begun, its last cell.
void FitListMarks(wxHtmlWinParser& parser)
{
    wxHtmlContainerCell* container = parser.GetContainer();
    wxHtmlCell* list = container->GetLastChild();
    if (!dynamic_cast<wxHtmlContainerCell*>(list))
        return;
    container->Detach(list);
    container->InsertCell(
        new FittedListMarksCell(parser.GetDC()->GetCharHeight(), parser.GetActualColor()));
    container->InsertCell(list);
}
}

TAG_HANDLER_BEGIN(MARKER, "MARKER")
TAG_HANDLER_CONSTR(MARKER) {}

TAG_HANDLER_PROC(tag)
{
    if (tag.HasParam("FIT"))
    {
        FitListMarks(*m_WParser);
        return false;
    }
    int gap = 0;
    if (tag.GetParamAsInt("INDENT", &gap))
        gap = std::max(0, static_cast<int>(gap * m_WParser->GetPixelScale()));
    m_WParser->GetContainer()->InsertCell(new MarkerCell(*m_WParser->GetDC(), tag.GetParam("TEXT"),
                                                         tag.GetParam("SHAPE").Lower(), gap));
    return false;
}
TAG_HANDLER_END(MARKER)

TAGS_MODULE_BEGIN(FolioboxMarker)
TAGS_MODULE_ADD(MARKER)
TAGS_MODULE_END(FolioboxMarker)
