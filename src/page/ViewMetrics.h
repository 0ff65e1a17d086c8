// The figures of the screen that pages are styled and written for, written
// once for the page path and those who call it.
#pragma once

// The width of the view, in pixels, that a page is styled for when the view's
// own isn't known (the check, the fuzz targets): a common laptop screen's.
constexpr int defaultViewWidth = 1280;

// The height of the view, in pixels, that media queries and viewport units
// see: that laptop screen's, less the window's bars.
constexpr int viewHeight = 900;

// The font of the root element, in pixels: a browser's default, which the
// view's normal font matches.
constexpr int rootFontPx = 16;

// The largest length of a margin, padding or width, in pixels, that the page
// path reads, and the most units of any length: far past any screen, and
// small enough that sums of lengths, and a length in units of a font or of
// the view, stay well within an int. Every length is clamped to it where it
// is read, before any arithmetic.
constexpr int maxLengthPx = 100000;
