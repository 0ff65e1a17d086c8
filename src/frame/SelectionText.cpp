// The selection's text, read off its cells in page order with separators
// chosen by where the cells' blocks stand.

#include "frame/SelectionText.h"

#include <wx/html/htmlcell.h>

#include <utility>

namespace
{
int Depth(const wxHtmlCell* cell)
{
    int depth = 0;
    for (; cell; cell = cell->GetParent())
        ++depth;
    return depth;
}

// The children of the two cells' nearest common container that hold them
// (the cells themselves when they are siblings).
std::pair<const wxHtmlCell*, const wxHtmlCell*> BranchesApart(const wxHtmlCell* a,
                                                              const wxHtmlCell* b)
{
    int depthA = Depth(a);
    int depthB = Depth(b);
    for (; depthA > depthB; --depthA)
        a = a->GetParent();
    for (; depthB > depthA; --depthB)
        b = b->GetParent();
    while (a->GetParent() != b->GetParent())
    {
        a = a->GetParent();
        b = b->GetParent();
    }
    return {a, b};
}
}

bool SelectionText::SideBySide(const wxHtmlCell& left, const wxHtmlCell& right)
{
    // Cells of a table's row start at the row's top, each to the right of the
    // one before; a list's marker stands beside its item, their tops a few
    // pixels apart.
    const bool sameRow =
        right.GetPosY() == left.GetPosY() || (right.GetPosY() < left.GetPosY() + left.GetHeight() &&
                                              left.GetPosY() < right.GetPosY() + right.GetHeight());
    return sameRow && right.GetPosX() >= left.GetPosX() + left.GetWidth();
}

wxString SelectionText::Between(const wxHtmlCell* before, const wxHtmlCell* after)
{
    if (before->GetParent() == after->GetParent())
        return wxString();
    const auto [from, to] = BranchesApart(before, after);
    // Every block between the two is crossed: a cell with no text of its own
    // still counts as a column of its row, and a new row starts a new line.
    bool newLine = false;
    int columns = 0;
    bool containers = true;
    for (const wxHtmlCell* cell = from; cell && cell != to; cell = cell->GetNext())
    {
        const wxHtmlCell* next = cell->GetNext();
        if (next && SideBySide(*cell, *next))
        {
            ++columns;
            containers = containers && !cell->IsTerminalCell() && !next->IsTerminalCell();
        }
        else
        {
            newLine = true;
            columns = 0;
            containers = true;
        }
    }
    wxString between = newLine ? "\n" : "";
    if (columns > 0)
        between += containers ? wxString(columns, '\t') : wxString(" ");
    return between;
}

wxString SelectionText::WithoutEndSpaces(const wxString& text)
{
    wxString lines;
    lines.reserve(text.length());
    std::size_t spaces = 0;
    for (wxUniChar c : text)
    {
        if (c == ' ')
        {
            ++spaces;
            continue;
        }
        if (c != '\n' && c != '\t')
            lines.append(spaces, ' ');
        spaces = 0;
        lines += c;
    }
    return lines;
}

wxString SelectionText::Of(wxHtmlSelection& selection)
{
    wxString text;
    const wxHtmlCell* previous = nullptr;
    for (wxHtmlTerminalCellsInterator cell(selection.GetFromCell(), selection.GetToCell()); cell;
         ++cell)
    {
        wxString part = cell->ConvertToText(&selection);
        if (part.empty())
            continue;
        if (previous)
            text += Between(previous, *cell);
        text += part;
        previous = *cell;
    }
    // A browser copies the no-break spaces that keep words together as
    // ordinary ones.
    text.Replace(wxString(wxUniChar(0xA0)), " ");
    return WithoutEndSpaces(text);
}
