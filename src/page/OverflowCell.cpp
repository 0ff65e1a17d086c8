// A preformatted block that leaves the width of the block around it alone.

#include "page/OverflowCell.h"

#include <algorithm>

void OverflowCell::Layout(int w)
{
    wxHtmlContainerCell::Layout(w);
    // The largest width (what a table's column would like to be) stays the
    // lines' own, so that a column with room to spare still shows them whole.
    m_Width = std::min(m_Width, std::max(w, 1));
}
