/*
 * Cuts a rounded rectangle into pixel rects from top to bottom, working out for each row how far
 * the corner circles pull in both ends. The box is snapped to whole pixels before the radius is
 * limited to half its shorter side. Earlier contents of the output are dropped, even when the box
 * is empty.
 */
#include "engine/render/RoundedRectSpans.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

void RoundedRectSpans::Build(const ScreenRect& rect, float radius, std::vector<Rect>& out)
{
    out.clear();
    const Rect box = ClipStack::ToPixels(rect);
    if (box.width <= 0 || box.height <= 0)
        return;
    const float r = std::clamp(std::isfinite(radius) ? radius : 0.0f, 0.0f, std::min(box.width, box.height) * 0.5f);
    if (r < 0.5f)
    {
        out.push_back(box);
        return;
    }

    const float left = static_cast<float>(box.x);
    const float right = static_cast<float>(box.x + box.width);
    const float top = static_cast<float>(box.y);
    const float bottom = static_cast<float>(box.y + box.height);
    for (int row = 0; row < box.height; ++row)
    {
        const float centre = top + row + 0.5f;
        // Distance from the corner circles' centre line; 0 in the straight middle part.
        float dy = 0.0f;
        if (centre < top + r)
            dy = top + r - centre;
        else if (centre > bottom - r)
            dy = centre - (bottom - r);
        // Circle equation at the row's centre: with r = 4 the top row has dy = 3.5, so the inset
        // is about 2.06 and each end loses 2 pixels.
        const float inset = r - std::sqrt(std::max(0.0f, r * r - dy * dy));
        const int x0 = static_cast<int>(std::lround(left + inset));
        const int x1 = static_cast<int>(std::lround(right - inset));
        if (x1 <= x0)
            continue;
        const int y = box.y + row;
        if (!out.empty() && out.back().x == x0 && out.back().width == x1 - x0 && out.back().y + out.back().height == y)
            ++out.back().height;
        else
            out.push_back({x0, y, x1 - x0, 1});
    }
}

} // namespace Engine
