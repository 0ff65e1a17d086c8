// The sizes that the reader steps the view's text through, as percentages of
// the size that pages are shown in at first.
#pragma once

#include <array>

namespace ZoomSteps
{
// From half the size to three times it, each step about a tenth larger than
// the one before (between 8 and 13 in a hundred), in round figures that the
// status bar shows as they are.
constexpr std::array<int, 19> percents = {50,  55,  60,  67,  75,  83,  90,  100, 110, 120,
                                          133, 150, 165, 180, 200, 220, 240, 270, 300};
// Where 100% is: the steps are counted from it, smaller ones below 0.
constexpr int normalIndex = 7;
constexpr int smallest = -normalIndex;
constexpr int largest = static_cast<int>(percents.size()) - 1 - normalIndex;
static_assert(percents[normalIndex] == 100, "step 0 is the size pages are shown in at first");

// The percentage of step, which is from smallest to largest.
constexpr int Percent(int step)
{
    return percents[static_cast<std::size_t>(normalIndex + step)];
}
}
