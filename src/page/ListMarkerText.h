// The text of a numbered list item's marker, as a browser writes it for
// each list-style-type.
#pragma once

#include "page/PageStyles.h"

#include <string>

// The marker, in UTF-8, of the item numbered ordinal in a list whose
// markers are of this type ("iv.", "D.", "07."), its separator included.
// A number that the type can't write (a Roman one past 3999, a letter for
// zero) is written in decimal, as a browser falls back. Shapes and None
// give no text.
std::string ListMarkerText(ElementStyle::ListMarker marker, long ordinal);
