#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace Engine
{
class Camera;
class Slider;
} // namespace Engine

namespace Corvanta::Utilities
{

// Pans the main orthographic camera with one finger or the held left button, and zooms it with two fingers or
// the wheel. The world point grabbed when a pan begins stays under the pointer.
class CameraMover : public Engine::Cloneable<CameraMover>
{
public:
    Engine::Vector3 Origin;
    Engine::Vector3 difference;
    Engine::Vector3 ResetCamera;
    bool drag = false;
    Engine::Ref<Engine::Slider> sensitivitySetter;
    float minFOV = 1;
    float maxFOV = 10;
    // Size change per unit of the classic wheel axis (0.1 per notch), so one notch changes the size by 1.
    float zoomSensitivity = 10;
    float touchZoomSensitivity = 0.01f;
    float touchDist = 0;
    float lastDist = 0;
    int panFingerId = 0;
    bool wasZoomingLastFrame = false;

    void SetTouchSensitivity(float amount);
    // The wheel's zoom for an axis value of the classic axis.
    void ApplyScrollZoom(float axis);

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static bool UsesTouch();
    bool Idle(const Engine::Camera& camera) const;
    void HandleTouch(Engine::Camera& camera);
    void HandleMouse(Engine::Camera& camera);
    Engine::Vector3 WorldUnderPointer(const Engine::Camera& camera) const;
};

} // namespace Corvanta::Utilities
