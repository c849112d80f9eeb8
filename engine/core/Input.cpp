/*
 * Holds the input state of the current frame in one static record that the feeding methods write
 * and the query methods read. Touches are kept in arrival order, and the first one also drives the
 * mouse position and button 0. Pressed and released flags, scroll and touch deltas build up over
 * the events of a frame until EndFrame clears them, so it has to run after the game has read them.
 */
#include "engine/core/Input.h"

#include <algorithm>
#include <stdexcept>

namespace Engine
{

namespace
{
constexpr int ButtonCount = 3;

struct State
{
    std::vector<Touch> touches;
    Vector2 mousePosition;
    bool held[ButtonCount] = {};
    bool pressed[ButtonCount] = {};
    bool released[ButtonCount] = {};
    Vector2 scroll;
    bool touchSupported = false;
    bool multiTouch = true;
    bool mousePresent = true;
    RuntimePlatform platform = RuntimePlatform::Desktop;
};

State state;

bool ValidButton(int button)
{
    return button >= 0 && button < ButtonCount;
}
} // namespace

int Input::TouchCount()
{
    return static_cast<int>(state.touches.size());
}

const Touch& Input::GetTouch(int index)
{
    // A negative index becomes a huge unsigned one, so at() throws for it too.
    return state.touches.at(static_cast<std::size_t>(index));
}

const std::vector<Touch>& Input::Touches()
{
    return state.touches;
}

Vector2 Input::MousePosition()
{
    return state.mousePosition;
}

bool Input::GetMouseButton(int button)
{
    return ValidButton(button) && state.held[button];
}

bool Input::GetMouseButtonDown(int button)
{
    return ValidButton(button) && state.pressed[button];
}

bool Input::GetMouseButtonUp(int button)
{
    return ValidButton(button) && state.released[button];
}

Vector2 Input::MouseScrollDelta()
{
    return state.scroll;
}

bool Input::TouchSupported()
{
    return state.touchSupported;
}

bool Input::MultiTouchEnabled()
{
    return state.multiTouch;
}

void Input::SetMultiTouchEnabled(bool value)
{
    state.multiTouch = value;
}

bool Input::MousePresent()
{
    return state.mousePresent;
}

RuntimePlatform Input::Platform()
{
    return state.platform;
}

void Input::FeedMousePosition(Vector2 position)
{
    state.mousePosition = position;
}

void Input::FeedMouseButton(int button, bool down)
{
    // A repeated state is dropped, so pressed and released mark real transitions only. A press and
    // release within one frame leave both flags set and held false.
    if (!ValidButton(button) || state.held[button] == down)
    {
        return;
    }
    state.held[button] = down;
    (down ? state.pressed : state.released)[button] = true;
}

void Input::FeedScroll(Vector2 delta)
{
    state.scroll += delta;
}

void Input::FeedTouch(int fingerId, TouchPhase phase, Vector2 position)
{
    auto it = std::find_if(state.touches.begin(), state.touches.end(),
                           [fingerId](const Touch& t) { return t.fingerId == fingerId; });
    if (it == state.touches.end())
    {
        // Updates for an unknown finger are ignored, as is a second finger while multi-touch is
        // off.
        if (phase != TouchPhase::Began || (!state.multiTouch && !state.touches.empty()))
        {
            return;
        }
        state.touches.push_back({fingerId, phase, position, {}});
        it = state.touches.end() - 1;
    }
    else
    {
        // Sums over the frame's events: from x = 10, moves to 14 and then 19 give a delta of 9.
        it->deltaPosition += position - it->position;
        it->position = position;
        // A touch that began this frame reads as began until the frame ends.
        if (it->phase != TouchPhase::Began || phase == TouchPhase::Ended || phase == TouchPhase::Canceled)
        {
            it->phase = phase;
        }
    }
    // An ended touch keeps its place until EndFrame, so another finger cannot take over the
    // pointer in the same frame.
    if (it == state.touches.begin())
    {
        state.mousePosition = position;
        FeedMouseButton(0, phase != TouchPhase::Ended && phase != TouchPhase::Canceled);
    }
}

void Input::SetTouchSupported(bool value)
{
    state.touchSupported = value;
}

void Input::SetMousePresent(bool value)
{
    state.mousePresent = value;
}

void Input::SetPlatform(RuntimePlatform platform)
{
    state.platform = platform;
}

void Input::EndFrame()
{
    // Ended touches must go before the loop below, which would overwrite the phase that marks
    // them.
    std::erase_if(state.touches,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : state.touches)
    {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    for (int b = 0; b < ButtonCount; ++b)
    {
        state.pressed[b] = state.released[b] = false;
    }
    state.scroll = {};
}

void Input::Reset()
{
    // Also restores the platform, touch and mouse settings to their defaults, and drops held
    // buttons without flagging a release.
    state = State{};
}

} // namespace Engine
