#pragma once

// Turns the frame's input into pointer events on interface objects. Each frame it reads the
// engine's Input (the touches when there are any, else the mouse), raycasts every graphic under
// each pointer in drawing order, and delivers enter, exit, down, up, click, the drag sequence and
// scroll to the hit object or its nearest ancestor that handles them.

#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/UIBehaviour.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Engine
{

class GameObject;
class Scene;

class EventSystem : public Cloneable<EventSystem, UIBehaviour>
{
public:
    EventSystem() = default;
    EventSystem(const EventSystem& other);

    // The enabled event system, or nullptr.
    static EventSystem* Current();

    // Pixels a press must move before it becomes a drag.
    int PixelDragThreshold() const { return pixelDragThreshold; }
    void SetPixelDragThreshold(int value) { pixelDragThreshold = value; }

    // Every graphic under the point, top-most first (masks, raycast filters and canvas order respected).
    void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) const;
    static void RaycastAll(Scene& scene, Vector2 screenPoint, std::vector<RaycastResult>& results);
    // Whether the pointer (the mouse by default) is over any interface graphic.
    bool IsPointerOverGameObject(int pointerId = PointerEventData::MousePointerId) const;

    const PointerEventData* PointerData(int pointerId) const;

    // Reads Input once and delivers the events; Update does this every frame. A frame without input (the
    // pointer still, no button, wheel or touch) in which nothing was moved, shown, hidden or switched since the
    // last pass raycasts nothing and refreshes no canvas: what lies under the pointer is what it was.
    void Process();
    void Update() override { Process(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    PointerEventData& Pointer(int pointerId, Vector2 position, bool& created);
    void Raycast(PointerEventData& data) const;
    void ProcessMouse();
    void ProcessTouches();
    void ProcessPress(PointerEventData& data, bool pressed, bool released, bool isTouch);
    void ProcessMove(PointerEventData& data);
    void ProcessDrag(PointerEventData& data);
    void ProcessScroll(PointerEventData& data);
    void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter);
    bool ShouldStartDrag(const PointerEventData& data) const;

    // Drops what the last pass left that no longer holds: the objects destroyed since, the raycasts.
    static void BeginPass(PointerEventData& data);

    bool NeedsPass();

    int pixelDragThreshold = 10;
    bool passed = false;
    Vector2 passedMouse;
    std::uint64_t passedHierarchy = 0;
    std::uint64_t passedTransforms = 0;
    std::uint64_t passedHitState = 0;
    mutable std::vector<RaycastResult> raycastResults;
    std::map<int, PointerEventData> pointers;
};

} // namespace Engine
