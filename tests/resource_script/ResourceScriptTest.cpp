// Checks the resources compiled from src/resources/foliobox.rc: exactly the
// program's pictures, icon, version block and manifest, with the names,
// sizes and fields that the Windows build and the shell rely on, both in the
// compiled script and in the Windows build's foliobox.exe; and that the
// executable is a 32-bit GUI program that needs nothing but Windows itself.
#include "PeFile.h"
#include "ResFile.h"
#include "VersionInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <map>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{

// Runs one set of checks against two copies of the same resources, the .res file and the
// executable. Each entry of sources pairs a path with a reader; SetUp calls that reader and keeps
// the list in m_resources, and the tests pick from it with Find, then read the bytes with
// ReadWord, ReadDword or VersionInfo::Parse. A source with no path is skipped. The last test
// stands apart from the fixture, since it looks at header fields and imports that the resource
// list doesn't carry.
constexpr std::uint16_t englishUnitedStates = 0x0409;

const std::string bitmapType = "#2";
const std::string iconType = "#3";
const std::string groupIconType = "#14";
const std::string versionType = "#16";
const std::string manifestType = "#24";

// Where the compiled resources are read from: the .res file that windres
// writes on every platform, and the executable that the Windows build links
// it into.
struct Source
{
    const char* name; // the test's name, which says when it is Windows only
    const char* path; // empty where it isn't built
    std::vector<Resource> (*read)(const std::string& path);
};

// Cuts PeFile::Read down to the resource list, to fit the signature of Source::read.
std::vector<Resource> ReadExecutable(const std::string& path)
{
    return PeFile::Read(path).resources;
}

#ifndef FOLIOBOX_EXE_FILE
// Lets sources and the last test compile where the build defines no executable path. The .res path
// has no such fallback, so the build must define it.
#define FOLIOBOX_EXE_FILE ""
#endif

const Source sources[] = {
    {"ResourceFile", FOLIOBOX_RES_FILE, ResFile::Read},
    {"ExecutableOnWindows", FOLIOBOX_EXE_FILE, ReadExecutable},
};

const char* const notBuiltHere = "foliobox.exe is built only by the Windows build";

class CompiledResources : public ::testing::TestWithParam<Source>
{
protected:
    void SetUp() override
    {
        // Has to come before the read, which would throw on a file that can't be opened. A skip in
        // SetUp keeps the test body from running.
        if (!*GetParam().path)
            GTEST_SKIP() << notBuiltHere;
        m_resources = GetParam().read(GetParam().path);
    }

    // The one resource of that type and name; fails the test if there is none.
    const Resource& Find(const std::string& type, const std::string& name) const
    {
        // Static, so the returned reference stays valid after the call. ADD_FAILURE doesn't stop
        // the test, so the caller goes on with empty data and must check the size before it
        // indexes.
        static const Resource missing;
        for (const Resource& resource : m_resources)
        {
            if (resource.type == type && resource.name == name)
                return resource;
        }
        ADD_FAILURE() << "no resource of type " << type << " named " << name;
        return missing;
    }

    std::vector<Resource> m_resources;
};

void PrintTo(const Source& source, std::ostream* os)
{
    *os << source.name;
}

// The result becomes the end of the test's name, so it must be unique and made of letters, digits
// and underscores.
std::string SourceName(const ::testing::TestParamInfo<Source>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Compiled, CompiledResources, ::testing::ValuesIn(sources), SourceName);

TEST_P(CompiledResources, HoldExactlyTheProgramsResourcesInEnglish)
{
    // A multiset ignores order, which may differ between the two files, but still counts
    // duplicates: a second "ABOUT" bitmap would fail the comparison.
    const std::multiset<std::pair<std::string, std::string>> expected = {
        {bitmapType, "ABOUT"},     {bitmapType, "BACK"}, {bitmapType, "CONTENTS"},
        {bitmapType, "FORWARD"},   {bitmapType, "HOME"}, {bitmapType, "OPEN"},
        {bitmapType, "SPLASH"},    {iconType, "#1"},     {iconType, "#2"},
        {groupIconType, "AAAAAA"}, {versionType, "#1"},  {manifestType, "#1"},
    };
    std::multiset<std::pair<std::string, std::string>> actual;
    for (const Resource& resource : m_resources)
    {
        actual.emplace(resource.type, resource.name);
        EXPECT_EQ(resource.language, englishUnitedStates) << resource.type << " " << resource.name;
    }
    EXPECT_EQ(actual, expected);
}

