// Reading the header of an XPM picture as the toolkit's decoder does.
// It models the faults of the toolkit's XPM decoder of wxWidgets 3.2.2
// (src/common/xpmdecod.cpp), as Debian 12 ships it and the Windows program is
// built from Debian's source; PictureGuardsTest fails on another version, so
// that this is looked at again.

#include "pictures/XpmImageHandler.h"
#include "pictures/guards/GuardBytes.h"
#include "pictures/guards/Guards.h"

#include <wx/string.h>

#include <set>

namespace PictureGuards
{
namespace
{
// The decoder measures a row's length again for each of its pixels, so its
// time grows with the square of the rows' length.
constexpr std::uint64_t maxXpmRowBytesMeasured = std::uint64_t(1) << 37;
}

// The header line, as the program's XPM reader gives it to the decoder.
std::optional<DeclaredSize> ReadXpm(Bytes b, std::uint64_t enough)
{
    const XpmImageHandler::Lines header = XpmImageHandler::ReadLines(b, 1);
    if (header.starts.empty())
        return {};
    const Bytes text = header.text;
    std::uint64_t at = 0;
    std::uint32_t values[4];
    for (std::uint32_t& value : values)
    {
        while (at < text.size() && IsSpace(text[at]))
            ++at;
        const std::optional<std::uint32_t> number = ReadUnsigned(text, at);
        if (!number)
            return {};
        value = *number;
    }
    // The decoder's own checks, in its own unsigned arithmetic; the second
    // is the toolkit's assertion.
    if (values[0] * values[1] * values[2] == 0)
        return {};
    if (values[3] >= 64)
    {
        DeclaredSize size;
        size.fault = "its pixels take " + std::to_string(values[3]) +
                     " characters each, more than the picture decoder can take";
        return size;
    }
    if (!Creatable(values[0], values[1]))
        return {};
    DeclaredSize size = OneFrame(values[0], values[1]);
    // For each pixel the decoder measures the length of its row again.
    const std::uint64_t rowBytes = std::uint64_t(values[0]) * values[3];
    if (size.pixels <= enough && rowBytes * size.pixels > maxXpmRowBytesMeasured)
        size.fault = "its rows are too long for the picture decoder to read in time";
    return size;
}

bool XpmKeyDefinedTwice(const std::vector<std::string_view>& colourLines, unsigned charsPerPixel)
{
    // The decoder keys its colour table by the line's first characters, up
    // to a NUL among them, made a wxString in the C library's encoding, where
    // bytes that aren't text in it all give the same empty key; a later
    // definition replaces an earlier one, and the table then holds fewer
    // colours than the header says.
    std::set<wxString> keys;
    for (std::string_view line : colourLines)
    {
        const std::string key(line.substr(0, charsPerPixel));
        if (!keys.insert(wxString(key.c_str())).second)
            return true;
    }
    return false;
}
}
