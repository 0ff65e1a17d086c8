// Walks the cell tree of the page shown.

#include "support/PageCells.h"

#include <wx/html/htmlwin.h>

#include <algorithm>

namespace
{
void CollectLinks(const wxHtmlCell* cell, std::vector<wxString>& links)
{
    for (; cell; cell = cell->GetNext())
    {
        if (!cell->GetFirstChild())
            if (const wxHtmlLinkInfo* link = cell->GetLink())
                if (std::find(links.begin(), links.end(), link->GetHref()) == links.end())
                    links.push_back(link->GetHref());
        CollectLinks(cell->GetFirstChild(), links);
    }
}

bool HasCellOfSize(const wxHtmlCell* cell, int width, int height)
{
    for (; cell; cell = cell->GetNext())
        if ((cell->GetWidth() == width && cell->GetHeight() == height) ||
            HasCellOfSize(cell->GetFirstChild(), width, height))
            return true;
    return false;
}
}

bool PageHasCellOfSize(const wxHtmlWindow* view, int width, int height)
{
    return HasCellOfSize(view->GetInternalRepresentation(), width, height);
}

std::vector<wxString> PageLinks(const wxHtmlWindow* view)
{
    std::vector<wxString> links;
    CollectLinks(view->GetInternalRepresentation(), links);
    return links;
}
