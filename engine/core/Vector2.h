/*
 * A plain pair of floats with the arithmetic for 2D points, sizes and directions. It is passed by
 * value, and the compound operators are built on the binary ones, so both give the same result.
 */
#pragma once

#include <cmath>
#include <string>

namespace Engine
{

struct Vector2
{
    float x = 0;
    float y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    static constexpr Vector2 Zero() { return {0, 0}; }
    static constexpr Vector2 One() { return {1, 1}; }

    float Magnitude() const { return std::sqrt(x * x + y * y); }
    Vector2 Normalized() const
    {
        float m = Magnitude();
        // Too short a vector has no dependable direction: a length of 1e-5 or less gives zero,
        // which also avoids dividing by 0.
        return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
    }
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    // t is not clamped: from 0 to 10, t = 1.5 gives 15.
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

    std::string ToString() const;

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    Vector2& operator*=(float s) { return *this = *this * s; }
    // Compares the components exactly, with no tolerance; NaN equals nothing, itself included.
    friend constexpr bool operator==(Vector2 a, Vector2 b) = default;
};

} // namespace Engine