// The expected size follows from the other fields: 40 bytes of header plus height rows, each
// padded to a multiple of 4. For SPLASH, 403 * 3 = 1209 is padded to 1212, and 40 + 1212 * 236 =
// 286072.
struct BitmapCase
{
    const char* name;
    std::int32_t width;
    std::int32_t height;
    std::size_t bytes;
};

TEST_P(CompiledResources, BitmapsAreBottomUp24BitWithoutPaletteOrLightGrey)
{
    const BitmapCase cases[] = {
        {"SPLASH", 403, 236, 286072}, {"OPEN", 32, 32, 3112},    {"HOME", 32, 32, 3112},
        {"BACK", 32, 32, 3112},       {"FORWARD", 32, 32, 3112}, {"CONTENTS", 32, 32, 3112},
        {"ABOUT", 32, 32, 3112},
    };
    for (const BitmapCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::vector<unsigned char>& dib = Find(bitmapType, c.name).data;
        // Must stop the test on a mismatch, because the pixel loop indexes dib without a bounds
        // check.
        ASSERT_EQ(dib.size(), c.bytes);
        EXPECT_EQ(ReadDword(dib, 0), 40u); // BITMAPINFOHEADER
        EXPECT_EQ(static_cast<std::int32_t>(ReadDword(dib, 4)), c.width);
        EXPECT_EQ(static_cast<std::int32_t>(ReadDword(dib, 8)), c.height); // positive: bottom-up
        EXPECT_EQ(ReadWord(dib, 12), 1u);                                  // planes
        EXPECT_EQ(ReadWord(dib, 14), 24u);                                 // bits per pixel
        EXPECT_EQ(ReadDword(dib, 16), 0u);                                 // BI_RGB
        EXPECT_EQ(ReadDword(dib, 32), 0u);                                 // no colour table

        // Light grey turns transparent once the toolkit masks the bitmap.
        const std::size_t stride = (c.width * 3 + 3) / 4 * 4;
        int lightGrey = 0;
        for (std::int32_t y = 0; y < c.height; ++y)
        {
            for (std::int32_t x = 0; x < c.width; ++x)
            {
                // Skips the header, then whole padded rows, then 3 bytes a pixel. In a bitmap 32
                // pixels wide, x = 1 and y = 1 give 40 + 96 + 3 = 139.
                const std::size_t p = 40 + y * stride + x * 3;
                if (dib[p] == 192 && dib[p + 1] == 192 && dib[p + 2] == 192)
                    ++lightGrey;
            }
        }
        EXPECT_EQ(lightGrey, 0);
    }
}

TEST_P(CompiledResources, IconImagesAre16ColourWithMask)
{
    // The sizes are the sum of header, 16 palette entries of 4 bytes, 4-bit pixels and a 1-bit
    // mask with rows padded to 4 bytes: 40 + 64 + 512 + 128 = 744 for the large icon and 40 + 64 +
    // 128 + 64 = 296 for the small one.
    const struct
    {
        const char* id;
        std::int32_t size;
        std::size_t bytes;
    } cases[] = {{"#1", 32, 744}, {"#2", 16, 296}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.id);
        const std::vector<unsigned char>& image = Find(iconType, c.id).data;
        ASSERT_EQ(image.size(), c.bytes);
        EXPECT_EQ(ReadDword(image, 0), 40u);
        EXPECT_EQ(static_cast<std::int32_t>(ReadDword(image, 4)), c.size);
        EXPECT_EQ(static_cast<std::int32_t>(ReadDword(image, 8)),
                  2 * c.size); // colour part and mask
        EXPECT_EQ(ReadWord(image, 12), 1u);
        EXPECT_EQ(ReadWord(image, 14), 4u);
        EXPECT_EQ(ReadDword(image, 16), 0u);
    }
}

TEST_P(CompiledResources, IconGroupListsBothImagesInOrder)
{
    const std::vector<unsigned char>& group = Find(groupIconType, "AAAAAA").data;
    ASSERT_EQ(group.size(), 34u);
    EXPECT_EQ(ReadWord(group, 0), 0u); // reserved
    EXPECT_EQ(ReadWord(group, 2), 1u); // icons, not cursors
    EXPECT_EQ(ReadWord(group, 4), 2u);

    const struct
    {
        unsigned size;
        std::uint32_t bytes;
        std::uint16_t id;
    } entries[] = {{32, 744, 1}, {16, 296, 2}};
    for (std::size_t i = 0; i < 2; ++i)
    {
        SCOPED_TRACE(i);
        // The entries follow a 6-byte header and take 14 bytes each, so they start at 6 and 20 and
        // end at 34, the size asserted above.
        const std::size_t entry = 6 + 14 * i;
        EXPECT_EQ(group[entry], entries[i].size);     // width
        EXPECT_EQ(group[entry + 1], entries[i].size); // height
        EXPECT_EQ(group[entry + 2], 16u);             // colours
        EXPECT_EQ(group[entry + 3], 0u);
        EXPECT_EQ(ReadWord(group, entry + 4), 1u); // planes
        EXPECT_EQ(ReadWord(group, entry + 6), 4u); // bits per pixel
        // Size and id repeat what the icon test expects of "#1" and "#2", so the directory and the
        // images have to agree.
        EXPECT_EQ(ReadDword(group, entry + 8), entries[i].bytes);
        EXPECT_EQ(ReadWord(group, entry + 12), entries[i].id);
    }
}

