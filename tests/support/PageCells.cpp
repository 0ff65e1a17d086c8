// Walks the cell tree of the page shown.

#include "support/PageCells.h"

#include <wx/html/htmlwin.h>

#include <algorithm>

namespace
{
// Walks the cell tree depth first, a cell before its children and those before its next sibling,
// which gives page order. FindCell starts the walk at the page's root; the size and link searches
// pass it their own tests.
const wxHtmlCell* FindFrom(const wxHtmlCell* cell,
                           const std::function<bool(const wxHtmlCell&)>& test)
{
    for (; cell; cell = cell->GetNext())
    {
        if (test(*cell))
            return cell;
        // A childless cell passes nullptr here, and the inner loop then ends at once.
        if (const wxHtmlCell* found = FindFrom(cell->GetFirstChild(), test))
            return found;
    }
    return nullptr;
}
}

const wxHtmlCell* FindCell(const wxHtmlWindow* view,
                           const std::function<bool(const wxHtmlCell&)>& test)
{
    return FindFrom(view->GetInternalRepresentation(), test);
}

wxString LinkTarget(const wxHtmlCell& cell)
{
    const wxHtmlLinkInfo* link = cell.GetFirstChild() ? nullptr : cell.GetLink();
    return link ? link->GetHref() : wxString();
}

bool PageHasCellOfSize(const wxHtmlWindow* view, int width, int height)
{
    return FindCell(view, [&](const wxHtmlCell& cell) {
        return cell.GetWidth() == width && cell.GetHeight() == height;
    });
}

std::vector<wxString> PageLinks(const wxHtmlWindow* view)
{
    std::vector<wxString> links;
    // Visits every cell: the test never holds.
    FindCell(view, [&](const wxHtmlCell& cell) {
        const wxString target = LinkTarget(cell);
        // A link over three words can give three cells with one target; only the first adds it.
        if (!target.empty() && std::find(links.begin(), links.end(), target) == links.end())
            links.push_back(target);
        return false;
    });
    return links;
}
