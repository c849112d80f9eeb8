/*
 * Feeds made-up mouse and touch state into Input and then steps the application, so each action is
 * seen by a frame of its own before the next one is fed. The larger gestures are built from the
 * small ones: a click is a press and a release, two frames in all.
 */
#include "engine/ui/UiTestPointer.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine
{

void UiTestPointer::Frame(int count)
{
    for (int i = 0; i < count; ++i)
    {
        Application::Step(FrameSeconds);
    }
}

Vector2 UiTestPointer::Center(const RectTransform& rect)
{
    // A rect changed since the last frame could otherwise give its old place.
    Canvas::ForceUpdateCanvases(rect.GetGameObject().OwnerScene());
    return rect.WorldRect().Center();
}

void UiTestPointer::Press(Vector2 screenPoint)
{
    Input::SetMousePresent(true);
    Input::FeedMousePosition(screenPoint);
    Input::FeedMouseButton(0, true);
    Frame();
}

void UiTestPointer::MoveTo(Vector2 screenPoint)
{
    Input::FeedMousePosition(screenPoint);
    Frame();
}

void UiTestPointer::Release(Vector2 screenPoint)
{
    Input::FeedMousePosition(screenPoint);
    Input::FeedMouseButton(0, false);
    Frame();
}

void UiTestPointer::ClickAt(Vector2 screenPoint)
{
    Press(screenPoint);
    Release(screenPoint);
}

void UiTestPointer::Click(const RectTransform& rect)
{
    ClickAt(Center(rect));
}

void UiTestPointer::Drag(Vector2 from, Vector2 to, int steps)
{
    // Zero or negative steps become one, which also keeps the division below valid.
    steps = std::max(1, steps);
    Press(from);
    for (int i = 1; i <= steps; ++i)
    {
        // With 10 steps from x 0 to 100 the moves go to 10, 20 and on to 100; with press and
        // release that is 12 frames.
        MoveTo(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    }
    Release(to);
}

void UiTestPointer::Scroll(Vector2 screenPoint, float notches)
{
    Input::SetMousePresent(true);
    Input::FeedMousePosition(screenPoint);
    Input::FeedScroll({0, notches});
    Frame();
}

void UiTestPointer::Tap(Vector2 screenPoint, int fingerId)
{
    Input::FeedTouch(fingerId, TouchPhase::Began, screenPoint);
    Frame();
    Input::FeedTouch(fingerId, TouchPhase::Ended, screenPoint);
    Frame();
}

} // namespace Engine
