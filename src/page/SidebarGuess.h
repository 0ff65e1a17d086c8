// The guess that a narrow block of a page is its sidebar, as in most
// documentation themes: a block floated beside the rest, or an item of a
// flexible row, no wider than half the view. The writer shows it as a
// column of a table beside the rest.
#pragma once

#include "page/PageStyles.h"

#include <cstddef>
#include <gumbo.h>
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
    // The most elements and text runs of a page that the widths of its
    // floated blocks without a width of their own are measured on, in all:
    // a sidebar is a few hundred, and the bound keeps a page of many floats
    // linear.
    static constexpr std::size_t measuredNodes = 65536;
    // The most of one floated block measured: past it, it is too long for a
    // sidebar.
    static constexpr std::size_t measuredNodesOfOne = 2048;

    struct Sidebar
    {
        std::size_t child;        // the sidebar's place among the children
        ElementStyle::Float side; // Left or Right
        int width;                // in pixels
        // The first of the children shown beside it: those before stand
        // above it, in the flow that a float starts beside.
        std::size_t besideFrom;
    };

    struct Child
    {
        const ElementStyle* style; // null for text and for children without one
        int fittedWidth;           // of a float without a width of its own (FittedWidth), else 0
        bool empty; // white space, a comment, or an element of nothing but those: it takes no room
    };

    // The sidebar among an element's children, given their styles and
    // whether the element lays them out as a flexible row, or nothing. It
    // stands on the left when it floats left or is pulled there by a
    // negative margin, or comes first, on the right when it floats right,
    // else where the page puts it. A float without a width of its own is as
    // wide as its fitted width. The blocks of the flow before a right float
    // stand above it, and the floats and empty blocks between them and it
    // beside it. A box alone among its parent's children is no sidebar.
    static std::optional<Sidebar> Find(const std::vector<Child>& children, bool flexRow,
                                       int viewWidth);

    // The width of a floated block without a width of its own, as a browser
    // fits it to its content: its widest line of text, with the indentation
    // of the blocks and lists around that line. Measures at most
    // measuredNodesOfOne of its nodes, and no more than budget holds, which
    // it takes them from; returns 0 for a block past either, or without
    // text.
    static int FittedWidth(const GumboNode& box, const PageStyles& styles, std::size_t& budget);

    // The most characters of a preformatted line that fit beside a column
    // this wide: the view widens a table's column to its longest
    // preformatted line, where a browser scrolls the line alone.
    static std::size_t LineRoomBeside(int columnWidth, int viewWidth);
};
