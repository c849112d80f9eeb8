#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine
{

class Mathf
{
public:
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;

    // The game's float equality: relative 1e-6, with a floor of eight times the smallest
    // denormal so that values next to zero still compare equal to zero.
    static bool Approximately(float a, float b)
    {
        return std::fabs(b - a) <
               std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8);
    }

    static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    static float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
    static float MoveTowards(float current, float target, float maxDelta)
    {
        return std::fabs(target - current) <= maxDelta ? target : current + (target > current ? maxDelta : -maxDelta);
    }
};

} // namespace Engine
