// The page writer's colours: the colour of an element's text, from its
// style, on a FONT inside its other tags.

#include "page/ViewMarkupParts.h"
#include "page/ViewMarkupWriter.h"

void ViewMarkupWriter::WriteStyleColours(Element& element)
{
    const ElementStyle* style = element.style;
    const ElementStyle* parent = element.parentStyle;
    if (!style || !parent || !element.tags)
        return;
    // The view gives links a colour of its own, which only a colour set
    // for the link itself overrides, as in a browser.
    if (style->colour != parent->colour || (element.tag == GUMBO_TAG_A && style->ownColour))
    {
        std::string attributes;
        AddAttribute(attributes, "color", Hex(style->colour));
        element.Wrap("font", attributes);
    }
}
