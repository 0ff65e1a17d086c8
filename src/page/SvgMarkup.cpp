// Writing an inline SVG element as an SVG document.

#include "page/SvgMarkup.h"

#include "page/AsciiText.h"
#include "page/HtmlTree.h"
#include "page/MarkupText.h"

#include <algorithm>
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
        const std::string lower = AsciiLowerCase({name.data, name.length});
        // Only names that XML can read.
        for (char c : lower)
            if (!IsAsciiAlphanumeric(c) && c != '-' && c != '_' && c != '.')
                return "g";
        if (!lower.empty())
            return lower;
    }
    return element.tag == GUMBO_TAG_UNKNOWN ? "g" : gumbo_normalized_tagname(element.tag);
}

bool IsXmlName(const char* name)
{
    if (!*name || IsAsciiDigit(*name) || *name == '-')
        return false;
    for (const char* c = name; *c; ++c)
        if (!IsAsciiAlphanumeric(*c) && *c != '-' && *c != '_' && *c != '.' && *c != ':')
            return false;
    return true;
}

// Appends the element's start tag, its attributes quoted and escaped, with
// the SVG and XLink namespaces declared on the document's root.
void AppendStartTag(std::string& out, const GumboNode& node, bool root)
{
    const GumboElement& element = node.v.element;
    out += "<" + ElementName(element);
    if (root)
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
}
}

std::string SvgMarkup(const GumboNode& svg, std::size_t maxBytes)
{
    std::string out;
    bool tooLong = false;
    auto enter = [&](const GumboNode& node, int) {
        if (out.size() > maxBytes)
        {
            tooLong = true;
            return TreeVisit::Stop;
        }
        if (node.type == GUMBO_NODE_TEXT || node.type == GUMBO_NODE_WHITESPACE ||
            node.type == GUMBO_NODE_CDATA)
        {
            AppendEscaped(out, node.v.text.text, true);
            return TreeVisit::SkipChildren;
        }
        if (node.type != GUMBO_NODE_ELEMENT || node.v.element.tag_namespace != GUMBO_NAMESPACE_SVG)
            return TreeVisit::SkipChildren;
        AppendStartTag(out, node, &node == &svg);
        return TreeVisit::Children;
    };
    auto leave = [&](const GumboNode& node, int) {
        if (out.size() > maxBytes)
            tooLong = true;
        else
            out += "</" + ElementName(node.v.element) + ">";
    };
    HtmlTree::Walk(svg, enter, leave);
    return tooLong ? std::string() : out;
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

// The label that a text element of the picture gives.
PictureLabel LabelOf(const GumboNode& text)
{
    PictureLabel label;
    label.x = Number(Attribute(text, "x"), 0);
    label.y = Number(Attribute(text, "y"), 0);
    label.text = HtmlTree::TextOf(text);
    const char* anchor = Attribute(text, "text-anchor");
    label.anchor = anchor && std::strcmp(anchor, "middle") == 0 ? PictureLabel::Anchor::Middle
                   : anchor && std::strcmp(anchor, "end") == 0  ? PictureLabel::Anchor::End
                                                                : PictureLabel::Anchor::Start;
    const char* baseline = Attribute(text, "dominant-baseline");
    label.centred =
        baseline && (std::strcmp(baseline, "central") == 0 || std::strcmp(baseline, "middle") == 0);
    const char* weight = Attribute(text, "font-weight");
    label.bold = weight && std::strcmp(weight, "bold") == 0;
    label.size = std::clamp(Number(Attribute(text, "font-size"), defaultLabelSize), minLabelSize,
                            maxLabelSize);
    label.colour = Colour(Attribute(text, "fill"));
    return label;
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

    HtmlTree::Walk(svg, [&](const GumboNode& node, int) {
        if (labels.labels.size() >= maxLabels)
            return TreeVisit::Stop;
        if (node.type != GUMBO_NODE_ELEMENT ||
            node.v.element.tag_namespace != GUMBO_NAMESPACE_SVG || Attribute(node, "transform"))
            return TreeVisit::SkipChildren;
        if (ElementName(node.v.element) != "text")
            return TreeVisit::Children;
        PictureLabel label = LabelOf(node);
        if (!label.text.empty() && std::isfinite(label.x) && std::isfinite(label.y))
            labels.labels.push_back(std::move(label));
        return TreeVisit::SkipChildren;
    });
    return labels;
}
