/*
 * Pans and zooms the main camera from touch or mouse input. Each frame looks the camera up afresh,
 * drops out early when nothing is happening or the pointer is over the interface, and then takes
 * either the touch or the mouse path. Both pan by holding a grabbed world point under the pointer,
 * and both zoom by changing the orthographic size between minFOV and maxFOV. The grabbed point,
 * the drag flag and the last finger distance carry over between frames.
 */
#include "src/Utilities/CameraMover.h"

#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Slider.h"
#include "src/Utilities/InterfaceMath.h"

namespace Corvanta::Utilities
{

using Engine::Input;
using Engine::TouchPhase;

void CameraMover::Start()
{
    if (Engine::Camera* camera = Engine::Camera::Main())
        ResetCamera = camera->GetTransform().Position();
    if (Engine::Slider* slider = sensitivitySetter.Get())
        slider->onValueChanged.AddListener(this, &CameraMover::SetTouchSensitivity);
}

void CameraMover::OnDestroy()
{
    if (Engine::Slider* slider = sensitivitySetter.Get())
        slider->onValueChanged.RemoveListener(this, &CameraMover::SetTouchSensitivity);
}

void CameraMover::SetTouchSensitivity(float amount)
{
    // A slider value of 5 gives 0.5 size units per pixel of pinch.
    touchZoomSensitivity = amount / 10;
}

Engine::Vector3 CameraMover::WorldUnderPointer(const Engine::Camera& camera) const
{
    const Engine::Vector2 pointer = Input::MousePosition();
    // Both ends of a pan use the same depth of 0, so with an unrotated camera the depths cancel
    // and the camera keeps its z.
    return camera.ScreenToWorldPoint({pointer.x, pointer.y, 0});
}

bool CameraMover::UsesTouch()
{
    // Browsers take the mouse path even where touch is supported.
    return Input::TouchSupported() && Input::Platform() != Engine::RuntimePlatform::Browser;
}

bool CameraMover::Idle(const Engine::Camera& camera) const
{
    // With no finger, button or wheel, and no pan or pinch to let go of, a frame would change nothing, so it need
    // not ask whether the pointer is over the interface (a raycast through every canvas).
    if (UsesTouch())
        return Input::TouchCount() == 0 && !wasZoomingLastFrame;
    const float size = camera.OrthographicSize();
    // A size outside the limits also counts as work, because the mouse path clamps it even when
    // the wheel is still.
    return !drag && !Input::GetMouseButton(0) && Input::ScrollWheelAxis() == 0 &&
           InterfaceMath::ClampLowerWins(size, minFOV, maxFOV) == size;
}

void CameraMover::Update()
{
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera || Idle(*camera) || InterfaceMath::IsPointerOverInterface(Input::MousePosition()))
        return;
    if (UsesTouch())
        HandleTouch(*camera);
    else
        HandleMouse(*camera);
}

void CameraMover::HandleTouch(Engine::Camera& camera)
{
    const int count = Input::TouchCount();
    if (count == 1)
    {
        wasZoomingLastFrame = false;
        const Engine::Touch& touch = Input::GetTouch(0);
        if (touch.phase == TouchPhase::Began)
        {
            Origin = WorldUnderPointer(camera);
            panFingerId = touch.fingerId;
        }
        else if (touch.phase == TouchPhase::Moved && touch.fingerId == panFingerId)
        {
            Engine::Transform& transform = camera.GetTransform();
            difference = WorldUnderPointer(camera) - transform.Position();
            // With Origin at x 5, the camera at 0 and the pointer now over 7, difference is 7 and
            // the camera moves to -2, which puts 5 back under the pointer.
            transform.SetPosition(Origin - difference);
        }
        return;
    }
    if (count != 2)
    {
        wasZoomingLastFrame = false;
        return;
    }
    const Engine::Touch& first = Input::GetTouch(0);
    const Engine::Touch& second = Input::GetTouch(1);
    const float distance = Engine::Vector2::Distance(first.position, second.position);
    if (!wasZoomingLastFrame)
    {
        // The frame the second finger lands only measures, so the zoom does not jump.
        wasZoomingLastFrame = true;
        lastDist = distance;
        return;
    }
    if (first.phase == TouchPhase::Began && second.phase == TouchPhase::Began)
    {
        lastDist = distance;
    }
    else if (first.phase == TouchPhase::Moved && second.phase == TouchPhase::Moved)
    {
        // Fingers spreading from 100 to 120 give -20, which shrinks the view size at a positive
        // sensitivity. If only one finger moves, lastDist stays, so the next frame with both
        // moving applies the whole change.
        touchDist = lastDist - distance;
        lastDist = distance;
        camera.SetOrthographicSize(InterfaceMath::ClampLowerWins(
            camera.OrthographicSize() + touchDist * touchZoomSensitivity, minFOV, maxFOV));
    }
}

void CameraMover::HandleMouse(Engine::Camera& camera)
{
    if (Input::GetMouseButton(0))
    {
        Engine::Transform& transform = camera.GetTransform();
        difference = WorldUnderPointer(camera) - transform.Position();
        if (!drag)
        {
            drag = true;
            // Origin equals the current pointer position here, so the first frame of a drag leaves
            // the camera in place.
            Origin = WorldUnderPointer(camera);
        }
        transform.SetPosition(Origin - difference);
    }
    else
    {
        drag = false;
    }
    ApplyScrollZoom(Input::ScrollWheelAxis() * InterfaceMath::ScrollWheelAxisPerNotch);
}

void CameraMover::ApplyScrollZoom(float axis)
{
    if (Engine::Camera* camera = Engine::Camera::Main())
        camera->SetOrthographicSize(
            InterfaceMath::ClampLowerWins(camera->OrthographicSize() - axis * zoomSensitivity, minFOV, maxFOV));
}

void CameraMover::RemapReferences(const Engine::CloneMap& map)
{
    // The camera is fetched through Camera::Main whenever needed, so it needs no remapping.
    map.Remap(sensitivitySetter);
}

} // namespace Corvanta::Utilities
