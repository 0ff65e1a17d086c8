// An SVG element written inside a page, as the SVG document of a picture of
// its own.
#pragma once

#include "pictures/PictureLabels.h"

#include <cstddef>
#include <gumbo.h>
#include <string>

// The element's subtree as an SVG document: its elements with the letter case
// of their SVG names, their attributes quoted and escaped, with the SVG and
// XLink namespaces declared. HTML inside it (a foreignObject's) is left out.
// Empty when the document would be longer than maxBytes.
std::string SvgMarkup(const GumboNode& svg, std::size_t maxBytes);

// The picture's text elements, which the picture decoder doesn't draw: those
// placed by x and y alone, outside any transform, at most maxLabels.
PictureLabels SvgLabels(const GumboNode& svg, std::size_t maxLabels);
