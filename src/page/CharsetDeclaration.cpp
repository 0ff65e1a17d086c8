// Reading a page's character-set declarations with the HTML5 parser.

#include "page/CharsetDeclaration.h"

#include "page/AsciiText.h"
#include "page/HtmlTree.h"
#include "page/StartTags.h"

#include <algorithm>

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

// Whether the text could hold a declaration at all: parsing it costs far
// more than this look for the word that every declaration holds.
bool MentionsCharset(std::string_view text)
{
    static const std::string_view word = "charset=";
    return std::search(text.begin(), text.end(), word.begin(), word.end(),
                       [](char a, char b) { return AsciiLower(a) == b; }) != text.end();
}

// The character set that a META element declares, or empty.
std::string DeclaredBy(const GumboNode& meta)
{
    if (const char* charset = HtmlTree::Attribute(meta, "charset"))
        return charset;
    const char* httpEquiv = HtmlTree::Attribute(meta, "http-equiv");
    const char* content = HtmlTree::Attribute(meta, "content");
    if (httpEquiv && content && StartTags::SameLetters(httpEquiv, "CONTENT-TYPE"))
        return CharsetOfContentType(content);
    return {};
}

// The declarations of the META elements of markup, in its order; lines are
// counted from firstLine.
void AddDeclarations(std::string_view markup, unsigned firstLine, bool inHead,
                     std::vector<CharsetDeclaration>& declarations)
{
    const HtmlTree tree(Latin1ToUtf8(markup));
    HtmlTree::Walk(tree.Root(), [&](const GumboNode& node, int) {
        if (node.type != GUMBO_NODE_ELEMENT)
            return TreeVisit::SkipChildren;
        const GumboElement& element = node.v.element;
        if (element.tag == GUMBO_TAG_META && element.tag_namespace == GUMBO_NAMESPACE_HTML)
        {
            const std::string charset = DeclaredBy(node);
            if (!charset.empty())
                declarations.push_back({charset, firstLine + element.start_pos.line - 1, inHead});
        }
        return TreeVisit::Children;
    });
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

std::vector<CharsetDeclaration> ReadCharsetDeclarations(std::string_view page)
{
    std::vector<CharsetDeclaration> declarations;
    StartTags tag(page);
    bool hasBody = false;
    while (!hasBody && tag.Next())
        hasBody = tag.IsOneOf({"BODY"});
    const std::string_view head = page.substr(0, hasBody ? tag.Start() : page.size());
    // The whole head is parsed, as a declaration counts wherever the parser
    // puts its META, in HEAD or not.
    if (MentionsCharset(head))
        AddDeclarations(head, 1, true, declarations);
    if (!hasBody || !MentionsCharset(page.substr(head.size())))
        return declarations;
    // After BODY only the first META that declares one is wanted, to say that
    // the view ignores it: each META alone, read by the same rule.
    while (tag.Next())
    {
        if (!tag.IsOneOf({"META"}) || !MentionsCharset(tag.Attributes()))
            continue;
        const std::string_view meta = page.substr(tag.Start(), tag.End() + 1 - tag.Start());
        const auto line =
            static_cast<unsigned>(1 + std::count(page.begin(), page.begin() + tag.Start(), '\n'));
        AddDeclarations(meta, line, false, declarations);
        if (!declarations.empty() && !declarations.back().inHead)
            break;
    }
    return declarations;
}

const CharsetDeclaration* FollowedDeclaration(const std::vector<CharsetDeclaration>& declarations)
{
    const auto followed =
        std::find_if(declarations.begin(), declarations.end(),
                     [](const CharsetDeclaration& declaration) { return declaration.inHead; });
    return followed == declarations.end() ? nullptr : &*followed;
}
