#pragma once

namespace Engine
{

// Padding inside a rectangle, in canvas units.
struct RectOffset
{
    float left = 0, right = 0, top = 0, bottom = 0;

    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

} // namespace Engine
