// Reads a compiled Windows resource file (.res), as the resource compiler
// writes it, into its list of resources.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One resource of a .res file. Numeric types and ids are written "#2", "#1";
// named ones as their name, which is plain ASCII here.
struct Resource
{
    std::string type;
    std::string name;
    std::uint16_t language = 0;
    std::vector<unsigned char> data;
};

class ResFile
{
public:
    // Throws std::runtime_error if the file cannot be read or is malformed.
    static std::vector<Resource> Read(const std::string& path);
};

// Little-endian fields of resource data, bounds-checked (std::out_of_range).
std::uint16_t ReadWord(const std::vector<unsigned char>& data, std::size_t offset);
std::uint32_t ReadDword(const std::vector<unsigned char>& data, std::size_t offset);
// The offset rounded up to a whole DWORD, where .res files start each field.
std::size_t AlignToDword(std::size_t offset);
