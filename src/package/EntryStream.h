// The bytes of a package entry, read whole, as the stream that the view reads
// the entry from.
#pragma once

#include <wx/mstream.h>

#include <string>

namespace EntryStreamDetail
{
// Holds the bytes; a base class, so that they exist before the memory stream
// that reads them is built.
struct Bytes
{
    std::string bytes;
};
}

class EntryStream : private EntryStreamDetail::Bytes, public wxMemoryInputStream
{
public:
    explicit EntryStream(std::string bytes);
};
