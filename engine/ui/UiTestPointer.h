#pragma once

// Drives the interface the way a player's mouse or finger would, one engine frame per step, for
// tests: press, move and release at screen points, click a widget at its centre, drag, scroll.

#include "engine/core/Vector2.h"

namespace Engine
{

class RectTransform;

class UiTestPointer
{
public:
    static constexpr double FrameSeconds = 1.0 / 60.0;

    static void Frame(int count = 1);
    // The centre of rect on screen, with layouts brought up to date first.
    static Vector2 Center(const RectTransform& rect);

    static void Press(Vector2 screenPoint);   // moves there and presses, then runs a frame
    static void MoveTo(Vector2 screenPoint);  // moves (the button as it is), then runs a frame
    static void Release(Vector2 screenPoint); // moves there and releases, then runs a frame
    static void ClickAt(Vector2 screenPoint);
    static void Click(const RectTransform& rect);
    // Press at from, move to `to` in steps frames, release there.
    static void Drag(Vector2 from, Vector2 to, int steps = 10);
    // Wheel notches over a point (positive: away from the user).
    static void Scroll(Vector2 screenPoint, float notches);
    // A finger down and up at a point.
    static void Tap(Vector2 screenPoint, int fingerId = 0);
};

} // namespace Engine
