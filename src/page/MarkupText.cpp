// Escaping text for markup, and folding names.

#include "page/MarkupText.h"

#include "page/AsciiText.h"

// Text is escaped in one pass over its bytes, so multi-byte UTF-8 passes through unchanged;
// escaping twice is not harmless, as "<" becomes "&lt;" and then "&amp;lt;". Name folding is left
// to AsciiLowerCase.
void AppendEscaped(std::string& out, std::string_view text, bool inAttribute)
{
    for (const char c : text)
    {
        switch (c)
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
            out += inAttribute ? "&quot;" : "\"";
            break;
        default:
            out += c;
        }
    }
}

std::string LowerCase(const char* text)
{
    return AsciiLowerCase(text);
}
