// The bytes of a package entry, read whole, as the stream that the view reads
// the entry from.
#pragma once

#include <wx/mstream.h>
#include <wx/string.h>

#include <string>
#include <string_view>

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
    // measured tells whether the bytes have been measured against the pixel
    // limit already, as the package handler does for every entry that isn't
    // shown as text.
    EntryStream(std::string bytes, const wxString& location, bool measured);

    std::string_view Content() const { return bytes; }
    const wxString& Location() const { return m_location; }
    bool Measured() const { return m_measured; }

private:
    wxString m_location;
    bool m_measured;
};