TEST_P(CompiledResources, VersionFixedPartIsVersion110WithNoFlagsOsOrType)
{
    const VersionNode root = VersionInfo::Parse(Find(versionType, "#1").data);
    EXPECT_EQ(root.key, "VS_VERSION_INFO");
    EXPECT_EQ(root.type, 0u);
    const std::vector<unsigned char>& fixed = root.value;
    ASSERT_EQ(fixed.size(), 52u);

    // Listed in the order of storage, one dword each, so field i is at 4 * i and the 13 fields
    // fill the 52 bytes. Version 1.1 is 0x00010001: major in the high word, minor in the low.
    const std::pair<const char*, std::uint32_t> fields[] = {
        {"signature", 0xFEEF04BD},
        {"structure version", 0x00010000},
        {"file version, high", 0x00010001},
        {"file version, low", 0x00000000},
        {"product version, high", 0x00010001},
        {"product version, low", 0x00000000},
        {"flags mask", 0},
        {"flags", 0},
        {"operating system", 0},
        {"file type", 0},
        {"file subtype", 0},
        {"file date, high", 0},
        {"file date, low", 0},
    };
    for (std::size_t i = 0; i < std::size(fields); ++i)
        EXPECT_EQ(ReadDword(fixed, 4 * i), fields[i].second) << fields[i].first;
}

TEST_P(CompiledResources, VersionStringsAndTranslation)
{
    const VersionNode root = VersionInfo::Parse(Find(versionType, "#1").data);
    ASSERT_EQ(root.children.size(), 2u);

    const VersionNode& stringFileInfo = root.children[0];
    EXPECT_EQ(stringFileInfo.key, "StringFileInfo");
    ASSERT_EQ(stringFileInfo.children.size(), 1u);
    const VersionNode& table = stringFileInfo.children[0];
    // Language 0x0409 and code page 0x04E4, which is 1252, written in hexadecimal; the Translation
    // value at the end has to name the same pair.
    EXPECT_EQ(table.key, "040904E4");

    const std::vector<std::pair<std::string, std::string>> expected = {
        {"CompanyName", "Foliobox Team"},
        {"FileVersion", "1.1.0.0"},
        {"FileDescription", "Use wxWidgets to create e-documents"},
        {"InternalName", "foliobox.exe"},
        {"LegalCopyright", "Foliobox Team"},
        {"LegalTrademarks", ""},
        {"OriginalFilename", "foliobox.exe"},
        {"ProductName", "foliobox"},
        {"ProductVersion", "1.1.0.0"},
    };
    std::vector<std::pair<std::string, std::string>> actual;
    for (const VersionNode& entry : table.children)
    {
        EXPECT_EQ(entry.type, 1u) << entry.key;
        EXPECT_TRUE(entry.children.empty()) << entry.key;
        actual.emplace_back(entry.key, entry.text);
    }
    // Vectors compare in order, so the strings have to come in this sequence as well as with the
    // right text.
    EXPECT_EQ(actual, expected);

    const VersionNode& varFileInfo = root.children[1];
    EXPECT_EQ(varFileInfo.key, "VarFileInfo");
    ASSERT_EQ(varFileInfo.children.size(), 1u);
    const VersionNode& translation = varFileInfo.children[0];
    EXPECT_EQ(translation.key, "Translation");
    EXPECT_EQ(translation.type, 0u);
    ASSERT_EQ(translation.value.size(), 4u);
    EXPECT_EQ(ReadWord(translation.value, 0), englishUnitedStates);
    EXPECT_EQ(ReadWord(translation.value, 2), 1252u);
}

