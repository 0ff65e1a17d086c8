// Guessing a page's sidebar from its styles.

#include "page/SidebarGuess.h"

#include "page/HtmlTree.h"
#include "page/MarkupText.h"
#include "page/TagTraits.h"

#include <algorithm>
#include <cstdlib>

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
// The width of an average character of a proportional font, in its
// size's ems, near enough for the lines of a sidebar.
constexpr int characterWidthNumerator = 1, characterWidthDenominator = 2;
// A browser's indentation of a list whose stylesheet gives it none.
constexpr int listIndent = 40;

bool IsBlockStyle(const ElementStyle& style)
{
    return style.display != ElementStyle::Display::Inline;
}

// The indentation that the block adds to the lines inside it, both sides.
int IndentOf(const GumboNode& node, const ElementStyle& style)
{
    const GumboTag tag = node.v.element.tag;
    const bool list = tag == GUMBO_TAG_UL || tag == GUMBO_TAG_OL || tag == GUMBO_TAG_DD;
    const int left = style.marginLeft + style.paddingLeft;
    return std::max(0, (list && left <= 0 ? listIndent : left) + style.marginRight +
                           style.paddingRight);
}

// The characters the text shows, its runs of spaces as one.
int ShownCharacters(const char* text)
{
    int characters = 0;
    bool space = false;
    for (const char* c = text; *c; ++c)
    {
        const bool isSpace = IsHtmlSpace(*c);
        if ((static_cast<unsigned char>(*c) & 0xC0) == 0x80 || (isSpace && space))
            continue;
        space = isSpace;
        ++characters;
    }
    return characters;
}
}

namespace
{
// Whether any child but the one at sidebar is shown: a box alone in its
// parent has nothing to stand beside, and a browser fits it to its parent.
bool HoldsMoreThan(const std::vector<SidebarGuess::Child>& children, std::size_t sidebar)
{
    for (std::size_t i = 0; i < children.size(); ++i)
    {
        const ElementStyle* style = children[i].style;
        if (i != sidebar && !children[i].empty &&
            (!style || (style->display != ElementStyle::Display::None && !style->hidden)))
            return true;
    }
    return false;
}
}

std::optional<SidebarGuess::Sidebar> SidebarGuess::Find(const std::vector<Child>& children,
                                                        bool flexRow, int viewWidth)
{
    bool first = true;
    std::size_t besideFrom = 0; // after the last block of the flow
    for (std::size_t i = 0; i < children.size(); ++i)
    {
        const ElementStyle* style = children[i].style;
        if (!style || style->display == ElementStyle::Display::None || style->hidden)
            continue;
        const bool floats = style->floating != ElementStyle::Float::None;
        const int width = floats && style->width <= 0 ? children[i].fittedWidth : style->width;
        if ((!floats && !flexRow) || width <= 0 || width > viewWidth / viewShareDivisor)
        {
            first = false;
            if (!floats && !flexRow && IsBlockStyle(*style) && !children[i].empty)
                besideFrom = i + 1;
            continue;
        }
        const ElementStyle::Float side =
            style->floating != ElementStyle::Float::None ? style->floating
            : style->marginLeft < 0 || first             ? ElementStyle::Float::Left
                                                         : ElementStyle::Float::Right;
        // A page keeps room for a sidebar on the left with a margin of the
        // content before it, which the sidebar is pulled up beside.
        const bool belowFlow = floats && side == ElementStyle::Float::Right;
        if (!HoldsMoreThan(children, i))
            return std::nullopt;
        return Sidebar{i, side, width, belowFlow ? besideFrom : 0};
    }
    return std::nullopt;
}

std::size_t SidebarGuess::LineRoomBeside(int columnWidth, int viewWidth)
{
    const int room = viewWidth - columnWidth - besideColumns;
    return room > 0 ? static_cast<std::size_t>(room / preformattedCharacterWidth) : 0;
}

int SidebarGuess::FittedWidth(const GumboNode& box, const PageStyles& styles, std::size_t& budget)
{
    struct Open
    {
        int indent;   // of the lines inside it
        int fontSize; // of its text
        bool block;
    };
    std::vector<Open> open{{0, rootFontPx, true}};
    int line = 0; // the width of the line of text being measured
    int widest = 0;
    std::size_t nodes = 0;
    bool tooLong = false;
    auto endLine = [&] {
        if (line > 0)
            widest = std::max(widest, open.back().indent + line);
        line = 0;
    };
    auto enter = [&](const GumboNode& node, int) {
        if (++nodes > measuredNodesOfOne || budget == 0)
        {
            tooLong = true;
            return TreeVisit::Stop;
        }
        --budget;
        if (node.type == GUMBO_NODE_TEXT)
            line += ShownCharacters(node.v.text.text) * open.back().fontSize *
                    characterWidthNumerator / characterWidthDenominator;
        if (node.type != GUMBO_NODE_ELEMENT)
            return TreeVisit::SkipChildren;
        const ElementStyle* style = styles.Of(node);
        if ((style && (style->display == ElementStyle::Display::None || style->hidden)) ||
            (node.v.element.tag_namespace == GUMBO_NAMESPACE_HTML &&
             TagTraits::LeftOut(node.v.element.tag, styles.Authored())))
            return TreeVisit::SkipChildren;
        if (node.v.element.tag == GUMBO_TAG_BR)
            endLine();
        if (const char* width =
                node.v.element.tag == GUMBO_TAG_IMG ? HtmlTree::Attribute(node, "width") : nullptr)
            line += std::clamp(std::atoi(width), 0, maxLengthPx);
        const bool block = style && IsBlockStyle(*style);
        if (block)
            endLine();
        open.push_back({open.back().indent + (block ? IndentOf(node, *style) : 0),
                        style ? style->fontSize : open.back().fontSize, block});
        return TreeVisit::Children;
    };
    auto leave = [&](const GumboNode&, int) {
        if (open.back().block)
            endLine();
        open.pop_back();
    };
    HtmlTree::Walk(box, enter, leave);
    if (tooLong)
        return 0;
    endLine();
    return std::min(widest, maxLengthPx);
}
