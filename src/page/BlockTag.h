// The one tag of the view's markup that isn't HTML: BLOCK, a block with the
// spacing, indentation, shading and alignment that a page's styles give it,
// drawn with the view's own containers. Pages only get it from the program's
// page writer, never from their authors.
#pragma once

#include <string>

// The tag's name in the view's markup. The tag's handler is registered by the
// unit that defines it, so that any program that writes the tag, and so
// links this name, has the handler too, from a static library as well.
extern const char* const blockTagName;

// The tag's opening with these attributes (written as the writer's
// AddAttribute writes them), and its end.
std::string BlockTagOpening(const std::string& attributes = {});
std::string BlockTagEnd();
