// MARKER, a tag of the view's markup that only the page writer writes: a
// list item's marker, drawn left of where it stands, as a browser draws a
// marker outside its item, taking no room of the line; or a gap at the start
// of a line, a block's first-line indent; or, just inside a UL of the view,
// its items' discs fitted to their lines.
#pragma once

#include <string>

// The tag's name in the view's markup. The handler is registered by the unit
// that defines it, as BLOCK's is (BlockTag.h).
extern const char* const markerTagName;

// The shapes that a marker may be drawn as, besides text.
enum class MarkerShape
{
    Disc,
    Circle,
    Square,
};

// A marker of this text (in UTF-8), or of this shape, and a gap of this many
// pixels, as the view's markup writes them.
std::string MarkerOfText(const std::string& escapedText);
std::string MarkerOfShape(MarkerShape shape);
std::string IndentGap(int pixels);
