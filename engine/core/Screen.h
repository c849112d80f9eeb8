#pragma once

// The display as the game sees it; set by the window, or by tests. Pixels, origin lower-left.

#include "engine/core/Rect.h"

#include <cstdint>

namespace Engine
{

struct RefreshRate
{
    std::uint32_t numerator = 60;
    std::uint32_t denominator = 1;
    double Value() const { return denominator ? static_cast<double>(numerator) / denominator : 0.0; }
};

class Screen
{
public:
    static int Width();
    static int Height();
    static float Dpi();
    // The part of the screen clear of notches and rounded corners; the whole screen unless set.
    static Rect SafeArea();
    static RefreshRate CurrentRefreshRate();

    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
    static void SetSafeArea(Rect area);
    static void ClearSafeArea();
    // A display that reports 0 Hz is taken as 60 Hz.
    static void SetRefreshRate(RefreshRate rate);
    static void Reset();
};

} // namespace Engine
