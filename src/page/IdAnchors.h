// Sections marked with an id attribute, made anchors that the view can
// scroll to: the view's own anchors are only the A elements with a name.
#pragma once

#include <string>

// Returns the page with an empty <a name="X"></a> beside every element that
// carries id="X", in one pass, leaving every other byte as it was. The
// page's bytes are read as an ASCII-compatible encoding (UTF-8 here).
std::string AddIdAnchors(const std::string& page);
