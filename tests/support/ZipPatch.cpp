// Finds an entry's headers through the central directory and rewrites their
// fields in place.

#include "support/ZipPatch.h"

#include <gtest/gtest.h>

namespace
{
// Signatures and field offsets from the ZIP format (PKWARE's APPNOTE).
constexpr std::uint32_t centralSignature = 0x02014b50;
constexpr std::uint32_t endSignature = 0x06054b50;
constexpr std::size_t endRecordSize = 22;

// Where one field lies, counted from the start of each header. The central header has an extra
// two-byte version field near its start, so these fields lie two bytes further on there.
struct Field
{
    std::size_t local;
    std::size_t central;
};
constexpr Field methodField{8, 10};
constexpr Field crcField{14, 16};
constexpr Field compressedSizeField{18, 20};
constexpr Field sizeField{22, 24};

// ZIP numbers are little-endian, so the bytes are taken from the last to the first: 50 4B 01 02
// gives 0x02014b50. At most four bytes fit the result, and at() throws outside the archive.
std::uint32_t Get(const std::string& zip, std::size_t at, int bytes)
{
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(zip.at(at + i));
    return value;
}

// Writes the lowest byte first: 12 in two bytes becomes 0C 00. The archive keeps its length, so
// the offsets stored in it stay valid.
void Put(std::string& zip, std::size_t at, int bytes, std::uint32_t value)
{
    for (int i = 0; i < bytes; ++i, value >>= 8)
        zip.at(at + i) = static_cast<char>(value & 0xFF);
}

struct Headers
{
    std::size_t local = 0;
    std::size_t central = 0;
};

// The archives here are the tests' own, with no archive comment, so the end
// record is the last 22 bytes.
Headers Find(const std::string& zip, const std::string& entry)
{
    Headers found;
    const std::size_t end = zip.size() - endRecordSize;
    EXPECT_EQ(Get(zip, end, 4), endSignature) << "not an archive of the tests' own";
    // The end record holds the offset of the central directory at its byte 16.
    std::size_t at = Get(zip, end + 16, 4);
    while (at < end && Get(zip, at, 4) == centralSignature)
    {
        const std::size_t nameLength = Get(zip, at + 28, 2);
        // A central header is 46 fixed bytes followed by name, extra field and comment, each of
        // its own length. With a nine-byte name and nothing else, the next header starts 55 bytes
        // on.
        const std::size_t next = at + 46 + nameLength + Get(zip, at + 30, 2) + Get(zip, at + 32, 2);
        // Names are compared byte by byte, case included, and the first entry of that name is
        // taken.
        if (zip.compare(at + 46, nameLength, entry) == 0)
        {
            found.central = at;
            found.local = Get(zip, at + 42, 4);
            return found;
        }
        at = next;
    }
    ADD_FAILURE() << "no entry " << entry << " in the archive";
    return found;
}

void PutBoth(std::string& zip, const Headers& headers, const Field& field, int bytes,
             std::uint32_t value)
{
    Put(zip, headers.local + field.local, bytes, value);
    Put(zip, headers.central + field.central, bytes, value);
}
}

void ZipPatch::SetMethod(std::string& zip, const std::string& entry, std::uint16_t method)
{
    PutBoth(zip, Find(zip, entry), methodField, 2, method);
}

void ZipPatch::SpoilCrc(std::string& zip, const std::string& entry)
{
    const Headers headers = Find(zip, entry);
    // XOR with a constant other than zero always gives a different CRC. The old one is read from
    // the local header, where the Seeking writer puts it.
    PutBoth(zip, headers, crcField, 4, Get(zip, headers.local + crcField.local, 4) ^ 0x5A5A5A5A);
}

void ZipPatch::SetSizes(std::string& zip, const std::string& entry, std::uint32_t compressed,
                        std::uint32_t uncompressed)
{
    const Headers headers = Find(zip, entry);
    PutBoth(zip, headers, compressedSizeField, 4, compressed);
    PutBoth(zip, headers, sizeField, 4, uncompressed);
}

void ZipPatch::SetUncompressedSize(std::string& zip, const std::string& entry, std::uint32_t size)
{
    PutBoth(zip, Find(zip, entry), sizeField, 4, size);
}

void ZipPatch::SetCentralUncompressedSize(std::string& zip, const std::string& entry,
                                          std::uint32_t size)
{
    // The local header keeps its size, so the two headers then disagree.
    Put(zip, Find(zip, entry).central + sizeField.central, 4, size);
}

std::size_t ZipPatch::DataOffset(const std::string& zip, const std::string& entry)
{
    const std::size_t local = Find(zip, entry).local;
    // The lengths come from the local header, because its extra field may differ in length from
    // the central one.
    return local + 30 + Get(zip, local + 26, 2) + Get(zip, local + 28, 2);
}
