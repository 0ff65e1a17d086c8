// The view's cell for a block drawn as a box: borders of their own width and
// colour on each side, a background inside them, and a measure (a width, a
// largest width, in pixels or a share of the block around it) that it
// resolves at each layout, so that the box follows the window as it resizes,
// placed at the left, centred or at the right of the room it has.
#pragma once

#include <wx/html/htmlcell.h>

class BlockBoxCell : public wxHtmlContainerCell
{
public:
    enum class Side
    {
        Top,
        Right,
        Bottom,
        Left,
    };
    enum class Place
    {
        Left,
        Centre,
        Right,
    };
    // A width: pixels, or a share of the room in hundredths of a percent;
    // negative for none.
    struct Measure
    {
        static constexpr int perPercent = 100; // a share's value in one percent
        int value = -1;
        bool percent = false;
    };

    explicit BlockBoxCell(wxHtmlContainerCell* parent);

    void SetBorder(Side side, int width, const wxColour& colour);
    void SetPadding(Side side, int pixels);
    // The box's width and largest width; with borderBox they hold its
    // padding and borders, else its content alone, as CSS's box-sizing.
    void SetMeasure(Measure width, Measure maxWidth, bool borderBox, Place place);
    void SetBoxBackground(const wxColour& colour) { m_background = colour; }

    void Layout(int w) override;
    void Draw(wxDC& dc, int x, int y, int view_y1, int view_y2, wxHtmlRenderingInfo& info) override;

private:
    struct Edge
    {
        int border = 0;
        wxColour colour;
        int padding = 0;
    };

    // The box's width, borders and padding within, in room pixels.
    int BoxWidth(int room) const;
    const Edge& At(Side side) const { return m_edges[static_cast<int>(side)]; }

    Edge m_edges[4];
    Measure m_width, m_maxWidth;
    bool m_borderBox = false;
    Place m_place = Place::Left;
    wxColour m_background;
    // Where the box stands in the cell, from the last layout.
    int m_boxLeft = 0, m_boxWidth = 0;
};