TEST_P(CompiledResources, ManifestBindsCommonControlsVersion6)
{
    const std::vector<unsigned char>& bytes = Find(manifestType, "#1").data;
    // all_of holds for an empty range, so an empty manifest has to be caught here.
    ASSERT_FALSE(bytes.empty());
    EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(), [](unsigned char c) {
        return c == '\t' || c == '\n' || c == '\r' || (c >= 0x20 && c < 0x7F);
    })) << "the manifest is not plain ASCII text";
    const std::string xml(bytes.begin(), bytes.end());

    const std::regex root(
        R"(<assembly\s+xmlns="urn:schemas-microsoft-com:asm\.v1"\s+manifestVersion="1\.0"\s*>)");
    EXPECT_TRUE(std::regex_search(xml, root)) << xml;
    // The program gives no identity or description of its own: the only
    // assembly identity is that of the dependency.
    EXPECT_EQ(xml.find("<description"), std::string::npos);
    // The group captures the attributes without the closing slash, since [^>]*? takes as little as
    // it can and leaves the slash to /?.
    const std::regex identity(
        R"(<dependency>\s*<dependentAssembly>\s*<assemblyIdentity\s([^>]*?)/?>\s*</dependentAssembly>\s*</dependency>)");
    std::smatch match;
    ASSERT_TRUE(std::regex_search(xml, match, identity)) << xml;
    // First and last occurrence are the same only if there is no more than one; the match above
    // rules out none.
    EXPECT_EQ(xml.find("<assemblyIdentity"), xml.rfind("<assemblyIdentity"));

    std::map<std::string, std::string> attributes;
    // A named copy, because the regex iterators point into the string and it has to outlive the
    // loop.
    const std::string attributeText = match[1].str();
    // The delimiter _ is needed because the pattern itself contains )" and that would end a plain
    // raw string.
    const std::regex attribute(R"_(([A-Za-z]+)="([^"]*)")_");
    for (auto it = std::sregex_iterator(attributeText.begin(), attributeText.end(), attribute);
         it != std::sregex_iterator(); ++it)
    {
        // emplace reports false for a key already present; without the check the map would quietly
        // keep the first value.
        EXPECT_TRUE(attributes.emplace((*it)[1].str(), (*it)[2].str()).second)
            << "repeated " << (*it)[1];
    }
    const std::map<std::string, std::string> expected = {
        {"type", "win32"},
        {"name", "Microsoft.Windows.Common-Controls"},
        {"version", "6.0.0.0"},
        {"processorArchitecture", "x86"},
        {"publicKeyToken", "6595b64144ccf1df"},
        {"language", "*"},
    };
    EXPECT_EQ(attributes, expected);
}

TEST(ExecutableOnWindows, IsA32BitGuiProgramThatImportsOnlyWindowsOwnDlls)
{
    if (!*FOLIOBOX_EXE_FILE)
        GTEST_SKIP() << notBuiltHere;
    const PeFile exe = PeFile::Read(FOLIOBOX_EXE_FILE);
    EXPECT_EQ(exe.machine, 0x14Cu); // x86
    EXPECT_EQ(exe.subsystem, 2u);   // Windows GUI
    // Loaded at a random address (ASLR), which needs its relocations, and
    // with its data not executable (DEP).
    EXPECT_TRUE(exe.dllCharacteristics & 0x0040) << "no dynamic base";
    EXPECT_TRUE(exe.dllCharacteristics & 0x0100) << "not NX-compatible";
    EXPECT_FALSE(exe.coffCharacteristics & 0x0001) << "relocations stripped";
    EXPECT_GT(exe.relocationsSize, 0u) << "no base relocation table";

    // DLLs that come with every Windows: no C++ runtime, threads library or
    // toolkit DLL has to travel with the program.
    const std::set<std::string> windows = {
        "advapi32.dll", "comctl32.dll", "comdlg32.dll", "gdi32.dll",  "imm32.dll",
        "kernel32.dll", "msvcrt.dll",   "ole32.dll",    "oleacc.dll", "oleaut32.dll",
        "rpcrt4.dll",   "shell32.dll",  "shlwapi.dll",  "user32.dll", "uxtheme.dll",
        "version.dll",  "winmm.dll",    "winspool.drv", "ws2_32.dll",
    };
    // With no imports the loop below would pass without checking anything.
    ASSERT_FALSE(exe.imports.empty());
    // Taken by copy, as it is lowercased in place: the set is in lower case, and an import table
    // may spell names otherwise, such as KERNEL32.dll.
    for (std::string dll : exe.imports)
    {
        std::transform(dll.begin(), dll.end(), dll.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        EXPECT_TRUE(windows.count(dll)) << dll << " is not a DLL of Windows itself";
    }
}

} // namespace
