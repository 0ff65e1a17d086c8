// Writing an inline SVG element as an SVG document.

#include "package/SvgMarkup.h"

#include <cctype>
#include <vector>

namespace
{
// Quotes are escaped as well, so the same routine serves character data and the double-quoted
// attribute values.
void AppendEscaped(std::string& out, const char* text)
{
    for (const char* c = text; *c; ++c)
        switch (*c)
        {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += *c;
        }
}

// Prefers the name as the source spells it, put into SVG's mixed case where gumbo knows it:
// "LINEARGRADIENT" becomes "linearGradient". Opening and closing tags both get their name here, so
// they match.
std::string ElementName(const GumboElement& element)
{
    // A copy, because gumbo_tag_from_original_text narrows the piece in place from the whole tag
    // to its name.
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

// HTML lets through attribute names such as "@click", which would make the XML unreadable. The
// colon is allowed for prefixes such as "xlink:".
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

// Walks the tree with a stack of its own, so deep nesting doesn't use up the call stack. The
// result is empty when the size test in the loop fails, or when svg isn't an element in the SVG
// namespace.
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
            AppendEscaped(out, node.v.text.text);
            continue;
        }
        // Skipping a node here drops its whole subtree, since children are queued only further
        // down: comments go, and so does HTML inside foreignObject.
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
        // Descendants inherit both declarations, so only the root carries them.
        if (&node == &svg)
            out += " xmlns=\"http://www.w3.org/2000/svg\" "
                   "xmlns:xlink=\"http://www.w3.org/1999/xlink\"";
        for (unsigned i = 0; i < element.attributes.length; ++i)
        {
            const auto* attribute = static_cast<const GumboAttribute*>(element.attributes.data[i]);
            // Gumbo keeps a namespaced attribute's local name, "href" for "xlink:href", so the
            // prefix is put back.
            std::string attributeName = attribute->name;
            if (attribute->attr_namespace == GUMBO_ATTR_NAMESPACE_XLINK)
                attributeName = "xlink:" + attributeName;
            else if (attribute->attr_namespace == GUMBO_ATTR_NAMESPACE_XML)
                attributeName = "xml:" + attributeName;
            // The root has its declarations already, and XML forbids an attribute given twice.
            if (attribute->attr_namespace == GUMBO_ATTR_NAMESPACE_XMLNS ||
                attributeName.compare(0, 5, "xmlns") == 0 || !IsXmlName(attributeName.c_str()))
                continue;
            out += " " + attributeName + "=\"";
            AppendEscaped(out, attribute->value);
            out += "\"";
        }
        out += ">";
        // Last in, first out: for children a and b the stack holds closing, b, a, so a is written
        // first and the end tag last.
        pending.push_back({&node, true});
        for (unsigned i = element.children.length; i-- > 0;)
            pending.push_back({static_cast<const GumboNode*>(element.children.data[i]), false});
    }
    return out;
}
