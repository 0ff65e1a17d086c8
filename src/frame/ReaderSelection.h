// How the reader's mouse selects in the laid-out page where the toolkit's
// view selects otherwise than a browser: a double-click takes the word
// without the punctuation beside it, and a drag that starts off the text
// starts at the line beside it.
#pragma once

#include <wx/gdicmn.h>

class wxDC;
class wxHtmlCell;
class wxHtmlContainerCell;
class wxHtmlSelection;

class ReaderSelection
{
public:
    // A new selection of the word at pos (in the page's coordinates), its
    // letters and digits alone, measured in the font the word is drawn in;
    // of the spaces or the one mark there, when that is what is under pos;
    // of the whole cell for a picture. Null where there is no cell.
    static wxHtmlSelection* WordAt(const wxHtmlContainerCell* page, const wxPoint& pos, wxDC& dc);

    // Where a selection dragged from pos, which is on no cell, begins: the
    // start of the line beside pos (or its end, when pos is past the line's
    // end), or of the first line below it. The cell is null on a page
    // without cells.
    struct Start
    {
        const wxHtmlCell* cell;
        wxPoint pos;
    };
    static Start DragStart(const wxHtmlContainerCell* page, const wxPoint& pos);
};
