// The laid-out page's width with the lines that run on past their blocks.

#include "frame/PageExtent.h"

#include <wx/html/htmlcell.h>

#include <algorithm>

int PageExtent(const wxHtmlContainerCell* page)
{
    if (!page)
        return 0;
    int extent = page->GetWidth();
    for (wxHtmlTerminalCellsInterator cell(page->GetFirstTerminal(), page->GetLastTerminal()); cell;
         ++cell)
        extent = std::max(extent, cell->GetAbsPos().x + cell->GetWidth());
    return extent;
}
