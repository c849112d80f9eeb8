#pragma once

// Input as the game reads it during a frame. The window (or a test) feeds events before
// Application::Step; the frame loop ages the state at the end of each frame (pressed/released
// flags and the scroll delta clear, touches that ended go away, the rest become stationary).
// Positions are screen pixels with the origin at the lower-left corner, y up.

#include "engine/core/Vector2.h"

#include <vector>

namespace Engine
{

enum class TouchPhase
{
    Began,
    Moved,
    Stationary,
    Ended,
    Canceled,
};

struct Touch
{
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    Vector2 deltaPosition;
};

enum class RuntimePlatform
{
    Desktop,
    Phone,
    Browser,
};

class Input
{
public:
    static int TouchCount();
    static const Touch& GetTouch(int index); // throws std::out_of_range
    static const std::vector<Touch>& Touches();

    // With touch as the input, the pointer follows the primary touch (button 0 while it is down).
    static Vector2 MousePosition();
    static bool GetMouseButton(int button);     // held
    static bool GetMouseButtonDown(int button); // pressed this frame
    static bool GetMouseButtonUp(int button);   // released this frame
    static Vector2 MouseScrollDelta();          // y: +1 per notch away from the user
    static float ScrollWheelAxis() { return MouseScrollDelta().y; }

    static bool TouchSupported();
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool value);
    static bool MousePresent();
    static RuntimePlatform Platform();

    // Feeding.
    static void FeedMousePosition(Vector2 position);
    static void FeedMouseButton(int button, bool down);
    static void FeedScroll(Vector2 delta);
    // Began adds a touch, Moved/Stationary update it (the delta is computed), Ended/Canceled end it.
    static void FeedTouch(int fingerId, TouchPhase phase, Vector2 position);
    static void SetTouchSupported(bool value);
    static void SetMousePresent(bool value);
    static void SetPlatform(RuntimePlatform platform);

    static void EndFrame();
    static void Reset();
};

} // namespace Engine
