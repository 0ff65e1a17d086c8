// Looking into the laid-out page of the HTML view.
#pragma once

#include <wx/string.h>

#include <vector>

class wxHtmlCell;
class wxHtmlWindow;

// Whether the page shown holds a cell of exactly this size: a picture that
// was found is laid out at its own size, a missing one as the toolkit's
// small missing-image symbol.
bool PageHasCellOfSize(const wxHtmlWindow* view, int width, int height);

// The targets of the links on the page shown, each once, in page order.
std::vector<wxString> PageLinks(const wxHtmlWindow* view);
