// Guessing a page's sidebar from its styles.

#include "page/SidebarGuess.h"

namespace
{
// A sidebar takes at most this share of the view: a wider block is the
// page's content.
constexpr int viewShareDivisor = 2;
// The width of a character of the view's monospaced font, in pixels, near
// enough for the lines of a page.
constexpr int preformattedCharacterWidth = 8;
// What the view keeps beside the two columns, in pixels: its margins, the
// cells' padding and a scroll bar.
constexpr int besideColumns = 80;
}

std::optional<SidebarGuess::Sidebar>
SidebarGuess::Find(const std::vector<const ElementStyle*>& children, bool flexRow, int viewWidth)
{
    bool first = true;
    for (std::size_t i = 0; i < children.size(); ++i)
    {
        const ElementStyle* style = children[i];
        if (!style || style->display == ElementStyle::Display::None || style->hidden)
            continue;
        if ((style->floating == ElementStyle::Float::None && !flexRow) || style->width <= 0 ||
            style->width > viewWidth / viewShareDivisor)
        {
            first = false;
            continue;
        }
        const ElementStyle::Float side =
            style->floating != ElementStyle::Float::None ? style->floating
            : style->marginLeft < 0 || first             ? ElementStyle::Float::Left
                                                         : ElementStyle::Float::Right;
        return Sidebar{i, side, style->width};
    }
    return std::nullopt;
}

bool SidebarGuess::LeavesRoomFor(std::size_t longestLine, int columnWidth, int viewWidth)
{
    const int room = viewWidth - columnWidth - besideColumns;
    return static_cast<int>(longestLine * preformattedCharacterWidth) <= room;
}
