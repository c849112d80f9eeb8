/*
 * Holds the display's size, density, safe area and refresh rate in variables that the setters
 * write and the getters read.
 */
#include "engine/core/Screen.h"

namespace Engine
{

namespace
{
int width = 1080;
int height = 1920;
float dpi = 96;
bool hasSafeArea = false;
Rect safeArea;
RefreshRate refreshRate;
} // namespace

int Screen::Width()
{
    return width;
}

int Screen::Height()
{
    return height;
}

float Screen::Dpi()
{
    return dpi;
}

Rect Screen::SafeArea()
{
    return hasSafeArea ? safeArea : Rect(0, 0, static_cast<float>(width), static_cast<float>(height));
}

RefreshRate Screen::CurrentRefreshRate()
{
    return refreshRate;
}

void Screen::SetSize(int w, int h)
{
    // Both sides stay at least 1: SetSize(0, -5) gives 1 by 1.
    width = w > 0 ? w : 1;
    height = h > 0 ? h : 1;
}

void Screen::SetDpi(float value)
{
    dpi = value;
}

void Screen::SetSafeArea(Rect area)
{
    safeArea = area;
    hasSafeArea = true;
}

void Screen::ClearSafeArea()
{
    hasSafeArea = false;
}

void Screen::SetRefreshRate(RefreshRate rate)
{
    refreshRate = rate.numerator == 0 || rate.denominator == 0 ? RefreshRate{} : rate;
}

void Screen::Reset()
{
    width = 1080;
    height = 1920;
    dpi = 96;
    // The old rectangle stays in safeArea, but SafeArea ignores it while this flag is down.
    hasSafeArea = false;
    refreshRate = {};
}

} // namespace Engine
