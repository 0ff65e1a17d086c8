// Text as the page writers put it into markup.
#pragma once

#include <string>
#include <string_view>

// Appends text with "&", "<" and ">" escaped, and '"' too in an attribute's
// value, which the writers always quote with it.
void AppendEscaped(std::string& out, std::string_view text, bool inAttribute);

// The text with its ASCII letters in lower case, as CSS and HTML names and
// keywords compare.
std::string LowerCase(const char* text);
