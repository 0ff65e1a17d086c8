// The box of a block: borders, background and a measure resolved at layout.

#include "page/BlockBoxCell.h"

#include <wx/dc.h>

#include <algorithm>

namespace
{
constexpr int wholePercent = 100;
}

BlockBoxCell::BlockBoxCell(wxHtmlContainerCell* parent) : wxHtmlContainerCell(parent) {}

void BlockBoxCell::SetBorder(Side side, int width, const wxColour& colour)
{
    m_edges[static_cast<int>(side)].border = std::max(0, width);
    m_edges[static_cast<int>(side)].colour = colour;
    m_LastLayout = -1;
}

void BlockBoxCell::SetPadding(Side side, int pixels)
{
    m_edges[static_cast<int>(side)].padding = std::max(0, pixels);
    m_LastLayout = -1;
}

void BlockBoxCell::SetMeasure(Measure width, Measure maxWidth, bool borderBox, Place place)
{
    m_width = width;
    m_maxWidth = maxWidth;
    m_borderBox = borderBox;
    m_place = place;
    m_LastLayout = -1;
}

int BlockBoxCell::BoxWidth(int room) const
{
    const int frame = At(Side::Left).border + At(Side::Left).padding + At(Side::Right).border +
                      At(Side::Right).padding;
    auto resolve = [&](Measure measure) {
        const int pixels = measure.percent
                               ? static_cast<int>(static_cast<long long>(room) * measure.value /
                                                  (wholePercent * Measure::perPercent))
                               : measure.value;
        return m_borderBox ? pixels : pixels + frame;
    };
    int box = m_width.value >= 0 ? resolve(m_width) : room;
    if (m_maxWidth.value >= 0)
        box = std::min(box, resolve(m_maxWidth));
    // Never narrower than its own borders and padding, as in a browser, and
    // never wider than the room: the view would scroll sideways for it.
    return std::clamp(box, std::min(frame, room), room);
}

void BlockBoxCell::Layout(int w)
{
    // The toolkit's layout does nothing at the width it last laid out at;
    // the indentations are set here, not with SetIndent, which would undo
    // that.
    const bool again = w != m_LastLayout;
    const int room = std::max(w, 1);
    const int spare = room - BoxWidth(room);
    if (again)
    {
        m_boxWidth = room - spare;
        m_boxLeft = m_place == Place::Centre ? spare / 2 : m_place == Place::Right ? spare : 0;
        m_IndentLeft = m_boxLeft + At(Side::Left).border + At(Side::Left).padding;
        m_IndentRight = spare - m_boxLeft + At(Side::Right).border + At(Side::Right).padding;
        m_IndentTop = At(Side::Top).border + At(Side::Top).padding;
        m_IndentBottom = At(Side::Bottom).border + At(Side::Bottom).padding;
    }
    wxHtmlContainerCell::Layout(w);
    // The room beside the box is none of its content's width, which a
    // table sizes its columns by.
    if (again)
        m_MaxTotalWidth = std::max(0, m_MaxTotalWidth - spare);
}

void BlockBoxCell::Draw(wxDC& dc, int x, int y, int view_y1, int view_y2, wxHtmlRenderingInfo& info)
{
    const int left = x + m_PosX + m_boxLeft;
    const int top = y + m_PosY;
    dc.SetPen(*wxTRANSPARENT_PEN);
    auto fill = [&](const wxColour& colour, int fromX, int fromY, int width, int height) {
        // Only what lies in the part of the view being drawn.
        const int drawnTop = std::max(fromY, view_y1);
        const int drawnBottom = std::min(fromY + height, view_y2 + 1);
        if (width <= 0 || drawnBottom <= drawnTop || !colour.IsOk())
            return;
        dc.SetBrush(wxBrush(colour));
        dc.DrawRectangle(fromX, drawnTop, width, drawnBottom - drawnTop);
    };
    fill(m_background, left, top, m_boxWidth, m_Height);
    const Edge& topEdge = At(Side::Top);
    const Edge& rightEdge = At(Side::Right);
    const Edge& bottomEdge = At(Side::Bottom);
    const Edge& leftEdge = At(Side::Left);
    fill(topEdge.colour, left, top, m_boxWidth, topEdge.border);
    fill(bottomEdge.colour, left, top + m_Height - bottomEdge.border, m_boxWidth,
         bottomEdge.border);
    fill(leftEdge.colour, left, top, leftEdge.border, m_Height);
    fill(rightEdge.colour, left + m_boxWidth - rightEdge.border, top, rightEdge.border, m_Height);
    wxHtmlContainerCell::Draw(dc, x, y, view_y1, view_y2, info);
}
