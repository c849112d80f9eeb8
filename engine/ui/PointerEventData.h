#pragma once

// The state of one pointer (the mouse, or one finger) as the event system hands it to handlers. The objects it
// names are checked handles: one destroyed since (or during) a pass reads as null. The raycast results are
// those of the pass in progress and are cleared when the next one begins.

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/RaycastResult.h"

#include <vector>

namespace Engine
{

class GameObject;

class PointerEventData
{
public:
    static constexpr int MousePointerId = -1; // the left button; touches use their finger id

    enum class InputButton
    {
        Left,
        Right,
        Middle,
    };

    int pointerId = MousePointerId;
    InputButton button = InputButton::Left;
    Vector2 position;      // screen pixels, lower-left origin
    Vector2 delta;         // movement since the last frame
    Vector2 pressPosition; // where the current press began
    Vector2 scrollDelta;   // wheel notches this frame (y: away from the user)
    // Set by the event system once a drag has begun; a handler may clear it to refuse the drag
    // (the system then tries to begin it again on the next move).
    bool dragging = false;
    bool useDragThreshold = true;
    bool eligibleForClick = false;
    int clickCount = 0;
    float clickTime = 0;

    Ref<GameObject> pointerEnter; // the object the pointer is over
    Ref<GameObject> pointerPress; // the object that handled the press
    Ref<GameObject> lastPress;
    Ref<GameObject> rawPointerPress; // the object hit at the press, handler or not
    Ref<GameObject> pointerClick;
    Ref<GameObject> pointerDrag; // the object receiving this drag
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<Ref<GameObject>> hovered; // the pointer's object and its ancestors that heard it enter

    bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
    bool IsScrolling() const { return scrollDelta.x != 0 || scrollDelta.y != 0; }
};

} // namespace Engine
