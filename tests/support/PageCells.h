// Looking into the laid-out page of the HTML view.
#pragma once

#include <wx/string.h>

#include <functional>
#include <vector>

class wxHtmlCell;
class wxHtmlWindow;

// The first cell of the page shown, in page order, for which test holds.
const wxHtmlCell* FindCell(const wxHtmlWindow* view,
                           const std::function<bool(const wxHtmlCell&)>& test);

// The target of the link that a word or picture of the page belongs to, or an
// empty string. (Containers answer for the link of their first child too, so
// only cells without children count.)
wxString LinkTarget(const wxHtmlCell& cell);

// Whether the page shown holds a cell of exactly this size: a picture that
// was found is laid out at its own size, a missing one as the toolkit's
// small missing-image symbol.
bool PageHasCellOfSize(const wxHtmlWindow* view, int width, int height);

// The targets of the links on the page shown, each once, in page order.
std::vector<wxString> PageLinks(const wxHtmlWindow* view);
