// The readers of the headers of the legacy formats whose decoders are the
// toolkit's own: each reads the size that its decoder would allocate, and
// names what in the headers that decoder is known to crash or hang on (the
// DeclaredSize's fault), each in a file of its own. They model the decoders
// of one version of the toolkit, the one below.
#pragma once

#include "pictures/PictureHeaders.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace PictureGuards
{
// The toolkit's version whose decoders the guards model.
constexpr int modelledMajor = 3;
constexpr int modelledMinor = 2;
constexpr int modelledRelease = 2;

using PictureHeaders::DeclaredSize;

std::optional<DeclaredSize> ReadBmp(std::string_view b);
// A device-independent bitmap's header at at, as a BMP file or an icon holds
// it; in icons the height counts the mask too.
std::optional<DeclaredSize> ReadDib(std::string_view b, std::uint64_t at, bool inIcon);
// A PNG's header at at, as libpng reads it (in PictureHeaders.cpp).
std::optional<DeclaredSize> ReadPngAt(std::string_view b, std::uint64_t at);
// An icon directory at base (ICO and CUR, and each frame of an ANI).
std::optional<DeclaredSize> ReadIconsAt(std::string_view b, std::uint64_t base);
// The icon that an ANI picture shows, the first step's (AniGuard.cpp): its
// size, and where its icon directory starts.
std::optional<DeclaredSize> ReadAni(std::string_view b);
std::optional<std::uint64_t> AniFirstStepIcon(std::string_view b);
std::optional<DeclaredSize> ReadPcx(std::string_view b);
std::optional<DeclaredSize> ReadPnm(std::string_view b);
// Whether the toolkit's PNM decoder would take bytes (see PictureHeaders.h).
bool PnmDecoderTakes(std::string_view bytes);
std::optional<DeclaredSize> ReadTga(std::string_view b);
std::optional<DeclaredSize> ReadXpm(std::string_view b, std::uint64_t enough);
// Whether the colour lines of an XPM picture define a key twice, as the
// decoder reads them: the toolkit's decoder asserts that it found as many
// colours as the header declares.
bool XpmKeyDefinedTwice(const std::vector<std::string_view>& colourLines, unsigned charsPerPixel);
}
