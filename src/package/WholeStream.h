// Reading a stream to its end within a bound on its size: the one way the
// program reads an entry, a text or a page whole.
#pragma once

#include <wx/stream.h>

#include <cstddef>
#include <string>

enum class WholeRead
{
    Whole,
    TooLarge,           // more than the bound; the reading stopped past it
    Damaged,            // the stream stopped with an error before its end
    LongerThanDeclared, // it held more than the size it declared
};

// Reads in to its end into bytes, which it replaces. declaredSize, when the
// stream knows it (not wxInvalidOffset), is the size that it says it holds:
// room for that is made at once and nothing past it is kept, the rest only
// read on, up to limit, to tell a stream that lies about its size from one
// that is too large.
WholeRead ReadWholeStream(wxInputStream& in, std::size_t limit, std::string& bytes,
                          wxFileOffset declaredSize = wxInvalidOffset);
