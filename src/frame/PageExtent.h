// How far right the laid-out page reaches: its widest line, also where a
// line runs on past the block it is in (OverflowCell), which the toolkit's
// own measure of the page leaves out.
#pragma once

class wxHtmlContainerCell;

// The page's width in pixels: its own, or the right edge of its rightmost
// word or picture if that is further. 0 for no page.
int PageExtent(const wxHtmlContainerCell* page);
