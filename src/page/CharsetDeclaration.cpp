// Finding a page's declared character set with the HTML5 parser.

#include "page/CharsetDeclaration.h"

#include "page/AsciiText.h"
#include "page/HtmlTree.h"
#include "page/StartTags.h"

#include <vector>

namespace
{
std::string Latin1ToUtf8(std::string_view bytes)
{
    std::string utf8;
    utf8.reserve(bytes.size() + bytes.size() / 8);
    for (char byte : bytes)
    {
        const auto value = static_cast<unsigned char>(byte);
        if (value < 0x80)
            utf8 += byte;
        else
        {
            utf8 += static_cast<char>(0xC0 | (value >> 6));
            utf8 += static_cast<char>(0x80 | (value & 0x3F));
        }
    }
    return utf8;
}

}

std::string CharsetOfContentType(std::string_view contentType)
{
    const std::string lower = AsciiLowerCase(contentType);
    const std::size_t at = lower.find("charset=");
    if (at == std::string::npos)
        return {};
    std::size_t start = at + 8;
    while (start < contentType.size() && (contentType[start] == '"' || contentType[start] == '\''))
        ++start;
    std::size_t end = start;
    while (end < contentType.size() && contentType[end] != ';' && contentType[end] != '"' &&
           contentType[end] != '\'' && !IsAsciiSpace(contentType[end]))
        ++end;
    return std::string(contentType.substr(start, end - start));
}

std::string CharsetDeclaredIn(std::string_view head)
{
    const HtmlTree tree(Latin1ToUtf8(head));
    std::string declared;
    HtmlTree::Walk(tree.Root(), [&declared](const GumboNode& node, int) {
        if (node.type != GUMBO_NODE_ELEMENT)
            return TreeVisit::SkipChildren;
        if (node.v.element.tag == GUMBO_TAG_META)
        {
            if (const char* charset = HtmlTree::Attribute(node, "charset"))
            {
                declared = charset;
                return TreeVisit::Stop;
            }
            const char* httpEquiv = HtmlTree::Attribute(node, "http-equiv");
            const char* content = HtmlTree::Attribute(node, "content");
            if (httpEquiv && content && StartTags::SameLetters(httpEquiv, "CONTENT-TYPE"))
            {
                declared = CharsetOfContentType(content);
                if (!declared.empty())
                    return TreeVisit::Stop;
            }
        }
        return TreeVisit::Children;
    });
    return declared;
}
