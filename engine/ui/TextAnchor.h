#pragma once

namespace Engine
{

// Where content sits inside a rectangle: text in its rect, children in a layout group.
enum class TextAnchor
{
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0 = left, 0.5 = centre, 1 = right.
inline float HorizontalAlignment(TextAnchor anchor)
{
    return static_cast<float>(static_cast<int>(anchor) % 3) * 0.5f;
}

// 0 = top, 0.5 = middle, 1 = bottom.
inline float VerticalAlignment(TextAnchor anchor)
{
    return static_cast<float>(static_cast<int>(anchor) / 3) * 0.5f;
}

} // namespace Engine
