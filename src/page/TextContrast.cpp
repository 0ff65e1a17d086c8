// The contrast of colours, from their relative luminance as WCAG defines it
// for sRGB.

#include "page/TextContrast.h"

#include <cmath>
#include <initializer_list>

namespace
{
// The steps of the search for the nearest colour that reads: each halves
// what is left, and after eight a step changes a channel by less than one.
constexpr int nearestSearchSteps = 8;
constexpr std::uint32_t black = 0x000000, white = 0xFFFFFF;

int Channel(std::uint32_t rgb, int shift)
{
    return static_cast<int>(rgb >> shift & 0xFF);
}

double Luminance(std::uint32_t rgb)
{
    auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(Channel(rgb, 16)) + 0.7152 * linear(Channel(rgb, 8)) +
           0.0722 * linear(Channel(rgb, 0));
}

// The colour a share of the way (0 to 256) from from to to.
std::uint32_t Mix(std::uint32_t from, std::uint32_t to, int share)
{
    std::uint32_t mixed = 0;
    for (int shift : {16, 8, 0})
    {
        const int channel =
            Channel(from, shift) + (Channel(to, shift) - Channel(from, shift)) * share / 256;
        mixed |= static_cast<std::uint32_t>(channel) << shift;
    }
    return mixed;
}
}

std::uint32_t TextContrast::Blend(std::uint32_t rgb, std::uint8_t alpha, std::uint32_t below)
{
    std::uint32_t blended = 0;
    for (int shift : {16, 8, 0})
    {
        const int channel =
            (Channel(rgb, shift) * alpha + Channel(below, shift) * (255 - alpha) + 127) / 255;
        blended |= static_cast<std::uint32_t>(channel) << shift;
    }
    return blended;
}

double TextContrast::Ratio(std::uint32_t first, std::uint32_t second)
{
    const double a = Luminance(first), b = Luminance(second);
    return a > b ? (a + 0.05) / (b + 0.05) : (b + 0.05) / (a + 0.05);
}

std::uint32_t TextContrast::Readable(std::uint32_t wanted, std::uint32_t background,
                                     std::uint32_t fallback)
{
    if (Ratio(wanted, background) >= minimumRatio)
        return wanted;
    if (Ratio(fallback, background) >= replacementRatio)
        return fallback;
    // Black or white, whichever shows more, shows at least 4.58 times on
    // any background, so the way to it reaches a colour that reads.
    const std::uint32_t extreme =
        Ratio(black, background) >= Ratio(white, background) ? black : white;
    int reads = 256, fails = 0; // shares of the way
    for (int step = 0; step < nearestSearchSteps; ++step)
    {
        const int middle = (reads + fails) / 2;
        (Ratio(Mix(wanted, extreme, middle), background) >= replacementRatio ? reads : fails) =
            middle;
    }
    return Mix(wanted, extreme, reads);
}
