// The page writer's colours: the backgrounds of blocks, cells, inline runs
// and the body, blended over what is painted under them, and the colour of
// an element's text on a FONT inside its other tags, never one that its
// background hides.

#include "page/HtmlTree.h"
#include "page/TextContrast.h"
#include "page/ViewMarkupParts.h"
#include "page/ViewMarkupWriter.h"

namespace
{
// The colour that an attribute of node names, or else otherwise.
std::uint32_t AttributeColour(const GumboNode& node, const char* name, std::uint32_t otherwise)
{
    const std::optional<StyleColour> colour = PageStyles::ColourOf(HtmlTree::Attribute(node, name));
    return colour && colour->alpha > 0 ? colour->rgb : otherwise;
}

bool HasBackground(const ElementStyle* style)
{
    return style && style->background != ElementStyle::transparent;
}
}

void ViewMarkupWriter::WriteBodyColours(const GumboNode& body, std::string& open, Frame& frame)
{
    frame.painted = AttributeColour(body, "bgcolor", viewBackground);
    frame.text = AttributeColour(body, "text", viewText);
    m_linkColour = AttributeColour(body, "link", viewLinks);
    // On a page that styles itself, text on the body's own colour attribute
    // reads as on a colour its styles set, as a cell's does.
    frame.styledColours = m_styles.Authored() && HtmlTree::Attribute(body, "bgcolor");
    const ElementStyle* style = m_styles.Of(body);
    if (!style)
        return;
    // A browser paints the page's root's background over the whole window
    // where the body has none of its own.
    const ElementStyle* root = m_styles.Of(m_tree.Root());
    const ElementStyle* painting = HasBackground(style) ? style : root;
    if (HasBackground(painting) && !HtmlTree::Attribute(body, "bgcolor"))
    {
        frame.painted =
            TextContrast::Blend(painting->background, painting->backgroundAlpha, viewBackground);
        AddAttribute(open, "bgcolor", Hex(frame.painted));
        frame.styledColours = true;
    }
    // The body's colour may be its own or the root's.
    if ((style->ownColour || style->colour != viewText || style->colourAlpha != 255) &&
        !HtmlTree::Attribute(body, "text"))
    {
        frame.text = TextContrast::Blend(style->colour, style->colourAlpha, frame.painted);
        frame.styledColours = true;
    }
    frame.wantedText = frame.text;
    if (!frame.styledColours)
        return;
    const std::uint32_t readable = TextContrast::Readable(frame.text, frame.painted, frame.text);
    if (readable != viewText && !HtmlTree::Attribute(body, "text"))
        AddAttribute(open, "text", Hex(readable));
    frame.text = readable;
}

std::string ViewMarkupWriter::PaintBackground(Element& element)
{
    const ElementStyle* style = element.style;
    Frame& frame = element.frame;
    if (!HasBackground(style))
        return {};
    const std::uint32_t painted =
        TextContrast::Blend(style->background, style->backgroundAlpha, frame.painted);
    frame.styledColours = true;
    if (painted == frame.painted)
        return {};
    frame.painted = painted;
    return Hex(painted);
}

void ViewMarkupWriter::AddBackground(Element& element)
{
    if (HtmlTree::Attribute(element.node, "bgcolor"))
    {
        element.frame.painted = AttributeColour(element.node, "bgcolor", element.frame.painted);
        // On a page that styles itself, text on a cell's own colour reads
        // as on a colour its styles set; a page without styles keeps its
        // markup as it is.
        element.frame.styledColours = element.frame.styledColours || m_styles.Authored();
        return;
    }
    const std::string background = PaintBackground(element);
    if (!background.empty())
        AddAttribute(element.attributes, "bgcolor", background);
}

void ViewMarkupWriter::WriteStyleColours(Element& element)
{
    const ElementStyle* style = element.style;
    const ElementStyle* parent = element.parentStyle;
    Frame& frame = element.frame;
    if (!style || !parent || !element.tags)
        return;
    // The background of an inline run, drawn behind each of its words and
    // the spaces after them. A block's is its BLOCK's or its cell's.
    if (!element.block)
    {
        const std::string background = PaintBackground(element);
        if (!background.empty())
            element.Wrap("span", " style=\"background-color:" + background + "\"");
    }
    // The view draws a link in a colour of its own, which only a colour set
    // for the link itself overrides, as in a browser.
    const bool link =
        element.tag == GUMBO_TAG_A && HtmlTree::Attribute(element.node, "href") != nullptr;
    const std::uint32_t around = frame.text;
    const std::uint32_t unwritten = link ? m_linkColour : around;
    // Text goes back to the colour the page wants for it where that reads:
    // the one around it may only stand in for it on another background.
    std::uint32_t wanted = link ? m_linkColour : frame.wantedText;
    if (style->colour != parent->colour || style->colourAlpha != parent->colourAlpha ||
        (link && style->ownColour))
    {
        wanted = TextContrast::Blend(style->colour, style->colourAlpha, frame.painted);
        frame.styledColours = true;
    }
    frame.wantedText = wanted;
    const std::uint32_t drawn =
        frame.styledColours ? TextContrast::Readable(wanted, frame.painted, around) : unwritten;
    frame.text = drawn;
    if (drawn == unwritten)
        return;
    std::string attributes;
    AddAttribute(attributes, "color", Hex(drawn));
    element.Wrap("font", attributes);
}
