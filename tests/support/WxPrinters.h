// Lets GoogleTest print the toolkit's strings as text in failure messages.
#pragma once

#include <wx/string.h>

#include <ostream>

inline void PrintTo(const wxString& text, std::ostream* os)
{
    *os << '"' << text.utf8_string() << '"';
}
