// The text of a selection of the laid-out page as a reader copies it, rather
// than the toolkit's cell by cell: a table's rows one a line with their
// cells separated by tabs, no space left at the end of a line, and no-break
// spaces as plain spaces.
#pragma once

#include <wx/string.h>

class wxHtmlCell;
class wxHtmlSelection;

class SelectionText
{
public:
    // The selected text. The selection's ends are cut at their character
    // positions when the selection has them, as its drawing sets them.
    static wxString Of(wxHtmlSelection& selection);

private:
    // What goes between the text of two cells that follow each other in the
    // page: nothing within a block, a tab (or one per empty cell) between
    // cells side by side in a row, a space between a list's marker and its
    // item, and a line break between blocks.
    static wxString Between(const wxHtmlCell* before, const wxHtmlCell* after);
    static bool SideBySide(const wxHtmlCell& left, const wxHtmlCell& right);
    // The text without the spaces that end its lines and its table's cells.
    static wxString WithoutEndSpaces(const wxString& text);
};
