// Building pictures byte by byte.

#include "support/CraftedPictures.h"

#include <wx/mstream.h>
#include <wx/zstream.h>

#include <array>
#include <map>
#include <utility>
#include <vector>

// Builds PNG and GIF data in memory. The PictureBytes methods append to m_bytes and return the
// object, so calls chain, and the wider integers are put together from U8 in the byte order
// wanted. BlackPng wraps compressed rows in chunks through AddChunk, which adds the checksum.
// GifImageData and GifControl return fragments that a caller has to set into a complete GIF.
PictureBytes& PictureBytes::Text(const std::string& text)
{
    m_bytes += text;
    return *this;
}

PictureBytes& PictureBytes::U8(unsigned value)
{
    m_bytes += static_cast<char>(value & 0xFF);
    return *this;
}

PictureBytes& PictureBytes::Le16(unsigned value)
{
    return U8(value).U8(value >> 8);
}

PictureBytes& PictureBytes::Le32(std::uint32_t value)
{
    return Le16(value & 0xFFFF).Le16(value >> 16);
}

PictureBytes& PictureBytes::Be16(unsigned value)
{
    return U8(value >> 8).U8(value);
}

PictureBytes& PictureBytes::Be32(std::uint32_t value)
{
    return Be16(value >> 16).Be16(value & 0xFFFF);
}

PictureBytes& PictureBytes::Be64(std::uint64_t value)
{
    return Be32(static_cast<std::uint32_t>(value >> 32)).Be32(static_cast<std::uint32_t>(value));
}

PictureBytes& PictureBytes::Zeros(std::size_t count)
{
    m_bytes.append(count, '\0');
    return *this;
}

namespace
{
std::uint32_t Crc32(const std::string& bytes)
{
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n)
        {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : bytes)
        crc = table[(crc ^ byte) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

void AddChunk(PictureBytes& png, const std::string& type, const std::string& data)
{
    png.Be32(static_cast<std::uint32_t>(data.size()));
    // The checksum covers type and data, while the length before it counts the data alone.
    const std::string typed = type + data;
    png.Text(typed).Be32(Crc32(typed));
}
}

std::string BlackPng(std::uint32_t width, std::uint32_t height)
{
    PictureBytes header;
    header.Be32(width).Be32(height).U8(8).U8(0).U8(0).U8(0).U8(0); // 8-bit grey

    wxMemoryOutputStream compressed;
    {
        // The inner scope matters: the stream's destructor writes the end of the compressed data,
        // which has to be there before the length is taken.
        wxZlibOutputStream zlib(compressed, 9, wxZLIB_ZLIB);
        const std::vector<char> row(width + 1, '\0'); // filter type 0, then the pixels
        for (std::uint32_t y = 0; y < height; ++y)
            zlib.Write(row.data(), row.size());
    }
    std::string data(compressed.GetLength(), '\0');
    compressed.CopyTo(data.data(), data.size());

    PictureBytes png;
    png.Text("\x89PNG\r\n\x1a\n");
    AddChunk(png, "IHDR", header.Bytes());
    AddChunk(png, "IDAT", data);
    AddChunk(png, "IEND", "");
    return png.Bytes();
}

std::string GifImageData(const std::vector<std::uint8_t>& pixels, int rootBits, bool clearWhenFull)
{
    const int clearCode = 1 << rootBits;
    const int endCode = clearCode + 1;
    std::string codes;
    std::uint32_t pending = 0;
    int pendingBits = 0;
    int bits = rootBits + 1;
    int next = endCode + 1;
    std::map<std::pair<int, std::uint8_t>, int> table;
    const auto emit = [&](int code) {
        pending |= std::uint32_t(code) << pendingBits;
        pendingBits += bits;
        for (; pendingBits >= 8; pendingBits -= 8, pending >>= 8)
            codes += static_cast<char>(pending & 0xFF);
    };
    emit(clearCode);
    int prefix = pixels.empty() ? 0 : pixels[0];
    for (std::size_t i = 1; i < pixels.size(); ++i)
    {
        const auto found = table.find({prefix, pixels[i]});
        if (found != table.end())
        {
            prefix = found->second;
            continue;
        }
        emit(prefix);
        // A decoder adds its entry one code later than this table does, so the width grows before
        // the new entry goes in. With rootBits 2, three codes after the clear code take 3 bits;
        // then next is 8 and the fourth takes 4.
        if (next >= (1 << bits) && bits < 12)
            ++bits;
        if (next < 4096)
            table[{prefix, pixels[i]}] = next++;
        else if (clearWhenFull)
        {
            // The clear code still goes out at the old width, so bits is reset only after it.
            // Without clearWhenFull the full table stays in use.
            emit(clearCode);
            table.clear();
            bits = rootBits + 1;
            next = endCode + 1;
        }
        prefix = pixels[i];
    }
    emit(prefix);
    // A decoder may widen its codes after the last pixel code too, so the end code needs the same
    // step.
    if (next >= (1 << bits) && bits < 12)
        ++bits;
    emit(endCode);
    if (pendingBits > 0)
        codes += static_cast<char>(pending & 0xFF);

    PictureBytes data;
    data.U8(rootBits);
    for (std::size_t at = 0; at < codes.size(); at += 255)
    {
        // The size has to fit one byte, so 600 bytes of codes become blocks of 255, 255 and 90; a
        // zero size ends them.
        const std::string block = codes.substr(at, 255);
        data.U8(static_cast<unsigned>(block.size())).Text(block);
    }
    return data.U8(0).Bytes();
}

std::string GifControl(int disposal, int delay, int transparent)
{
    // Disposal 2 with transparent colour 5 gives the flags 2 << 2 | 1 = 9; a negative transparent
    // clears the low bit and writes index 0.
    return PictureBytes()
        .U8(0x21)
        .U8(0xF9)
        .U8(4)
        .U8(disposal << 2 | (transparent >= 0 ? 1 : 0))
        .Le16(delay)
        .U8(transparent >= 0 ? transparent : 0)
        .U8(0)
        .Bytes();
}
