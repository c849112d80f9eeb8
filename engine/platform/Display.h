#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Screen.h"

namespace Engine
{

// The display the game runs on, as the window (or a test) reported it to Screen.
class Display
{
public:
    static int Width() { return Screen::Width(); }
    static int Height() { return Screen::Height(); }
    static Rect SafeArea() { return Screen::SafeArea(); }
    static RefreshRate CurrentRefreshRate() { return Screen::CurrentRefreshRate(); }

    // Whole frames per second, numerator over denominator truncated (59.94 Hz gives 59). A display that reports
    // 0 Hz (or a zero denominator) counts as 60.
    static int RefreshRateWholeHz();
    static int WholeHz(RefreshRate rate);
};

} // namespace Engine
