// Pictures written byte by byte, for headers that no encoder would write:
// sizes far past what the bytes hold, and the odd corners of each format.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Appends numbers in either byte order, and text, to a picture being built.
class PictureBytes
{
public:
    PictureBytes& Text(const std::string& text);
    PictureBytes& U8(unsigned value);
    PictureBytes& Le16(unsigned value);
    PictureBytes& Le32(std::uint32_t value);
    PictureBytes& Be16(unsigned value);
    PictureBytes& Be32(std::uint32_t value);
    PictureBytes& Be64(std::uint64_t value);
    PictureBytes& Zeros(std::size_t count);

    const std::string& Bytes() const { return m_bytes; }
    std::size_t Size() const { return m_bytes.size(); }

private:
    std::string m_bytes;
};

// A complete PNG of width x height grey pixels, all black, that deflate makes
// small: a 12000 x 12000 one takes about 140 KB. It is made a row at a time,
// so that making it never holds the picture.
std::string BlackPng(std::uint32_t width, std::uint32_t height);

// A GIF frame's image data: the code size, then pixels compressed as GIF's
// LZW does, in blocks. With clearWhenFull false, the code table is left full
// once it holds 4096 codes, and the rest written in codes of 12 bits without
// a clear code, as some encoders do: GIF allows it, and readers must take it.
std::string GifImageData(const std::vector<std::uint8_t>& pixels, int rootBits,
                         bool clearWhenFull = true);

// A graphic control extension: disposal, delay in hundredths of a second,
// the transparent index or -1.
std::string GifControl(int disposal, int delay, int transparent);
