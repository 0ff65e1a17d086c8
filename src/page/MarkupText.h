// Text as the page writers put it into markup, and the white space of markup.
#pragma once

#include <string>
#include <string_view>

// Appends text with "&", "<" and ">" escaped, and '"' too in an attribute's
// value, which the writers always quote with it.
void AppendEscaped(std::string& out, std::string_view text, bool inAttribute);

// The text with its ASCII letters in lower case, as CSS and HTML names and
// keywords compare, and every other byte as it is, whatever the locale.
std::string LowerCase(const char* text);

// The white space between a tag's name and its attributes, and between its
// attributes, as the view's parser reads a tag: space, tab and the line ends.
// The program's own scans of a page's markup split tags at the same places.
inline bool IsTagSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// HTML's white space between words, form feed among it, as the HTML5 parser
// and CSS read text.
inline bool IsHtmlSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}
