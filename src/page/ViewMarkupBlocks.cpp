// The page writer's block boxes: a block's spacing, indentation, shading
// and alignment, on its own tag and a BLOCK around it.

#include "page/BlockTag.h"
#include "page/HtmlTree.h"
#include "page/MarkupText.h"
#include "page/PageStyles.h"
#include "page/TagTraits.h"
#include "page/ViewMarkupParts.h"
#include "page/ViewMarkupWriter.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace
{
// The attribute of a side of the BLOCK, the pixels kept within most; none
// for no pixels.
std::string SideAttribute(const char* name, int pixels, int most)
{
    pixels = std::clamp(pixels, 0, most);
    return pixels > 0 ? std::string(" ") + name + "=\"" + std::to_string(pixels) + "\"" : "";
}

// Whether the element's content starts with a line of text, before any
// block, looked for through the inline elements around it (anchors, most
// often) within a few nodes. The view's DIV starts a line that holds the
// height of one even when a block follows or nothing does: a DIV that
// doesn't start with text puts a blank line.
bool StartsWithText(const GumboNode& element, const PageStyles& styles)
{
    constexpr int mostNodes = 32; // an anchor or two, and the text they hold
    int nodes = 0;
    bool text = false;
    HtmlTree::Walk(element, [&](const GumboNode& node, int depth) {
        if (depth == 0)
            return TreeVisit::Children;
        if (++nodes > mostNodes)
            return TreeVisit::Stop;
        if (node.type == GUMBO_NODE_TEXT || node.type == GUMBO_NODE_CDATA)
        {
            text = true;
            return TreeVisit::Stop;
        }
        if (node.type != GUMBO_NODE_ELEMENT)
            return TreeVisit::SkipChildren;
        const ElementStyle* style = styles.Of(node);
        if (!style || style->display == ElementStyle::Display::None || style->hidden)
            return TreeVisit::SkipChildren;
        return style->display == ElementStyle::Display::Inline ? TreeVisit::Children
                                                               : TreeVisit::Stop;
    });
    return text;
}
}

void ViewMarkupWriter::Align(Element& element)
{
    if (const char* value = HtmlTree::Attribute(element.node, "align"))
        AddAttribute(element.attributes, "align", LowerCase(value));
    else if (element.style && element.parentStyle)
    {
        const std::string& textAlign = element.style->textAlign;
        if (textAlign != element.parentStyle->textAlign &&
            (textAlign == "center" || textAlign == "right" || textAlign == "left" ||
             textAlign == "justify"))
            AddAttribute(element.attributes, "align", textAlign);
    }
}

bool ViewMarkupWriter::DrawnInline(const Element& element) const
{
    // A block tag that the page's styles display inline stands in its line,
    // without the view's block around it.
    return element.style && m_styles.Authored() &&
           element.style->display == ElementStyle::Display::Inline;
}

void ViewMarkupWriter::WriteBlockBox(Element& element)
{
    if (!element.blockBox || !element.tags)
        return;
    const bool keepsName = TagTraits::Has(element.tag, TagTrait::KeepsName);
    if (element.style && element.block)
    {
        // On a page that styles itself the box holds the block's spacing
        // wherever the view would space it on its own, or put a blank line
        // in it, so that it is a BLOCK, spaced as the margins collapse.
        const std::string box = BoxAttributes(element);
        if (!box.empty())
        {
            element.blockOpen = BlockTagOpening(box);
            element.blockClose = BlockTagEnd();
            ++element.frame.depth;
        }
        // The element's own tag where the view knows it, a DIV for any
        // other block, and the BLOCK around it for what the tag can't say.
        if (!element.open.empty())
            return;
    }
    else if (!keepsName || DrawnInline(element))
        return;
    const std::string name = keepsName ? TagTraits::ViewName(element.tag) : "div";
    element.open = "<" + name + element.attributes + ">";
    element.close = "</" + name + ">";
    ++element.frame.depth;
}

std::string ViewMarkupWriter::BoxAttributes(Element& element)
{
    const ElementStyle& style = *element.style;
    Frame& frame = element.frame;
    // A box the view draws holds the padding inside its borders; else
    // the padding is indentation as the margin is.
    const bool drawsBox = style.DrawsBox();
    const bool ownIndent = TagTraits::Has(element.tag, TagTrait::OwnIndent);
    int left = style.marginLeft + (drawsBox ? 0 : style.paddingLeft);
    if (frame.reservedLeft > 0 && left >= frame.reservedLeft * SidebarGuess::reservedMargin::num /
                                              SidebarGuess::reservedMargin::den)
    {
        left -= frame.reservedLeft;
        frame.reservedLeft = 0;
    }
    const int right = style.marginRight + (drawsBox ? 0 : style.paddingRight);
    std::string box;
    if (!ownIndent)
    {
        box += SideAttribute("left", left, maxIndent);
        box += SideAttribute("right", right, maxIndent);
    }
    box += VerticalSpacing(element, !drawsBox);
    const std::string background = PaintBackground(element);
    if (!background.empty())
        box += " bgcolor=\"" + background + "\"";
    if (drawsBox)
        box += DrawnBoxAttributes(style, !ownIndent);
    return box;
}

