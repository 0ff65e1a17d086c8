// The vertical gaps between a styled page's blocks as a browser collapses
// their margins: the margins that meet (of siblings, of a parent and its
// first or last child, the top and bottom of an empty block) make one gap,
// the largest of them less the most negative, placed once, on the outermost
// block at its place that the view draws as a box of its own.
#pragma once

#include <gumbo.h>
#include <unordered_map>

class PageStyles;
struct ElementStyle;

class MarginCollapse
{
public:
    // The space to keep above and below a block, outside it, in pixels.
    struct Gaps
    {
        int above = 0;
        int below = 0;
    };

    // Walks the BODY's elements once, in document order, without recursion.
    MarginCollapse(const GumboNode& body, const PageStyles& styles);

    // The gaps placed on the element; none for most.
    Gaps Of(const GumboNode& element) const;

    // Whether the view draws the element as a box that can carry gaps.
    static bool CarriesGaps(GumboTag tag, const ElementStyle& style);

private:
    struct Walk;

    std::unordered_map<const GumboNode*, Gaps> m_gaps;
};
