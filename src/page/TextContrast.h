// How well a text's colour shows on the background painted under it, and
// the colour to draw it in where it would hardly show: the page writer's
// rule that no text of a page is drawn in a colour its background hides.
#pragma once

#include <cstdint>

class TextContrast
{
public:
    // The least contrast ratio (as WCAG measures it, from 1 for one colour
    // on itself to 21 for black on white) at which text is drawn as the page
    // colours it. Below it text hardly shows: white on a light grey (1.2),
    // yellow on white (1.1). The pale greys that pages give asides and
    // dates (#babdb6 on white, 1.9) stay as written.
    static constexpr double minimumRatio = 1.5;
    // The contrast ratio that a colour drawn in place of the page's reaches:
    // what WCAG asks of body text, well clear of the least, so that the
    // replacement reads rather than just shows.
    static constexpr double replacementRatio = 4.5;

    // The colour 0xRRGGBB of opacity alpha (0 to 255) painted over below.
    static std::uint32_t Blend(std::uint32_t rgb, std::uint8_t alpha, std::uint32_t below);
    // The contrast ratio of two colours, from 1 to 21.
    static double Ratio(std::uint32_t first, std::uint32_t second);
    // The colour to draw text that the page colours wanted on background:
    // wanted if it shows there, else fallback (the colour of the text
    // around it) if that reads there, else the colour nearest wanted, on
    // the way to black or white, that reads.
    static std::uint32_t Readable(std::uint32_t wanted, std::uint32_t background,
                                  std::uint32_t fallback);
};
