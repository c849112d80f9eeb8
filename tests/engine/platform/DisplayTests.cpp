/*
 * Checks that a fractional refresh rate becomes whole hertz by dropping the remainder: 60000/1001
 * is about 59.94 and gives 59, while 1/2 drops to zero and so counts as 60.
 */
#include "engine/platform/Display.h"

#include <gtest/gtest.h>

using Engine::Display;
using Engine::RefreshRate;

TEST(DisplayTests, RefreshRateIsTruncatedAndZeroCountsAsSixty)
{
    const std::pair<RefreshRate, int> cases[] = {
        {{60, 1}, 60}, {{60000, 1001}, 59}, {{144, 1}, 144}, {{119880, 1000}, 119},
        {{0, 1}, 60},  {{60, 0}, 60},       {{1, 2}, 60},
    };
    for (const auto& [rate, hz] : cases)
        EXPECT_EQ(Display::WholeHz(rate), hz) << rate.numerator << "/" << rate.denominator;

    Engine::Screen::SetRefreshRate({60000, 1001});
    EXPECT_EQ(Display::RefreshRateWholeHz(), 59);
    Engine::Screen::Reset();
}
