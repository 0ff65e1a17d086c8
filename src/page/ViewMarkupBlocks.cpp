// The page writer's block boxes: a block's spacing, indentation, shading
// and alignment, on its own tag and a BLOCK around it.

#include "page/BlockTag.h"
#include "page/HtmlTree.h"
#include "page/MarkupText.h"
#include "page/TagTraits.h"
#include "page/ViewMarkupParts.h"
#include "page/ViewMarkupWriter.h"

#include <algorithm>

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

void ViewMarkupWriter::WriteBlockBox(Element& element)
{
    if (!element.blockBox || !element.tags)
        return;
    const bool keepsName = TagTraits::Has(element.tag, TagTrait::KeepsName);
    if (element.style && element.block)
    {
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
    else if (!keepsName)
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
    int left = style.marginLeft + style.paddingLeft;
    if (frame.reservedLeft > 0 && left >= frame.reservedLeft * SidebarGuess::reservedMargin::num /
                                              SidebarGuess::reservedMargin::den)
    {
        left -= frame.reservedLeft;
        frame.reservedLeft = 0;
    }
    const int right = style.marginRight + style.paddingRight;
    // A browser lets the margins of blocks that meet collapse into the
    // larger one; the view's indentations add up. Each block's margin
    // is given once, below it, as the larger of its two: between blocks
    // of one kind that is the browser's gap.
    const int top = style.paddingTop;
    const int bottom = std::max(style.marginTop, style.marginBottom) + style.paddingBottom;
    std::string box;
    auto side = [&](const char* name, int pixels, int most) {
        pixels = std::clamp(pixels, 0, most);
        if (pixels > 0)
            box += std::string(" ") + name + "=\"" + std::to_string(pixels) + "\"";
    };
    if (!TagTraits::Has(element.tag, TagTrait::OwnIndent))
    {
        side("left", left, maxIndent);
        side("right", right, maxIndent);
    }
    if (!element.ownSpacing)
    {
        side("top", top, maxSpacing);
        side("bottom", bottom, maxSpacing);
    }
    const std::string background = PaintBackground(element);
    if (!background.empty())
        box += " bgcolor=\"" + background + "\"";
    return box;
}
