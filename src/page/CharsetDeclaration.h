// The character set that a page's head declares in a META element: its
// charset attribute (<meta charset="utf-8">), or the charset of an
// http-equiv Content-Type's content.
#pragma once

#include <string>
#include <string_view>

// head: the page's bytes before its first BODY tag, read as ISO-8859-1, the
// one reading in which every byte is a character. Empty when the head
// declares nothing.
std::string CharsetDeclaredIn(std::string_view head);

// The charset in a Content-Type value ("text/html; charset=UTF-8"), or empty.
std::string CharsetOfContentType(std::string_view contentType);
