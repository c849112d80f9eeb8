/*
 * Turns mouse and touch input into handler calls on the objects under each pointer. Process drives
 * a pass: it skips frames in which nothing relevant changed, brings the layout up to date,
 * raycasts each pointer and then handles its press, hover, drag and release in that order. What a
 * pointer has pressed, dragged and hovered is kept between passes in the pointers map under its
 * id; the mouse keeps its entry, a finger loses it on lifting. Raycasts follow the drawing order
 * of CanvasWalker, reversed so that the topmost graphic comes first.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>

namespace Engine
{
namespace
{

// Holds the enabled systems in the order they were enabled; Current returns the first one still
// alive.
std::vector<Ref<EventSystem>>& EnabledSystems()
{
    static std::vector<Ref<EventSystem>> systems;
    return systems;
}

// In seconds of unscaled time, from one press to the next.
constexpr float DoubleClickTime = 0.3f;

class RaycastCollector : public CanvasWalker::Visitor
{
public:
    explicit RaycastCollector(Vector2 point) : point(point) {}

    void BeginCanvas(Canvas& canvas) override { sortingOrder = canvas.SortingOrder(); }
    void VisitGraphic(Graphic& graphic, const RectTransform* rect, float, bool) override
    {
        // Counted before the tests below and not reset for a new canvas, so a higher depth means
        // drawn later in the whole walk, and graphics that take no hits leave gaps in the numbers.
        ++depth;
        if (!graphic.RaycastTarget())
        {
            return;
        }
        // The graphic's own test runs only for points inside its rect. A graphic without a rect
        // cannot be hit.
        if (!rect || !RectTransformUtility::RectangleContainsScreenPoint(*rect, point) || !graphic.Raycast(point))
        {
            return;
        }
        hits.push_back({&graphic.GetGameObject(), &graphic, sortingOrder, depth, point});
    }

    std::vector<RaycastResult> hits;

private:
    Vector2 point;
    int sortingOrder = 0;
    int depth = 0;
};

template <class Handler, class F> void Send(GameObject* target, F&& call)
{
    ExecuteEvents::Execute<Handler>(target, std::forward<F>(call));
}

} // namespace

// Only the setting is copied. Pointer state stays with the original, so a copy does not send exits
// or releases for objects it never entered or pressed.
EventSystem::EventSystem(const EventSystem& other)
    : Cloneable<EventSystem, UIBehaviour>(other), pixelDragThreshold(other.pixelDragThreshold)
{
}

EventSystem* EventSystem::Current()
{
    for (const Ref<EventSystem>& ref : EnabledSystems())
    {
        if (EventSystem* system = ref.Get())
        {
            return system;
        }
    }
    return nullptr;
}

void EventSystem::OnEnable()
{
    EnabledSystems().emplace_back(this);
}

void EventSystem::OnDisable()
{
    auto& systems = EnabledSystems();
    // Entries whose system no longer exists are dropped along the way.
    systems.erase(std::remove_if(systems.begin(), systems.end(),
                                 [this](const Ref<EventSystem>& s) { return s.Raw() == this || !s; }),
                  systems.end());
    // Objects still hovered or pressed hear that the pointer left.
    for (auto& [id, data] : pointers)
    {
        // Drops destroyed objects from the hovered list before the exits go out.
        BeginPass(data);
        HandlePointerExitAndEnter(data, nullptr);
    }
    pointers.clear();
    // Forces a full pass when the system is enabled again, even if the mouse has not moved.
    passed = false;
}

void EventSystem::RaycastAll(Scene& scene, Vector2 screenPoint, std::vector<RaycastResult>& results)
{
    RaycastCollector collector(screenPoint);
    CanvasWalker::Walk(scene, collector);
    // Drawn last is hit first.
    results.assign(collector.hits.rbegin(), collector.hits.rend());
}

void EventSystem::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) const
{
    RaycastAll(GetGameObject().OwnerScene(), screenPoint, results);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const
{
    auto found = pointers.find(pointerId);
    // False for an id without an entry, such as a finger that has lifted.
    return found != pointers.end() && found->second.pointerEnter;
}

const PointerEventData* EventSystem::PointerData(int pointerId) const
{
    auto found = pointers.find(pointerId);
    // Points into the map: it is good only until the finger lifts or the system is disabled.
    return found == pointers.end() ? nullptr : &found->second;
}

PointerEventData& EventSystem::Pointer(int pointerId, Vector2 position, bool& created)
{
    auto [it, inserted] = pointers.try_emplace(pointerId);
    created = inserted;
    PointerEventData& data = it->second;
    // A new pointer starts at its current position, so its first delta is zero and not a jump from
    // the origin.
    if (inserted)
    {
        data.pointerId = pointerId;
        data.position = position;
    }
    data.delta = position - data.position;
    data.position = position;
    BeginPass(data);
    return data;
}

void EventSystem::BeginPass(PointerEventData& data)
{
    std::erase_if(data.hovered, [](const Ref<GameObject>& g) { return !g; });
    // Raycast results hold plain object pointers, so they must not be carried over to a pass in
    // which those objects may be gone.
    data.pointerPressRaycast = {};
    data.pointerCurrentRaycast = {};
}

void EventSystem::Raycast(PointerEventData& data) const
{
    RaycastAll(data.position, raycastResults);
    data.pointerCurrentRaycast = raycastResults.empty() ? RaycastResult{} : raycastResults.front();
}

bool EventSystem::NeedsPass()
{
    // A still mouse with its button held down needs no pass, since a drag is only reported on
    // movement. Touches always get one.
    if (!passed || Input::TouchCount() > 0 || Input::MousePosition() != passedMouse || Input::GetMouseButtonDown(0) ||
        Input::GetMouseButtonUp(0) || Input::MouseScrollDelta() != Vector2::Zero())
    {
        return true;
    }
    // Only what can change the hits of a still pointer counts: activity and hierarchy, moves of what takes hits or
    // holds something that does, and hit flags.
    const auto changed = [this]
    {
        // Compared with the counters recorded at the end of the last pass, so no raycast is needed
        // to learn that nothing moved.
        return GameObject::HierarchyVersion() != passedHierarchy || Transform::HitVersion() != passedTransforms ||
               Graphic::HitStateVersion() != passedHitState;
    };
    if (changed())
    {
        return true;
    }
    if (LayoutRebuilder::PendingCount() == 0)
    {
        return false;
    }
    // A pending layout may move something under the pointer.
    Canvas::ForceUpdateCanvases(GetGameObject().OwnerScene());
    // Asked again because the layout just done may have raised the counters.
    return changed();
}

void EventSystem::Process()
{
    if (!IsActiveAndEnabled() || !NeedsPass())
    {
        return;
    }
    // Layout first, so hits land on what the player sees.
    Canvas::ForceUpdateCanvases(GetGameObject().OwnerScene());
    // While there are touches the mouse is not processed at all.
    if (Input::TouchCount() > 0)
    {
        ProcessTouches();
    }
    else
    {
        ProcessMouse();
    }
    // Taken after the handlers ran: whatever they changed gets a pass of its own next frame.
    passed = true;
    passedMouse = Input::MousePosition();
    passedHierarchy = GameObject::HierarchyVersion();
    passedTransforms = Transform::HitVersion();
    passedHitState = Graphic::HitStateVersion();
}

void EventSystem::ProcessMouse()
{
    bool created = false;
    PointerEventData& data = Pointer(PointerEventData::MousePointerId, Input::MousePosition(), created);
    data.button = PointerEventData::InputButton::Left;
    data.scrollDelta = Input::MouseScrollDelta();
    Raycast(data);
    const bool pressed = Input::GetMouseButtonDown(0);
    const bool released = Input::GetMouseButtonUp(0);
    // The release waits until after the drag, so the last movement reaches the drag handler before
    // the drag ends. A press and release within one frame are both handled.
    ProcessPress(data, pressed, false, false);
    ProcessMove(data);
    ProcessDrag(data);
    if (released)
    {
        ProcessPress(data, false, true, false);
    }
    ProcessScroll(data);
}

void EventSystem::ProcessTouches()
{
    std::vector<Touch> touches = Input::Touches();
    for (const Touch& touch : touches)
    {
        bool created = false;
        PointerEventData& data = Pointer(touch.fingerId, touch.position, created);
        data.button = PointerEventData::InputButton::Left;
        data.scrollDelta = {};
        Raycast(data);
        const bool pressed = touch.phase == TouchPhase::Began;
        const bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        ProcessPress(data, pressed, false, true);
        // A lifting finger needs no hover update, as its release sends the exits anyway, but its
        // last movement still counts for the drag.
        if (!released)
        {
            ProcessMove(data);
            ProcessDrag(data);
        }
        else
        {
            ProcessDrag(data);
            ProcessPress(data, false, true, true);
            // data refers to this entry and must not be used after this line.
            pointers.erase(touch.fingerId);
        }
    }
}

void EventSystem::ProcessPress(PointerEventData& data, bool pressed, bool released, bool isTouch)
{
    GameObject* over = data.pointerCurrentRaycast.gameObject;
    if (pressed)
    {
        data.eligibleForClick = true;
        data.delta = {};
        data.dragging = false;
        data.useDragThreshold = true;
        data.pressPosition = data.position;
        data.pointerPressRaycast = data.pointerCurrentRaycast;
        // A finger hovers nothing before it lands, so its enter is sent here, ahead of the down
        // event. The mouse gets its hover from ProcessMove.
        if (isTouch && data.pointerEnter != over)
        {
            HandlePointerExitAndEnter(data, over);
        }
        GameObject* newPressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, [&](IPointerDownHandler& h)
                                                                                      { h.OnPointerDown(data); });
        GameObject* newClick = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        // If nothing handles the down event, the object that would take the click counts as
        // pressed.
        if (!newPressed)
        {
            newPressed = newClick;
        }
        const float now = Time::UnscaledTime();
        // Presses on one object at 1.0, 1.2 and 1.6 seconds count 1, 2 and 1: each gap is taken
        // from the press before, and 0.4 is too long.
        if (newPressed && data.lastPress == newPressed && now - data.clickTime < DoubleClickTime)
        {
            ++data.clickCount;
        }
        else
        {
            data.clickCount = 1;
        }
        data.clickTime = now;
        data.pointerPress = newPressed;
        data.lastPress = newPressed;
        data.rawPointerPress = over;
        data.pointerClick = newClick;
        data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
        // Sent after useDragThreshold was set, so a handler can turn the threshold off for this
        // drag.
        if (GameObject* drag = data.pointerDrag.Get())
        {
            Send<IInitializePotentialDragHandler>(drag, [&](IInitializePotentialDragHandler& h)
                                                  { h.OnInitializePotentialDrag(data); });
        }
    }
    if (released)
    {
        Send<IPointerUpHandler>(data.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        // Looked up again under the release point and compared with the one found at the press.
        // Pressing a button's label and releasing on its icon still clicks, as both lead to the
        // button; releasing outside does not.
        GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        if (data.pointerClick && data.pointerClick == clickHandler && data.eligibleForClick)
        {
            Send<IPointerClickHandler>(data.pointerClick.Get(),
                                       [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
        }
        else if (data.pointerDrag && data.dragging)
        {
            ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(data); });
        }
        // Cleared only after the up, click and drop handlers, which can still read it. The drag
        // fields last until OnEndDrag has run.
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
        data.pointerClick = nullptr;
        if (data.pointerDrag && data.dragging)
        {
            Send<IEndDragHandler>(data.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
        }
        data.dragging = false;
        data.pointerDrag = nullptr;
        // A finger that lifts leaves whatever it was over; the mouse stays where it is.
        HandlePointerExitAndEnter(data, isTouch ? nullptr : over);
    }
}

void EventSystem::ProcessMove(PointerEventData& data)
{
    GameObject* over = data.pointerCurrentRaycast.gameObject;
    // Compares objects, not positions, so something that appears under a still pointer is entered
    // too.
    if (data.pointerEnter != over)
    {
        HandlePointerExitAndEnter(data, over);
    }
}

bool EventSystem::ShouldStartDrag(const PointerEventData& data) const
{
    if (!data.useDragThreshold)
    {
        return true;
    }
    const Vector2 moved = data.position - data.pressPosition;
    const float threshold = static_cast<float>(pixelDragThreshold);
    // Squares are compared to save the root. With a threshold of 10 a move of (6, 8) from the
    // press point gives 100 against 100 and starts the drag.
    return moved.x * moved.x + moved.y * moved.y >= threshold * threshold;
}

void EventSystem::ProcessDrag(PointerEventData& data)
{
    if (!data.IsPointerMoving() || !data.pointerDrag)
    {
        return;
    }
    if (!data.dragging && ShouldStartDrag(data))
    {
        data.dragging = true;
        Send<IBeginDragHandler>(data.pointerDrag.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    }
    if (data.dragging)
    {
        // Once it drags, the press no longer counts as a click.
        if (data.pointerPress != data.pointerDrag)
        {
            // For a button inside a scrolling area, the button gets its up event now and loses its
            // click. An object that handles both press and drag skips this block and keeps its
            // press.
            Send<IPointerUpHandler>(data.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            data.eligibleForClick = false;
            data.pointerPress = nullptr;
            data.rawPointerPress = nullptr;
        }
        Send<IDragHandler>(data.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
    }
}

void EventSystem::ProcessScroll(PointerEventData& data)
{
    if (!data.IsScrolling())
    {
        return;
    }
    // Goes to the nearest object up the hierarchy that handles scrolling.
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(data.pointerCurrentRaycast.gameObject,
                                                    [&](IScrollHandler& h) { h.OnScroll(data); });
}

void EventSystem::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter)
{
    // With no new object everything hovered is left. If the old object was destroyed, its
    // surviving ancestors exit here and those above the new object enter again below.
    if (!newEnter || !data.pointerEnter)
    {
        for (const Ref<GameObject>& hovered : data.hovered)
        {
            Send<IPointerExitHandler>(hovered.Get(), [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
        }
        data.hovered.clear();
        if (!newEnter)
        {
            data.pointerEnter = nullptr;
            return;
        }
    }
    GameObject* oldEnter = data.pointerEnter.Get();
    if (oldEnter == newEnter)
    {
        return;
    }
    // The nearest object both chains share keeps its hover; below it, old ones exit, new ones enter.
    GameObject* common = nullptr;
    // Going from A to B inside one panel, the panel is the common object: A exits, B enters and
    // the panel hears nothing. Going from a label to the button holding it, only the label exits.
    for (GameObject* g = newEnter; g && !common; g = g->Parent())
    {
        if (oldEnter && oldEnter->IsChildOf(*g))
        {
            common = g;
        }
    }
    for (GameObject* g = oldEnter; g && g != common; g = g->Parent())
    {
        Send<IPointerExitHandler>(g, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
        std::erase_if(data.hovered, [g](const Ref<GameObject>& h) { return h.Raw() == g; });
    }
    data.pointerEnter = newEnter;
    // The chain is collected before any enter handler runs, so a handler that moves objects in the
    // hierarchy does not alter who is entered.
    std::vector<GameObject*> entering;
    for (GameObject* g = newEnter; g && g != common; g = g->Parent())
    {
        entering.push_back(g);
    }
    for (GameObject* g : entering)
    {
        Send<IPointerEnterHandler>(g, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
        data.hovered.emplace_back(g);
    }
}

} // namespace Engine
