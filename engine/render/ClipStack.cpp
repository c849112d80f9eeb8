/*
 * Keeps a stack of pixel rectangles with the viewport at the bottom and the clip in force on top.
 * Layout rects are rounded to pixels, then cut down to the current top before being pushed.
 */
#include "engine/render/ClipStack.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

ClipStack::ClipStack(Rect viewport)
{
    Reset(viewport);
}

namespace
{
// Keeps wild layout values (a huge or NaN size) from overflowing pixel arithmetic.
int ToPixel(float value)
{
    // Written as a negated comparison so NaN lands here too and becomes 0.
    if (!(value > -1.0e7f))
        return value != value ? 0 : -10000000;
    if (value > 1.0e7f)
        return 10000000;
    return static_cast<int>(std::lround(value));
}
} // namespace

ClipStack::Rect ClipStack::ToPixels(const ScreenRect& rect)
{
    const int left = ToPixel(rect.x);
    const int top = ToPixel(rect.y);
    // Rounds the far edge, not the width: x 0.4 and width 1.2 give edges 0 and 2.
    const int right = ToPixel(rect.x + rect.width);
    const int bottom = ToPixel(rect.y + rect.height);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

ClipStack::Rect ClipStack::Intersect(const Rect& a, const Rect& b)
{
    const int left = std::max(a.x, b.x);
    const int top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width);
    const int bottom = std::min(a.y + a.height, b.y + b.height);
    if (right <= left || bottom <= top)
        return {left, top, 0, 0};
    return {left, top, right - left, bottom - top};
}

void ClipStack::Push(const ScreenRect& rect)
{
    stack.push_back(Intersect(Current(), ToPixels(rect)));
}

void ClipStack::Pop()
{
    // The viewport entry must stay, because Current() reads the back of the vector unchecked.
    if (stack.size() > 1)
        stack.pop_back();
}

void ClipStack::Reset(Rect viewport)
{
    stack.clear();
    stack.push_back(viewport);
}

} // namespace Engine
