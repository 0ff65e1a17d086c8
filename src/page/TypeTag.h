// The TYPE tag of the view's markup: a font of an exact size in pixels, a
// family list, a line height and decorations, as a page's styles set them,
// for the text inside it. The view's own FONT sizes go in seven steps; TYPE
// draws the size that the page computes. Pages only get it from the
// program's page writer, never from their authors.
//
// Attributes: PX, the font's size in CSS pixels; FACE, the families asked
// for, lower case, joined by commas (empty: the view's own), which the view
// maps to the machine's faces as it lays the page out; LH, the line's height
// in pixels (0: the font's own); UNDERLINE="0" takes the view's underline off
// (links), BOLD="0" and ITALIC="0" the bold and italic of the tags around it
// (H1, EM); STRIKE="1" draws a line through.
#pragma once

#include <string>

// The tag's name in the view's markup. The tag's handler is registered by the
// unit that defines it, so that any program that writes the tag, and so
// links this name, has the handler too, from a static library as well.
extern const char* const typeTagName;
