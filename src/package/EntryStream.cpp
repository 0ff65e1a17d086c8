// A memory stream over bytes that it owns.

#include "package/EntryStream.h"

#include <utility>

EntryStream::EntryStream(std::string entryBytes)
    : Bytes{std::move(entryBytes)}, wxMemoryInputStream(bytes.data(), bytes.size())
{
}
