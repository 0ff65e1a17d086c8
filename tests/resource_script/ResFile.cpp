// Reads a .res file: a sequence of 32-bit resource headers, each followed by
// its data, both padded to whole DWORDs. The file opens with an empty header
// that marks it as a 32-bit resource file.
#include "ResFile.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

// Decodes a .res file into a list of Resource records, and supplies the little-endian readers that
// the other resource code shares. ResFile::Read walks the file with one running offset: the sizes,
// then type and name through ReadNameOrId, which moves the caller's offset past the field, then
// the language and the data. ReadWord holds the bounds check that ReadDword and ReadNameOrId rely
// on.
std::uint16_t ReadWord(const std::vector<unsigned char>& data, std::size_t offset)
{
    if (offset + 2 > data.size())
        throw std::out_of_range("word read past the end of the data");
    return static_cast<std::uint16_t>(data[offset] | data[offset + 1] << 8);
}

std::uint32_t ReadDword(const std::vector<unsigned char>& data, std::size_t offset)
{
    // Bytes 78 56 34 12 give 0x5678 | 0x1234 << 16, which is 0x12345678.
    return ReadWord(data, offset) | static_cast<std::uint32_t>(ReadWord(data, offset + 2)) << 16;
}

std::size_t AlignToDword(std::size_t offset)
{
    // 5 becomes 8, while 8 stays 8.
    return (offset + 3) & ~static_cast<std::size_t>(3);
}

namespace
{

// A type or name field: 0xFFFF and a number, or a NUL-terminated UTF-16 name.
std::string ReadNameOrId(const std::vector<unsigned char>& file, std::size_t& offset)
{
    if (ReadWord(file, offset) == 0xFFFF)
    {
        const std::uint16_t id = ReadWord(file, offset + 2);
        offset += 4;
        return "#" + std::to_string(id);
    }
    std::string name;
    for (std::uint16_t c = ReadWord(file, offset); c != 0; c = ReadWord(file, offset))
    {
        if (c > 0x7F)
            throw std::runtime_error("resource name is not plain ASCII");
        name += static_cast<char>(c);
        offset += 2;
    }
    // Steps over the NUL, so that the next field starts right after it.
    offset += 2;
    return name;
}

} // namespace

std::vector<Resource> ResFile::Read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open " + path);
    const std::vector<unsigned char> file((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());

    std::vector<Resource> resources;
    std::size_t offset = 0;
    bool first = true;
    while (offset < file.size())
    {
        const std::uint32_t dataSize = ReadDword(file, offset);
        const std::uint32_t headerSize = ReadDword(file, offset + 4);
        std::size_t field = offset + 8;
        Resource resource;
        resource.type = ReadNameOrId(file, field);
        resource.name = ReadNameOrId(file, field);
        field = AlignToDword(field);
        // DataVersion (4 bytes) and MemoryFlags (2) come before the language.
        resource.language = ReadWord(file, field + 6);
        // Sixteen bytes of fixed fields follow the aligned names. The opening header shows the
        // sum: 8 for the sizes, 4 each for type and name, and 16 make 32.
        if (field + 16 != offset + headerSize)
            throw std::runtime_error("resource header size does not match its fields");
        const std::size_t dataStart = offset + headerSize;
        if (dataStart + dataSize > file.size())
            throw std::runtime_error("resource data runs past the end of the file");
        resource.data.assign(file.begin() + dataStart, file.begin() + dataStart + dataSize);

        if (first)
        {
            // The marker entry is checked but not added to the list.
            if (dataSize != 0 || headerSize != 32 || resource.type != "#0" || resource.name != "#0")
                throw std::runtime_error(path +
                                         " does not start with the header of a 32-bit .res file");
            first = false;
        }
        else
        {
            resources.push_back(std::move(resource));
        }
        // The padding after the data isn't part of dataSize: 10 bytes of data from offset 64 end
        // at 74, and the next header starts at 76.
        offset = AlignToDword(dataStart + dataSize);
    }
    if (first)
        throw std::runtime_error(path + " is empty");
    return resources;
}
