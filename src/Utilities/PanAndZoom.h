#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace Engine
{
class Camera;
} // namespace Engine

namespace Corvanta::Utilities
{

// A camera controller that reports taps, swipes and pinches and, unless told otherwise, moves and zooms the
// camera itself, optionally kept inside a world area.
class PanAndZoom : public Engine::Cloneable<PanAndZoom>
{
public:
    Engine::Event<Engine::Vector2> onStartTouch;
    Engine::Event<Engine::Vector2> onEndTouch;
    Engine::Event<Engine::Vector2> onTap;
    Engine::Event<Engine::Vector2> onSwipe;
    Engine::Event<float, float> onPinch;

    float maxDistanceForTap = 40;
    float maxDurationForTap = 0.4f;
    bool useMouse = true;
    float mouseScrollSpeed = 2;
    bool controlCamera = true;
    Engine::Ref<Engine::Camera> cam;
    bool ignoreUI = false;
    bool useBounds = false;
    float boundMinX = -150;
    float boundMaxX = 150;
    float boundMinY = -150;
    float boundMaxY = 150;
    Engine::Vector2 touch0StartPosition;
    float touch0StartTime = 0;
    bool cameraControlEnabled = true;
    bool canUseMouse = false;

    bool isTouching() const { return touching; }
    Engine::Vector2 touchPosition() const { return position; }

    void CancelCamera() { cameraControlEnabled = false; }
    // Keeps the camera inside the bounds; runs after every frame's updates.
    void ApplyBounds();

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override { ApplyBounds(); }

private:
    void UpdateWithTouch();
    void UpdateWithMouse();
    void BeginTouch(Engine::Vector2 start);
    void EndTouch(Engine::Vector2 end);
    void Swipe(Engine::Vector2 delta);
    void Tap(Engine::Vector2 at);
    void Pinch(Engine::Vector2 center, float oldDistance, float newDistance);
    bool IsPointerOverUi(Engine::Vector2 point) const;
    Engine::Camera* Camera();

    bool touching = false;
    Engine::Vector2 position;
};

} // namespace Corvanta::Utilities
