// Parses a version resource. Each block is wLength, wValueLength, wType, a
// NUL-terminated UTF-16 key, padding to a DWORD, the value, padding, and then
// child blocks up to wLength. Text values count their length in characters.
#include "VersionInfo.h"

#include "ResFile.h"

#include <stdexcept>

namespace
{

std::size_t alignToDword(std::size_t offset)
{
    return (offset + 3) & ~static_cast<std::size_t>(3);
}

std::string readText(const std::vector<unsigned char>& data, std::size_t& offset, std::size_t end)
{
    std::string text;
    while (offset + 2 <= end)
    {
        const std::uint16_t c = readWord(data, offset);
        offset += 2;
        if (c == 0)
            return text;
        if (c > 0x7F)
            throw std::runtime_error("version text is not plain ASCII");
        text += static_cast<char>(c);
    }
    throw std::runtime_error("version text without its terminating NUL");
}

VersionNode parseNode(const std::vector<unsigned char>& data, std::size_t start, std::size_t limit)
{
    const std::uint16_t length = readWord(data, start);
    const std::uint16_t valueLength = readWord(data, start + 2);
    const std::size_t end = start + length;
    if (length < 6 || end > limit)
        throw std::runtime_error("version block length out of bounds");

    VersionNode node;
    node.type = readWord(data, start + 4);
    std::size_t offset = start + 6;
    node.key = readText(data, offset, end);
    offset = alignToDword(offset);

    const std::size_t valueBytes = node.type == 1 ? 2u * valueLength : valueLength;
    if (offset + valueBytes > end)
        throw std::runtime_error("version value runs past its block");
    node.value.assign(data.begin() + offset, data.begin() + offset + valueBytes);
    if (node.type == 1 && valueLength > 0)
    {
        std::size_t textOffset = offset;
        node.text = readText(data, textOffset, offset + valueBytes);
    }
    offset = alignToDword(offset + valueBytes);

    while (offset < end)
    {
        node.children.push_back(parseNode(data, offset, end));
        offset = alignToDword(offset + readWord(data, offset));
    }
    return node;
}

} // namespace

VersionNode VersionInfo::parse(const std::vector<unsigned char>& data)
{
    return parseNode(data, 0, data.size());
}
