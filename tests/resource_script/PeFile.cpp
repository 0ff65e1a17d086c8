// Reads a PE executable: the COFF and optional headers, the section table to
// turn addresses into file offsets, then the resource tree (type, name,
// language, data) and the import descriptors.
#include "PeFile.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace
{

// Loads a whole PE file into memory and walks its headers, resource tree and import table by file
// offset. The constructor has to find the headers and the section table first, because Offset
// needs the sections to turn the addresses stored in the file into positions in m_bytes.
// PeFile::Read drives the rest: header fields come from fixed offsets, resources through Entries
// and EntryName on three nested levels, and DLL names through Text. A failed check throws, so a
// caller gets a complete PeFile or none.
class Image
{
public:
    explicit Image(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        if (!in)
            throw std::runtime_error("cannot open " + path);
        m_bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (ReadWord(m_bytes, 0) != 0x5A4D) // "MZ"
            throw std::runtime_error(path + " is not an executable");
        // The dword at 0x3C is the offset of the four-byte signature, so m_coff points just past
        // it and the next check steps back by 4.
        m_coff = ReadDword(m_bytes, 0x3C) + 4;
        if (ReadDword(m_bytes, m_coff - 4) != 0x4550) // "PE\0\0"
            throw std::runtime_error(path + " has no PE header");
        m_optional = m_coff + 20;
        // The optional header's size comes from the COFF header, so the section table is found
        // even where the number of data directories differs.
        const std::size_t sections = m_optional + Word(m_coff + 16);
        for (std::size_t i = 0; i < Word(m_coff + 2); ++i)
        {
            const std::size_t at = sections + 40 * i;
            m_sections.push_back({Dword(at + 12), Dword(at + 8), Dword(at + 20)});
        }
    }

    std::uint16_t Word(std::size_t offset) const { return ReadWord(m_bytes, offset); }
    std::uint32_t Dword(std::size_t offset) const { return ReadDword(m_bytes, offset); }
    std::size_t Coff() const { return m_coff; }
    std::size_t Optional() const { return m_optional; }

    // The address and size of one of the optional header's data directories.
    std::pair<std::uint32_t, std::uint32_t> Directory(int index) const
    {
        // The header itself says how many directories it has; one beyond that count reads as
        // absent, with address and size 0, which Read tests for.
        if (index >= static_cast<int>(Dword(m_optional + 92)))
            return {0, 0};
        return {Dword(m_optional + 96 + 8 * index), Dword(m_optional + 100 + 8 * index)};
    }

    // The file offset of a relative virtual address.
    std::size_t Offset(std::uint32_t rva) const
    {
        // For example, address 0x2010 in a section at 0x2000 whose data starts at file offset
        // 0x600 gives 0x610.
        for (const Section& section : m_sections)
            if (rva >= section.address && rva < section.address + section.size)
                return rva - section.address + section.fileOffset;
        throw std::runtime_error("address outside every section");
    }

    std::vector<unsigned char> Bytes(std::size_t offset, std::size_t size) const
    {
        if (offset + size > m_bytes.size())
            throw std::runtime_error("data runs past the end of the file");
        return {m_bytes.begin() + offset, m_bytes.begin() + offset + size};
    }

    std::string Text(std::size_t offset) const
    {
        std::string s;
        for (; m_bytes.at(offset) != 0; ++offset)
            s += static_cast<char>(m_bytes[offset]);
        return s;
    }

private:
    struct Section
    {
        std::uint32_t address;
        std::uint32_t size;
        std::uint32_t fileOffset;
    };
    std::vector<unsigned char> m_bytes;
    std::size_t m_coff = 0;
    std::size_t m_optional = 0;
    std::vector<Section> m_sections;
};

// Resource directory entries hold either an id or, with the top bit set, the
// offset of a counted UTF-16 name from the start of the resource tree.
std::string EntryName(const Image& image, std::size_t tree, std::uint32_t field)
{
    if (!(field & 0x80000000))
        return "#" + std::to_string(field);
    // With field 0x80000120 the name starts 0x120 bytes into the tree: a word with the number of
    // characters, then that many UTF-16 units. A plain field of 24 has already become "#24" above.
    const std::size_t at = tree + (field & 0x7FFFFFFF);
    std::string name;
    for (std::size_t i = 0; i < image.Word(at); ++i)
    {
        const std::uint16_t c = image.Word(at + 2 + 2 * i);
        if (c > 0x7F)
            throw std::runtime_error("resource name is not plain ASCII");
        name += static_cast<char>(c);
    }
    return name;
}

// The entries of one directory of the tree: (name field, offset field).
std::vector<std::pair<std::uint32_t, std::uint32_t>> Entries(const Image& image, std::size_t at)
{
    std::vector<std::pair<std::uint32_t, std::uint32_t>> list;
    // Named and numbered entries are counted separately but stand in one row after the 16-byte
    // header, 8 bytes each, so entry 1 is at 24.
    const std::size_t count = image.Word(at + 12) + image.Word(at + 14);
    for (std::size_t i = 0; i < count; ++i)
        list.emplace_back(image.Dword(at + 16 + 8 * i), image.Dword(at + 20 + 8 * i));
    return list;
}

} // namespace

PeFile PeFile::Read(const std::string& path)
{
    const Image image(path);
    PeFile pe;
    pe.machine = image.Word(image.Coff());
    pe.magic = image.Word(image.Optional());
    // Must come before the Directory calls, whose offsets 92 and 96 hold only for the 32-bit
    // layout of the optional header.
    if (pe.magic != 0x10B)
        throw std::runtime_error(path + " is not a 32-bit executable");
    pe.subsystem = image.Word(image.Optional() + 68);
    pe.dllCharacteristics = image.Word(image.Optional() + 70);
    pe.coffCharacteristics = image.Word(image.Coff() + 18);
    pe.relocationsSize = image.Directory(5).second;

    const auto resources = image.Directory(2);
    if (resources.first != 0)
    {
        const std::size_t tree = image.Offset(resources.first);
        const std::uint32_t subdirectory = 0x80000000;
        for (const auto& [typeField, typeDir] : Entries(image, tree))
        {
            if (!(typeDir & subdirectory))
                throw std::runtime_error("resource type without a directory of names");
            for (const auto& [nameField, nameDir] :
                 Entries(image, tree + (typeDir & ~subdirectory)))
            {
                if (!(nameDir & subdirectory))
                    throw std::runtime_error("resource name without a directory of languages");
                for (const auto& [language, data] :
                     Entries(image, tree + (nameDir & ~subdirectory)))
                {
                    if (data & subdirectory)
                        throw std::runtime_error("resource tree deeper than three levels");
                    Resource resource;
                    resource.type = EntryName(image, tree, typeField);
                    resource.name = EntryName(image, tree, nameField);
                    resource.language = static_cast<std::uint16_t>(language);
                    const std::size_t entry = tree + data;
                    // Offsets within the tree count from its start, but the data entry holds a
                    // relative virtual address, so it has to go through Offset; the size follows
                    // it.
                    resource.data =
                        image.Bytes(image.Offset(image.Dword(entry)), image.Dword(entry + 4));
                    pe.resources.push_back(std::move(resource));
                }
            }
        }
    }

    const auto imports = image.Directory(1);
    if (imports.first != 0)
    {
        // Descriptors are 20 bytes each and come without a count; one whose name address is 0 ends
        // the list.
        for (std::size_t at = image.Offset(imports.first); image.Dword(at + 12) != 0; at += 20)
            pe.imports.push_back(image.Text(image.Offset(image.Dword(at + 12))));
    }
    return pe;
}
