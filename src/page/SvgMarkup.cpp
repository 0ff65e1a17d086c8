// Writing an inline SVG element as an SVG document.

#include "page/SvgMarkup.h"

#include "page/MarkupText.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace
{
std::string ElementName(const GumboElement& element)
{
    GumboStringPiece name = element.original_tag;
    if (name.data && name.length)
    {
        gumbo_tag_from_original_text(&name);
        if (const char* svgName = gumbo_normalize_svg_tagname(&name))
            return svgName;
        std::string lower(name.data, name.length);
        for (char& c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Only names that XML can read.
        for (char c : lower)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_' && c != '.')
                return "g";
        if (!lower.empty())
            return lower;
    }
    return element.tag == GUMBO_TAG_UNKNOWN ? "g" : gumbo_normalized_tagname(element.tag);
}

bool IsXmlName(const char* name)
{
    if (!*name || std::isdigit(static_cast<unsigned char>(*name)) || *name == '-')
        return false;
    for (const char* c = name; *c; ++c)
        if (!std::isalnum(static_cast<unsigned char>(*c)) && *c != '-' && *c != '_' && *c != '.' &&
            *c != ':')
            return false;
    return true;
}
}

std::string SvgMarkup(const GumboNode& svg, std::size_t maxBytes)
{
    std::string out;
    struct Pending
    {
        const GumboNode* node;
        bool closing;
    };
    std::vector<Pending> pending{{&svg, false}};
    while (!pending.empty())
    {
        if (out.size() > maxBytes)
            return {};
        const Pending next = pending.back();
        pending.pop_back();
        const GumboNode& node = *next.node;
        if (node.type == GUMBO_NODE_TEXT || node.type == GUMBO_NODE_WHITESPACE ||
            node.type == GUMBO_NODE_CDATA)
        {
            AppendEscaped(out, node.v.text.text, true);
            continue;
        }
        if (node.type != GUMBO_NODE_ELEMENT || node.v.element.tag_namespace != GUMBO_NAMESPACE_SVG)
            continue;
        const GumboElement& element = node.v.element;
        const std::string name = ElementName(element);
        if (next.closing)
        {
            out += "</" + name + ">";
            continue;
        }
        out += "<" + name;
        if (&node == &svg)
            out += " xmlns=\"http://www.w3.org/2000/svg\" "
                   "xmlns:xlink=\"http://www.w3.org/1999/xlink\"";
        for (unsigned i = 0; i < element.attributes.length; ++i)
        {
            const auto* attribute = static_cast<const GumboAttribute*>(element.attributes.data[i]);
            std::string attributeName = attribute->name;
            if (attribute->attr_namespace == GUMBO_ATTR_NAMESPACE_XLINK)
                attributeName = "xlink:" + attributeName;
            else if (attribute->attr_namespace == GUMBO_ATTR_NAMESPACE_XML)
                attributeName = "xml:" + attributeName;
            if (attribute->attr_namespace == GUMBO_ATTR_NAMESPACE_XMLNS ||
                attributeName.compare(0, 5, "xmlns") == 0 || !IsXmlName(attributeName.c_str()))
                continue;
            out += " " + attributeName + "=\"";
            AppendEscaped(out, attribute->value, true);
            out += "\"";
        }
        out += ">";
        pending.push_back({&node, true});
        for (unsigned i = element.children.length; i-- > 0;)
            pending.push_back({static_cast<const GumboNode*>(element.children.data[i]), false});
    }
    return out;
}

namespace
{
// The size of a label's text, in the picture's units: an SVG viewer's
// default where the picture gives none, and kept between sizes that can
// still be read and that fit a picture.
constexpr double defaultLabelSize = 14;
constexpr double minLabelSize = 4;
constexpr double maxLabelSize = 200;

double Number(const char* text, double otherwise)
{
    if (!text)
        return otherwise;
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    return end == text || !std::isfinite(value) ? otherwise : value;
}

const char* Attribute(const GumboNode& element, const char* name)
{
    const GumboAttribute* attribute = gumbo_get_attribute(&element.v.element.attributes, name);
    return attribute ? attribute->value : nullptr;
}

// "#rgb", "#rrggbb" and "rgb(r,g,b)", the forms picture generators write.
std::uint32_t Colour(const char* text)
{
    if (!text)
        return 0;
    unsigned r = 0, g = 0, b = 0;
    if (std::sscanf(text, "rgb(%u,%u,%u)", &r, &g, &b) == 3 && r < 256 && g < 256 && b < 256)
        return r << 16 | g << 8 | b;
    if (text[0] == '#' && std::strlen(text) == 7 &&
        std::sscanf(text + 1, "%2x%2x%2x", &r, &g, &b) == 3)
        return r << 16 | g << 8 | b;
    return 0;
}
}

PictureLabels SvgLabels(const GumboNode& svg, std::size_t maxLabels)
{
    PictureLabels labels;
    // The viewBox, else the width and height, is what x and y are in.
    if (const char* viewBox = Attribute(svg, "viewBox"))
    {
        double box[4] = {0, 0, 0, 0};
        if (std::sscanf(viewBox, "%lf%*[ ,]%lf%*[ ,]%lf%*[ ,]%lf", &box[0], &box[1], &box[2],
                        &box[3]) == 4 &&
            box[0] == 0 && box[1] == 0)
        {
            labels.width = box[2];
            labels.height = box[3];
        }
    }
    else
    {
        labels.width = Number(Attribute(svg, "width"), 0);
        labels.height = Number(Attribute(svg, "height"), 0);
    }
    if (!(labels.width > 0 && labels.height > 0))
        return labels;

    std::vector<const GumboNode*> pending{&svg};
    while (!pending.empty() && labels.labels.size() < maxLabels)
    {
        const GumboNode* node = pending.back();
        pending.pop_back();
        if (node->type != GUMBO_NODE_ELEMENT ||
            node->v.element.tag_namespace != GUMBO_NAMESPACE_SVG || Attribute(*node, "transform"))
            continue;
        if (ElementName(node->v.element) == "text")
        {
            PictureLabel label;
            label.x = Number(Attribute(*node, "x"), 0);
            label.y = Number(Attribute(*node, "y"), 0);
            for (std::vector<const GumboNode*> inside{node}; !inside.empty();)
            {
                const GumboNode* part = inside.back();
                inside.pop_back();
                if (part->type == GUMBO_NODE_TEXT || part->type == GUMBO_NODE_WHITESPACE)
                    label.text += part->v.text.text;
                else if (part->type == GUMBO_NODE_ELEMENT)
                    for (unsigned i = part->v.element.children.length; i-- > 0;)
                        inside.push_back(
                            static_cast<const GumboNode*>(part->v.element.children.data[i]));
            }
            const char* anchor = Attribute(*node, "text-anchor");
            label.anchor =
                anchor && std::strcmp(anchor, "middle") == 0 ? PictureLabel::Anchor::Middle
                : anchor && std::strcmp(anchor, "end") == 0  ? PictureLabel::Anchor::End
                                                             : PictureLabel::Anchor::Start;
            const char* baseline = Attribute(*node, "dominant-baseline");
            label.centred = baseline && (std::strcmp(baseline, "central") == 0 ||
                                         std::strcmp(baseline, "middle") == 0);
            const char* weight = Attribute(*node, "font-weight");
            label.bold = weight && std::strcmp(weight, "bold") == 0;
            label.size = std::clamp(Number(Attribute(*node, "font-size"), defaultLabelSize),
                                    minLabelSize, maxLabelSize);
            label.colour = Colour(Attribute(*node, "fill"));
            if (!label.text.empty() && std::isfinite(label.x) && std::isfinite(label.y))
                labels.labels.push_back(std::move(label));
            continue;
        }
        for (unsigned i = node->v.element.children.length; i-- > 0;)
            pending.push_back(static_cast<const GumboNode*>(node->v.element.children.data[i]));
    }
    return labels;
}
