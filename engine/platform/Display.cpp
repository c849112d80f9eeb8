/*
 * Turns the screen's refresh fraction into whole frames per second, falling back to 60.
 */
#include "engine/platform/Display.h"

namespace Engine
{

int Display::WholeHz(RefreshRate rate)
{
    if (rate.denominator == 0)
        return 60;
    const std::uint32_t whole = rate.numerator / rate.denominator;
    // Rates below 1 Hz truncate to 0 and count as 60 too.
    return whole == 0 ? 60 : static_cast<int>(whole);
}

int Display::RefreshRateWholeHz()
{
    return WholeHz(Screen::CurrentRefreshRate());
}

} // namespace Engine
