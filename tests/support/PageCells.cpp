// Walks the cell tree of the page shown.

#include "support/PageCells.h"

#include <wx/html/htmlwin.h>

namespace
{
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
