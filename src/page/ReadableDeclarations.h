// The declarations of a block that the CSS engine reads as a browser does.
// The engine reads no calc(): it takes a length of one for its default, and
// splits a shorthand that holds one at the spaces inside it, so that the
// sides after it get the wrong values. A declaration with one is left out,
// as a browser leaves out one it can't read, and the earlier declaration of
// the property holds.
#pragma once

#include <litehtml/litehtml.h>

// Adds to style, by the engine's own parsing, the declarations of block (a
// stylesheet's block or a style attribute) but those it can't read.
void AddReadableDeclarations(litehtml::style& style, const char* block,
                             const litehtml::element* element);
