// The guess that a narrow block of a page is its sidebar, as in most
// documentation themes: a block floated beside the rest, or an item of a
// flexible row, no wider than half the view. The writer shows it as a
// column of a table beside the rest.
#pragma once

#include "page/PageStyles.h"

#include <cstddef>
#include <optional>
#include <ratio>
#include <vector>

class SidebarGuess
{
public:
    // The space inside the two columns' cells, in pixels, that keeps the
    // sidebar's text off the content's.
    static constexpr int cellPadding = 4;
    // A margin of the content at least this share of the column's width is
    // taken for the room that the page keeps for its sidebar, which the
    // column makes needless.
    using reservedMargin = std::ratio<4, 5>;

    struct Sidebar
    {
        std::size_t child;        // the sidebar's place among the children
        ElementStyle::Float side; // Left or Right
        int width;                // in pixels
    };

    // The sidebar among an element's children, given their styles (null for
    // text and for children without one) and whether the element lays them
    // out as a flexible row, or nothing. It stands on the left when it
    // floats left or is pulled there by a negative margin, or comes first,
    // on the right when it floats right, else where the page puts it.
    static std::optional<Sidebar> Find(const std::vector<const ElementStyle*>& children,
                                       bool flexRow, int viewWidth);

    // Whether content whose longest preformatted line has this many
    // characters fits beside a column this wide: the view widens a table's
    // column to its longest preformatted line, where a browser scrolls the
    // line alone.
    static bool LeavesRoomFor(std::size_t longestLine, int columnWidth, int viewWidth);
};
