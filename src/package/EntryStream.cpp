// A memory stream over bytes that it owns.

#include "package/EntryStream.h"

#include <utility>

EntryStream::EntryStream(std::string entryBytes, const wxString& location, bool measured)
    : Bytes{std::move(entryBytes)}, wxMemoryInputStream(bytes.data(), bytes.size()),
      m_location(location), m_measured(measured)
{
}
