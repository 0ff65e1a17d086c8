// Reads the tree of a version resource (VS_VERSIONINFO): every block has a
// key, an optional value and child blocks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct VersionNode
{
    std::string key;
    std::uint16_t type = 0;           // 1 for text values, 0 for binary ones
    std::vector<unsigned char> value; // binary value, as stored
    std::string text;                 // text value up to its NUL, when type is 1
    std::vector<VersionNode> children;
};

class VersionInfo
{
public:
    // Parses the resource's data; throws std::runtime_error if it is malformed.
    static VersionNode Parse(const std::vector<unsigned char>& data);
};
