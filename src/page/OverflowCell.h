// The view's cell around a preformatted block (PRE): as wide as the room it
// is laid out in, whatever the width of its lines, which run on past its
// right edge as a browser lets a block's content overflow. The toolkit
// widens the block around a wider cell, and a table's column to the widest
// line in it, so that a long line of code, at a large size of the text,
// would push the paragraphs beside it in the same column past the right
// edge of the view.
#pragma once

#include <wx/html/htmlcell.h>

class OverflowCell : public wxHtmlContainerCell
{
public:
    explicit OverflowCell(wxHtmlContainerCell* parent) : wxHtmlContainerCell(parent) {}

    void Layout(int w) override;
};
