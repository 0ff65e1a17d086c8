// Where the three fixed pages live: inside the document package
// "foliobox.bin", looked up in the working directory.
#pragma once

namespace PageLocations
{
constexpr const char* home = "foliobox.bin#zip:main.htm";
constexpr const char* contents = "foliobox.bin#zip:help.htm";
constexpr const char* about = "foliobox.bin#zip:about.htm";
}
