// The pictures that a page of the package refers to, found with the
// toolkit's own HTML parser.
#pragma once

#include <wx/string.h>

#include <vector>

// The src of every IMG and the background of BODY, as written, in the order
// of the page.
std::vector<wxString> PicturesOf(const wxString& html);
