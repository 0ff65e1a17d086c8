// Pictures written byte by byte, for headers that no encoder would write:
// sizes far past what the bytes hold, and the odd corners of each format.
#pragma once

#include <cstdint>
#include <string>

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
