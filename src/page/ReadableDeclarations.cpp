/*
 * Feeds a CSS block to a litehtml style without the declarations that call calc(). A block free of
 * such calls goes to the engine whole; any other is split at its semicolons and the remaining
 * declarations are added one by one, in their order.
 */
#include "page/ReadableDeclarations.h"

#include "page/AsciiText.h"

#include <string>

namespace
{
// The function whose values the engine doesn't read, without its "(".
constexpr std::string_view unreadFunction = "calc";

bool HasUnreadFunction(std::string_view text)
{
    const std::size_t length = unreadFunction.size();
    // Just the four characters before each parenthesis are compared, so "-webkit-calc(" counts
    // too.
    for (std::size_t open = text.find('('); open != std::string_view::npos;
         open = text.find('(', open + 1))
        if (open >= length && AsciiLowerCase(text.substr(open - length, length)) == unreadFunction)
            return true;
    return false;
}
}

void AddReadableDeclarations(litehtml::style& style, const char* block,
                             const litehtml::element* element)
{
    if (!HasUnreadFunction(block))
    {
        style.add(block, "", element);
        return;
    }
    // The declarations as the engine's own parse splits them.
    litehtml::string_vector declarations;
    litehtml::split_string(block, declarations, ";", "", "\"'");
    for (const std::string& declaration : declarations)
        if (!HasUnreadFunction(declaration))
            style.add(declaration.c_str(), "", element);
}
