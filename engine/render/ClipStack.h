#pragma once

#include "engine/ui/DrawList.h"

#include <vector>

namespace Engine
{

// Nested clip regions in whole output pixels. Each pushed rect is intersected with the one in
// force, so a child can never draw outside its parent's mask.
class ClipStack
{
public:
    struct Rect
    {
        int x = 0, y = 0, width = 0, height = 0;
        bool operator==(const Rect&) const = default;
    };

    explicit ClipStack(Rect viewport);

    // Edges are rounded to the nearest pixel, the same way fills are, so a mask and the panel
    // it clips line up exactly.
    static Rect ToPixels(const ScreenRect& rect);
    static Rect Intersect(const Rect& a, const Rect& b);

    void Push(const ScreenRect& rect);
    void Pop(); // a pop with nothing pushed is ignored
    void Reset(Rect viewport);

    const Rect& Current() const { return stack.back(); }
    bool Clipping() const { return stack.size() > 1; }
    // Nothing drawn while this holds can be seen.
    bool Empty() const { return Current().width <= 0 || Current().height <= 0; }
    int Depth() const { return static_cast<int>(stack.size()) - 1; }

private:
    std::vector<Rect> stack;
};

} // namespace Engine
