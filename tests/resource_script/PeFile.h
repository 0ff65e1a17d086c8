// Reads what the Windows build's executable carries for the shell and the
// system loader: its resources (as a .res file lists them), the DLLs it
// imports, and the machine and subsystem it is built for.
#pragma once

#include "ResFile.h"

#include <cstdint>
#include <string>
#include <vector>

struct PeFile
{
    std::uint16_t machine = 0;             // 0x14C for 32-bit x86
    std::uint16_t magic = 0;               // 0x10B for a 32-bit optional header
    std::uint16_t subsystem = 0;           // 2 for a GUI program
    std::uint16_t coffCharacteristics = 0; // 0x0001: relocations stripped
    std::uint16_t dllCharacteristics = 0;  // 0x0040: ASLR (dynamic base), 0x0100: DEP (NX)
    std::uint32_t relocationsSize = 0;     // of the base relocation table
    std::vector<Resource> resources;
    std::vector<std::string> imports; // DLL names as the import table spells them

    // Throws std::runtime_error if the file cannot be read or is malformed.
    static PeFile Read(const std::string& path);
};
