// The character sets that a page declares in its META elements, read by one
// rule for the reader, which follows a declaration, and for the check, which
// reports what the reader made of them. A META declares a character set by
// its charset attribute (<meta charset="utf-8">) or by the charset of an
// http-equiv Content-Type's content; any other META (a refresh whose
// content holds "charset=") declares none. Only a declaration before the
// page's first BODY tag counts, as in the view.
#pragma once

#include "page/ViewMarkup.h"

#include <string>
#include <string_view>
#include <vector>

// The declarations of the page's bytes, read as ISO-8859-1 (the one reading
// in which every byte is a character): each before its first BODY tag, in
// the page's order, then the first after it, which nothing follows.
std::vector<CharsetDeclaration> ReadCharsetDeclarations(std::string_view page);

// The declaration that the reader follows: the first before BODY, or null.
const CharsetDeclaration* FollowedDeclaration(const std::vector<CharsetDeclaration>& declarations);

// The charset in a Content-Type value ("text/html; charset=UTF-8"), or empty.
std::string CharsetOfContentType(std::string_view contentType);
