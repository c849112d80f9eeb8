/*
 * Stores a rectangle as a corner and a size and derives its edges, centre and hit tests from them
 * on demand, so there is no second copy to keep in step.
 */
#pragma once

#include "engine/core/Vector2.h"

#include <string>

namespace Engine
{

// An axis-aligned rectangle; y grows upwards, (x, y) is the lower-left corner.
struct Rect
{
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
    static constexpr Rect MinMax(float xMin, float yMin, float xMax, float yMax)
    {
        // The corners are not reordered: MinMax(5, 0, 2, 1) has width -3, and Contains is then
        // false for every point.
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    constexpr float XMin() const { return x; }
    constexpr float YMin() const { return y; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Position() const { return {x, y}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    // Lower and left edges inclusive, upper and right exclusive.
    constexpr bool Contains(Vector2 p) const { return p.x >= XMin() && p.x < XMax() && p.y >= YMin() && p.y < YMax(); }
    constexpr bool Overlaps(const Rect& o) const
    {
        // Strict comparisons mean that touching edges do not overlap: x ranges 0 to 2 and 2 to 3
        // fail at 2 < 2.
        return o.XMax() > XMin() && o.XMin() < XMax() && o.YMax() > YMin() && o.YMin() < YMax();
    }

    std::string ToString() const;
    // Compares the four floats exactly, without a tolerance.
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

} // namespace Engine
