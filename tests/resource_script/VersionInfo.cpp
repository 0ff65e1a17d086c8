// Parses a version resource. Each block is wLength, wValueLength, wType, a
// NUL-terminated UTF-16 key, padding to a DWORD, the value, padding, and then
// child blocks up to wLength. Text values count their length in characters.
#include "VersionInfo.h"

#include "ResFile.h"

#include <stdexcept>

namespace
{

// Turns the bytes of a version resource into a tree of VersionNode by recursion. ParseNode reads
// one block, its key and text through ReadText, then calls itself for each child, with the block's
// own end as the child's limit. Offsets count from the start of the resource throughout, and the
// DWORD padding is worked out from them.
std::string ReadText(const std::vector<unsigned char>& data, std::size_t& offset, std::size_t end)
{
    std::string text;
    while (offset + 2 <= end)
    {
        const std::uint16_t c = ReadWord(data, offset);
        offset += 2;
        if (c == 0)
            return text;
        if (c > 0x7F)
            throw std::runtime_error("version text is not plain ASCII");
        text += static_cast<char>(c);
    }
    throw std::runtime_error("version text without its terminating NUL");
}

VersionNode ParseNode(const std::vector<unsigned char>& data, std::size_t start, std::size_t limit)
{
    const std::uint16_t length = ReadWord(data, start);
    const std::uint16_t valueLength = ReadWord(data, start + 2);
    const std::size_t end = start + length;
    // A length under 6 couldn't hold the three words at the block's start. The check also keeps
    // the child loop moving forward.
    if (length < 6 || end > limit)
        throw std::runtime_error("version block length out of bounds");

    VersionNode node;
    node.type = ReadWord(data, start + 4);
    std::size_t offset = start + 6;
    node.key = ReadText(data, offset, end);
    offset = AlignToDword(offset);

    // A text value of length 8 takes 16 bytes.
    const std::size_t valueBytes = node.type == 1 ? 2u * valueLength : valueLength;
    if (offset + valueBytes > end)
        throw std::runtime_error("version value runs past its block");
    node.value.assign(data.begin() + offset, data.begin() + offset + valueBytes);
    if (node.type == 1 && valueLength > 0)
    {
        std::size_t textOffset = offset;
        node.text = ReadText(data, textOffset, offset + valueBytes);
    }
    offset = AlignToDword(offset + valueBytes);

    while (offset < end)
    {
        node.children.push_back(ParseNode(data, offset, end));
        // Takes the length from the child again: one at 40 with length 30 ends at 70, so the next
        // starts at 72.
        offset = AlignToDword(offset + ReadWord(data, offset));
    }
    return node;
}

} // namespace

VersionNode VersionInfo::Parse(const std::vector<unsigned char>& data)
{
    return ParseNode(data, 0, data.size());
}
