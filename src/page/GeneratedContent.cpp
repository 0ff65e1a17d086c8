// Generated text through the CSS engine's own pseudo-element, which reads
// the content property's strings, escapes and attr() as the engine does.

#include "page/GeneratedContent.h"

#include "page/MarkupText.h"

#include <cstring>
#include <litehtml/el_before_after.h>
#include <memory>

namespace
{
// The most of a content value read: room for the text's quotes and escapes.
constexpr std::size_t maxContentValue = 4 * maxGeneratedBytes;
}

std::string GeneratedText(const litehtml::style& pseudo, const litehtml::element::ptr& element)
{
    const char* content = pseudo.get_property("content");
    if (!content || !*content)
        return {};
    if (const char* display = pseudo.get_property("display"))
        if (LowerCase(display) == "none")
            return {};
    // The value is as the engine parsed it from its declaration, without
    // a ';' outside quotes or a '!', so it reads back the same.
    const std::string value(content, strnlen(content, maxContentValue));
    auto generated = std::make_shared<litehtml::el_before>(element->get_document());
    generated->parent(element);
    generated->add_style("content:" + value, "");
    std::string text;
    generated->get_text(text);
    if (text.size() > maxGeneratedBytes)
    {
        std::size_t end = maxGeneratedBytes;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            --end;
        text.resize(end);
    }
    return text;
}