namespace
{
// A measure as the BLOCK tag reads it: pixels, or a percentage to two
// places.
std::string MeasureValue(const ElementStyle::Measure& measure)
{
    using Unit = ElementStyle::Measure::Unit;
    switch (measure.unit)
    {
    case Unit::Auto:
        return {};
    case Unit::Pixels:
        return std::to_string(measure.value);
    case Unit::Percent:
    {
        char text[16];
        const int per = ElementStyle::Measure::perPercent;
        std::snprintf(text, sizeof text, "%d.%02d%%", measure.value / per, measure.value % per);
        return text;
    }
    }
    return {};
}
}

std::string ViewMarkupWriter::DrawnBoxAttributes(const ElementStyle& style, bool padded) const
{
    std::string box;
    auto number = [&box](const std::string& name, int pixels, int most) {
        pixels = std::clamp(pixels, 0, most);
        if (pixels > 0)
            box += " " + name + "=\"" + std::to_string(pixels) + "\"";
    };
    const struct
    {
        const char* name;
        const ElementStyle::Border& border;
        int padding;
        int most;
    } sides[] = {{"top", style.borderTop, style.paddingTop, maxSpacing},
                 {"right", style.borderRight, style.paddingRight, maxIndent},
                 {"bottom", style.borderBottom, style.paddingBottom, maxSpacing},
                 {"left", style.borderLeft, style.paddingLeft, maxIndent}};
    // Four sides alike, as most boxes have them, are written once.
    const bool alike = style.borderTop == style.borderRight &&
                       style.borderTop == style.borderBottom && style.borderTop == style.borderLeft;
    if (alike && style.borderTop.width > 0)
    {
        number("border", style.borderTop.width, PageStyles::maxBorderPx);
        box += " bordercolor=\"" + Hex(style.borderTop.colour) + "\"";
    }
    for (const auto& side : sides)
    {
        const std::string border = std::string("border") + side.name;
        if (!alike && side.border.width > 0)
        {
            number(border, side.border.width, PageStyles::maxBorderPx);
            box += " " + border + "color=\"" + Hex(side.border.colour) + "\"";
        }
        if (padded)
            number(std::string("pad") + side.name, side.padding, side.most);
    }
    for (const auto& [name, measure] :
         {std::pair<const char*, const ElementStyle::Measure&>{"width", style.boxWidth},
          {"maxwidth", style.maxWidth}})
        if (const std::string value = MeasureValue(measure); !value.empty())
            AddAttribute(box, name, value);
    if (style.borderBox)
        AddAttribute(box, "sizing", "border");
    // Auto margins place a box narrower than its block, as CSS centres it.
    if (style.marginLeftAuto)
        AddAttribute(box, "place", style.marginRightAuto ? "center" : "right");
    return box;
}

std::string ViewMarkupWriter::VerticalSpacing(const Element& element, bool padded) const
{
    const ElementStyle& style = *element.style;
    const int paddingTop = padded ? style.paddingTop : 0;
    const int paddingBottom = padded ? style.paddingBottom : 0;
    // A page without styles is spaced by the view's own tags.
    if (!m_margins)
        return element.ownSpacing ? std::string()
                                  : SideAttribute("top", paddingTop, maxSpacing) +
                                        SideAttribute("bottom", paddingBottom, maxSpacing);
    // The gaps of the margins as they collapse, outside the padding, in
    // place of what the view's tags inside would space at its edges.
    const MarginCollapse::Gaps gaps = m_margins->Of(element.node);
    auto sum = [](int gap, int padding) {
        return std::clamp(gap, 0, maxSpacing) + std::clamp(padding, 0, maxSpacing);
    };
    const std::string spacing = SideAttribute("top", sum(gaps.above, paddingTop), maxSpacing) +
                                SideAttribute("bottom", sum(gaps.below, paddingBottom), maxSpacing);
    // Where nothing spaces it, the view's DIV is as a browser draws it.
    if (spacing.empty() && !element.ownSpacing && StartsWithText(element.node, m_styles))
        return spacing;
    return spacing + " spacing=\"exact\"";
}
