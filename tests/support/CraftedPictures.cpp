// Building pictures byte by byte.

#include "support/CraftedPictures.h"

#include <wx/mstream.h>
#include <wx/zstream.h>

#include <array>
#include <vector>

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
