// Damage that the tests do to the bytes of a ZIP archive, to make packages
// that a ZIP writer would never write: a field of one entry's two headers
// (the local one and the central directory's) changed, or its data spoiled.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace ZipPatch
{
// Sets the compression method of the entry in both of its headers.
void SetMethod(std::string& zip, const std::string& entry, std::uint16_t method);

// Changes the CRC of the entry in both headers, so that its data no longer
// matches it.
void SpoilCrc(std::string& zip, const std::string& entry);

// Sets the entry's compressed and uncompressed sizes in both headers.
void SetSizes(std::string& zip, const std::string& entry, std::uint32_t compressed,
              std::uint32_t uncompressed);

// Sets the entry's uncompressed size in both headers, leaving its data as it is.
void SetUncompressedSize(std::string& zip, const std::string& entry, std::uint32_t size);

// Sets the entry's uncompressed size in the central directory only, as in an
// archive whose local header (or data descriptor) says more.
void SetCentralUncompressedSize(std::string& zip, const std::string& entry, std::uint32_t size);

// Where the entry's data starts in the archive.
std::size_t DataOffset(const std::string& zip, const std::string& entry);
}
