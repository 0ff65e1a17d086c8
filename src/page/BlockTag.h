// The one tag of the view's markup that isn't HTML: BLOCK, a block with the
// spacing, indentation, shading and alignment that a page's styles give it,
// drawn with the view's own containers. Pages only get it from the program's
// page writer, never from their authors.
#pragma once

// Makes sure the tag's handler is linked in, from a static library too:
// every parser of the view's markup knows the tag once it is.
void UseBlockTag();
