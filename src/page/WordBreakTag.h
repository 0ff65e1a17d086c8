// WBR in the view's markup: a place inside a word where the view may break
// its line, as a browser may there. The toolkit has no handler for it; this
// one's is registered by the unit that defines it, as BLOCK's is
// (BlockTag.h).
#pragma once

// The tag as the view's markup writes it.
extern const char* const wordBreakTag;
