// The text of an inline SVG picture, which the rasteriser doesn't draw, to
// be drawn over the picture: in the picture's own units, of its viewBox.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct PictureLabel
{
    enum class Anchor
    {
        Start,
        Middle,
        End,
    };
    double x = 0;
    double y = 0;
    std::string text; // UTF-8
    Anchor anchor = Anchor::Start;
    bool centred = false; // on its y, as dominant-baseline: central puts it
    bool bold = false;
    double size = 14;         // the font's size
    std::uint32_t colour = 0; // 0xRRGGBB
};

struct PictureLabels
{
    double width = 0; // of the viewBox
    double height = 0;
    std::vector<PictureLabel> labels;
};
