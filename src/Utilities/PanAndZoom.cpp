/*
 * Turns touch or mouse input into start, end, tap, swipe and pinch events, and moves or zooms the
 * camera to match. Update picks one input path per frame, and both feed the same gesture methods.
 * LateUpdate then applies the bounds, after the frame's gestures have moved the camera. The
 * touching flag, the last position and cameraControlEnabled carry a gesture from frame to frame.
 */
#include "src/Utilities/PanAndZoom.h"

#include "engine/core/Input.h"
#include "engine/core/Mathf.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Camera.h"
#include "src/Utilities/InterfaceMath.h"

namespace Corvanta::Utilities
{

using Engine::Input;
using Engine::TouchPhase;
using Engine::Vector2;
using Engine::Vector3;

namespace
{

Vector3 World(const Engine::Camera& camera, Vector2 screen)
{
    return camera.ScreenToWorldPoint({screen.x, screen.y, 0});
}

} // namespace

void PanAndZoom::Start()
{
    canUseMouse = Input::Platform() != Engine::RuntimePlatform::Phone && Input::MousePresent();
}

Engine::Camera* PanAndZoom::Camera()
{
    // An unset cam is filled with the main camera on first need and then kept.
    if (!cam.Get())
        cam = Engine::Camera::Main();
    return cam.Get();
}

bool PanAndZoom::IsPointerOverUi(Vector2 point) const
{
    return InterfaceMath::IsPointerOverInterface(point);
}

void PanAndZoom::Update()
{
    if (useMouse && canUseMouse)
        UpdateWithMouse();
    else
        UpdateWithTouch();
}

void PanAndZoom::BeginTouch(Vector2 start)
{
    touch0StartPosition = start;
    touch0StartTime = Engine::Time::TimeSinceStart();
    touching = true;
    position = start;
    onStartTouch.Raise(start);
}

void PanAndZoom::EndTouch(Vector2 end)
{
    // A tap must be both short and still. With the defaults, lifting after 0.3 seconds and 25
    // units away counts, while 0.5 seconds does not. The tap is raised before the end event.
    if (touching && Engine::Time::TimeSinceStart() - touch0StartTime <= maxDurationForTap &&
        Vector2::Distance(end, touch0StartPosition) <= maxDistanceForTap)
        Tap(end);
    onEndTouch.Raise(end);
    touching = false;
    // A CancelCamera call lasts only for the current gesture; control returns here.
    cameraControlEnabled = true;
}

void PanAndZoom::UpdateWithTouch()
{
    const int count = Input::TouchCount();
    if (count == 1)
    {
        const Engine::Touch& touch = Input::GetTouch(0);
        if (touch.phase == TouchPhase::Began)
        {
            // A touch that begins over the interface never sets touching here, so its later moves
            // raise no swipe.
            if (ignoreUI || !IsPointerOverUi(touch.position))
                BeginTouch(touch.position);
        }
        else if (touch.phase == TouchPhase::Moved)
        {
            position = touch.position;
            if (touch.deltaPosition != Vector2{} && touching)
                Swipe(touch.deltaPosition);
        }
        else if (touch.phase == TouchPhase::Ended)
        {
            EndTouch(touch.position);
        }
        return;
    }
    if (count == 2)
    {
        const Engine::Touch& first = Input::GetTouch(0);
        const Engine::Touch& second = Input::GetTouch(1);
        if (first.phase == TouchPhase::Ended || second.phase == TouchPhase::Ended)
            return;
        touching = true;
        // Subtracting each finger's delta gives its previous position, so the pinch compares last
        // frame's spread with this one's.
        const float oldDistance =
            Vector2::Distance(first.position - first.deltaPosition, second.position - second.deltaPosition);
        const float newDistance = Vector2::Distance(first.position, second.position);
        if (oldDistance != newDistance)
            Pinch((first.position + second.position) / 2, oldDistance, newDistance);
        return;
    }
    // Reached with no touches or more than two. It closes a gesture whose end was not seen as a
    // single touch, using the last known position, and raises no tap.
    if (touching)
    {
        onEndTouch.Raise(position);
        touching = false;
    }
    cameraControlEnabled = true;
}

void PanAndZoom::UpdateWithMouse()
{
    const Vector2 pointer = Input::MousePosition();
    if (Input::GetMouseButtonDown(0))
    {
        if (ignoreUI || !IsPointerOverUi(pointer))
            BeginTouch(pointer);
    }
    else if (Input::GetMouseButton(0) && touching)
    {
        const Vector2 delta = pointer - position;
        position = pointer;
        if (delta != Vector2{})
            Swipe(delta);
    }
    if (Input::GetMouseButtonUp(0) && touching)
        EndTouch(pointer);
    const float scroll = Input::ScrollWheelAxis();
    // The wheel is expressed as a pinch from distance 1. At the default speed of 2, scrolling up
    // halves an orthographic size of 5 to 2.5, and scrolling down doubles it to 10.
    if (scroll > 0)
        Pinch(pointer, 1, mouseScrollSpeed);
    else if (scroll < 0)
        Pinch(pointer, 1, 1 / mouseScrollSpeed);
}

void PanAndZoom::Swipe(Vector2 delta)
{
    // Raised before the control check, so a listener can call CancelCamera and stop this very
    // move.
    onSwipe.Raise(delta);
    if (!controlCamera || !cameraControlEnabled)
        return;
    Engine::Camera* camera = Camera();
    if (!camera)
        return;
    Engine::Transform& transform = camera->GetTransform();
    // The difference of two world points turns the screen delta into a world offset free of the
    // camera's position. Subtracting it makes the scene follow the finger.
    transform.SetPosition(transform.Position() - (World(*camera, delta) - World(*camera, {})));
}

void PanAndZoom::Tap(Vector2 at)
{
    if (onTap.SubscriberCount() > 0 && (ignoreUI || !IsPointerOverUi(at)))
        onTap.Raise(at);
}

void PanAndZoom::Pinch(Vector2 center, float oldDistance, float newDistance)
{
    onPinch.Raise(oldDistance, newDistance);
    if (!controlCamera || !cameraControlEnabled)
        return;
    Engine::Camera* camera = Camera();
    if (!camera)
        return;
    if (camera->Orthographic())
    {
        // The world point under the pinch centre is noted before and after the resize, and the
        // camera shifts by the difference, so that point stays put on screen.
        const Vector3 before = World(*camera, center);
        camera->SetOrthographicSize(
            InterfaceMath::ClampLowerWins(camera->OrthographicSize() * oldDistance / newDistance, 1, 10));
        const Vector3 after = World(*camera, center);
        Engine::Transform& transform = camera->GetTransform();
        transform.SetPosition(transform.Position() + (before - after));
    }
    else
    {
        camera->SetFieldOfView(
            InterfaceMath::ClampLowerWins(camera->FieldOfView() * oldDistance / newDistance, 0.1f, 179.9f));
    }
}

void PanAndZoom::ApplyBounds()
{
    Engine::Camera* camera = cam.Get();
    if (!controlCamera || !useBounds || !camera || !camera->Orthographic())
        return;
    const float width = static_cast<float>(Engine::Screen::Width());
    const float height = static_cast<float>(Engine::Screen::Height());
    // The orthographic size is half the view's height, so it may not exceed half the bounds'
    // height: -150 to 150 allows 149.999.
    float size = std::min(camera->OrthographicSize(), (boundMaxY - boundMinY) * 0.5f - 0.001f);
    // The same limit for the width, converted through the aspect ratio; the guard avoids dividing
    // by a zero width.
    if (width > 0)
        size = std::min(size, (boundMaxX - boundMinX) * height / (2 * width) - 0.001f);
    camera->SetOrthographicSize(size);
    // Half the view's extent in world units. With half.x at 20 and bounds of -150 to 150, the
    // camera's x stays within -130 to 130.
    const Vector3 half = World(*camera, {width / 2, height / 2}) - World(*camera, {});
    Engine::Transform& transform = camera->GetTransform();
    Vector3 at = transform.Position();
    at.x = InterfaceMath::ClampLowerWins(at.x, boundMinX + half.x, boundMaxX - half.x);
    at.y = InterfaceMath::ClampLowerWins(at.y, boundMinY + half.y, boundMaxY - half.y);
    transform.SetPosition(at);
}

void PanAndZoom::RemapReferences(const Engine::CloneMap& map)
{
    map.Remap(cam);
}

} // namespace Corvanta::Utilities
