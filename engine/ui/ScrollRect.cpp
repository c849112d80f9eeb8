/*
 * Moves a content rectangle inside a view rectangle in answer to dragging, the wheel, direct
 * positioning and its own momentum. UpdateBounds expresses both rectangles in the view's local
 * space, and CalculateOffset uses those cached bounds to tell how far content must shift to cover
 * the view again. The input handlers place content at once, while LateUpdate adds spring-back and
 * gliding, then notifies listeners if something changed since the last recorded state. Cached
 * bounds go stale whenever content or layout moves, so they are refreshed before each calculation
 * that depends on them. LiesBelowView separately answers whether a size change of an element could
 * disturb what is in sight.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine
{
namespace
{

// A critically damped spring toward target (the usual game-programming smooth damp).
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float deltaTime)
{
    // The floor keeps omega finite when the smoothing time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Both sides agree when the step went past the target from either direction. Landing exactly
    // on the target then leaves zero velocity, so the spring does not swing back. The division
    // needs a non-zero deltaTime, which LateUpdate checks before calling.
    if ((target - current > 0) == (output > target))
    {
        output = target;
        currentVelocity = (output - target) / deltaTime;
    }
    return output;
}

float Axis(const Vector2& v, int axis)
{
    return axis == 0 ? v.x : v.y;
}

// Returns a reference so that callers can write one component by index; 0 is x and any other index
// is y.
float& Axis(Vector2& v, int axis)
{
    return axis == 0 ? v.x : v.y;
}

} // namespace

// Copies settings, references and listeners only. Velocity, drag state and cached bounds are left
// out, so a clone does not inherit a movement in progress. The copied references still name the
// source's objects until RemapReferences runs.
ScrollRect::ScrollRect(const ScrollRect& other)
    : IEventSystemHandler(other), Cloneable<ScrollRect, UIBehaviour>(other), IInitializePotentialDragHandler(other),
      IBeginDragHandler(other), IDragHandler(other), IEndDragHandler(other), IScrollHandler(other),
      onValueChanged(other.onValueChanged), content(other.content), viewport(other.viewport),
      horizontal(other.horizontal), vertical(other.vertical), movementType(other.movementType),
      elasticity(other.elasticity), inertia(other.inertia), decelerationRate(other.decelerationRate),
      scrollSensitivity(other.scrollSensitivity)
{
}

// Without an assigned viewport, the component's own rectangle serves as the view.
RectTransform* ScrollRect::ViewRect() const
{
    RectTransform* view = viewport.Get();
    return view ? view : GetRectTransform();
}

// Refreshes viewBounds and contentBounds, both in the view's local space so they can be compared
// directly. With no content, contentBounds becomes empty; with no view, both keep their former
// values.
void ScrollRect::UpdateBounds()
{
    RectTransform* view = ViewRect();
    RectTransform* contentRect = content.Get();
    if (!view)
    {
        return;
    }
    viewBounds = view->GetRect();
    if (!contentRect)
    {
        contentBounds = {};
        return;
    }
    // The content's corners seen from the viewport.
    auto corners = contentRect->GetWorldCorners();
    // Starting from the opposite extremes lets the first corner set all four limits. Taking the
    // minimum and maximum over the corners yields an upright box even if content is rotated
    // relative to the view.
    float xMin = std::numeric_limits<float>::max(), yMin = xMin;
    float xMax = std::numeric_limits<float>::lowest(), yMax = xMax;
    for (const Vector3& corner : corners)
    {
        Vector3 local = view->InverseTransformPoint(corner);
        xMin = std::min(xMin, local.x);
        yMin = std::min(yMin, local.y);
        xMax = std::max(xMax, local.x);
        yMax = std::max(yMax, local.y);
    }
    Vector2 size{xMax - xMin, yMax - yMin};
    Vector2 center{(xMin + xMax) / 2, (yMin + yMax) / 2};
    // Content smaller than the view counts as view-sized, anchored by its pivot, so it rests in place.
    const Vector2 pivot = contentRect->Pivot();
    // Worked example: a view 200 wide and content spanning 0 to 100 with pivot x = 0 leave an
    // excess of 100. The centre moves from 50 to 100 and the width becomes 200, so the box spans 0
    // to 200 and its left edge has not moved. With pivot x = 1 the right edge would stay instead.
    const Vector2 excess = viewBounds.Size() - size;
    if (excess.x > 0)
    {
        center.x -= excess.x * (pivot.x - 0.5f);
        size.x = viewBounds.width;
    }
    if (excess.y > 0)
    {
        center.y -= excess.y * (pivot.y - 0.5f);
        size.y = viewBounds.height;
    }
    contentBounds = {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
}

// Returns the correction to add after content has moved by delta, or zero on an axis that is
// disabled or still covered. For a view from 0 to 200 and content from 0 to 500, a delta of +30
// opens a gap at the left and gives -30. Gaps within 0.001 are ignored, so rounding errors do not
// keep the spring running.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const
{
    Vector2 offset;
    if (movementType == MovementType::Unrestricted)
    {
        return offset;
    }
    Vector2 min = contentBounds.Min() + delta;
    Vector2 max = contentBounds.Max() + delta;
    if (horizontal)
    {
        const float maxOffset = viewBounds.XMax() - max.x;
        const float minOffset = viewBounds.XMin() - min.x;
        if (minOffset < -0.001f)
        {
            offset.x = minOffset;
        }
        else if (maxOffset > 0.001f)
        {
            offset.x = maxOffset;
        }
    }
    // The top edge is tested first here, as the left edge is for x, so those edges win if both
    // ends show a gap.
    if (vertical)
    {
        const float maxOffset = viewBounds.YMax() - max.y;
        const float minOffset = viewBounds.YMin() - min.y;
        if (maxOffset > 0.001f)
        {
            offset.y = maxOffset;
        }
        else if (minOffset < -0.001f)
        {
            offset.y = minOffset;
        }
    }
    return offset;
}

// Turns a pull past the edge into a smaller visible stretch that keeps its sign and approaches
// viewSize without reaching it. For a view of 200, a pull of 100 gives (1 - 1 / 1.275) * 200,
// about 43. An empty view gives 0, which avoids dividing by zero.
float ScrollRect::RubberDelta(float overStretching, float viewSize)
{
    if (viewSize <= 0)
    {
        return 0;
    }
    const float sign = overStretching < 0 ? -1.0f : 1.0f;
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * sign;
}

// Content moves from dragging, the wheel and LateUpdate pass through here, so a disabled axis
// keeps its current coordinate whatever the caller computed. Bounds are refreshed only after an
// actual move.
void ScrollRect::SetContentAnchoredPosition(Vector2 position)
{
    RectTransform* contentRect = content.Get();
    if (!contentRect)
    {
        return;
    }
    const Vector2 current = contentRect->AnchoredPosition();
    if (!horizontal)
    {
        position.x = current.x;
    }
    if (!vertical)
    {
        position.y = current.y;
    }
    if (position != current)
    {
        contentRect->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

float ScrollRect::HorizontalNormalizedPosition() const
{
    // The getter is const, but its answer depends on current bounds, so it refreshes the cache
    // through a cast.
    auto* self = const_cast<ScrollRect*>(this);
    self->UpdateBounds();
    // With nothing to scroll the ratio would divide by zero or nearly so; the answer becomes 0 or
    // 1 depending on which side of the view's edge content begins.
    if (contentBounds.width <= viewBounds.width || Mathf::Approximately(contentBounds.width, viewBounds.width))
    {
        return viewBounds.XMin() > contentBounds.XMin() ? 1.0f : 0.0f;
    }
    // The hidden part before the view over the whole hidden length: content 500 wide starting 150
    // left of a 200-wide view gives 150 / 300 = 0.5.
    return (viewBounds.XMin() - contentBounds.XMin()) / (contentBounds.width - viewBounds.width);
}

// Measured from the bottom edge: 0 shows the lower end of content and 1 the upper end.
float ScrollRect::VerticalNormalizedPosition() const
{
    auto* self = const_cast<ScrollRect*>(this);
    self->UpdateBounds();
    if (contentBounds.height <= viewBounds.height || Mathf::Approximately(contentBounds.height, viewBounds.height))
    {
        return viewBounds.YMin() > contentBounds.YMin() ? 1.0f : 0.0f;
    }
    return (viewBounds.YMin() - contentBounds.YMin()) / (contentBounds.height - viewBounds.height);
}

void ScrollRect::SetNormalizedPosition(Vector2 value)
{
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

// Places content so that the given share of its hidden length lies before the view's minimum edge.
// Neither the range of value nor the horizontal and vertical switches are checked here, so a
// disabled axis can be positioned too.
void ScrollRect::SetNormalizedPosition(float value, int axis)
{
    RectTransform* contentRect = content.Get();
    if (!contentRect)
    {
        return;
    }
    if (HasGameObject())
    {
        // Pending layout could still change the content's size, and the hidden length below is
        // derived from that size.
        Canvas::ForceUpdateCanvases(GetGameObject().OwnerScene());
    }
    UpdateBounds();
    const float hidden = Axis(contentBounds.Size(), axis) - Axis(viewBounds.Size(), axis);
    // With the view's minimum at 0, 300 hidden and value 0.5, the content's minimum belongs at
    // -150. If it is at -50 now, the anchored position changes by -100.
    const float wantedMin = Axis(viewBounds.Min(), axis) - value * hidden;
    Vector2 position = contentRect->AnchoredPosition();
    const float next = Axis(position, axis) + wantedMin - Axis(contentBounds.Min(), axis);
    if (std::fabs(Axis(position, axis) - next) > 0.01f)
    {
        Axis(position, axis) = next;
        contentRect->SetAnchoredPosition(position);
        // Leftover momentum would carry content away from the requested place in the next
        // LateUpdate.
        Axis(velocity, axis) = 0;
        UpdateBounds();
    }
}

// Lets a left press catch gliding content, before any drag has begun.
void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData)
{
    if (eventData.button == PointerEventData::InputButton::Left)
    {
        velocity = {};
    }
}

// Records the cursor and content positions that OnDrag measures from. Nothing starts for other
// buttons, an inactive component or absent content, and OnDrag then ignores the gesture because
// dragging stays false.
void ScrollRect::OnBeginDrag(PointerEventData& eventData)
{
    RectTransform* view = ViewRect();
    if (eventData.button != PointerEventData::InputButton::Left || !IsActive() || !view || !content.Get())
    {
        return;
    }
    UpdateBounds();
    pointerStartLocalCursor = {};
    RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position, nullptr,
                                                             pointerStartLocalCursor);
    contentStartPosition = content.Get()->AnchoredPosition();
    dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData)
{
    RectTransform* view = ViewRect();
    RectTransform* contentRect = content.Get();
    if (!dragging || eventData.button != PointerEventData::InputButton::Left || !IsActive() || !view || !contentRect)
    {
        return;
    }
    Vector2 localCursor;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position, nullptr, localCursor))
    {
        return;
    }
    UpdateBounds();
    // Measured from the start of the drag, not from the previous event, so edge resistance does
    // not accumulate and content meets the cursor again when it returns.
    Vector2 position = contentStartPosition + (localCursor - pointerStartLocalCursor);
    // Dragged past an edge, elastic content follows with growing resistance.
    const Vector2 offset = CalculateOffset(position - contentRect->AnchoredPosition());
    // First puts content exactly at the edge; the elastic branch then gives back a reduced
    // stretch. A pull 100 past the left edge of a 200-wide view has offset -100, and subtracting
    // about -43 leaves content 43 past the edge.
    position += offset;
    if (movementType == MovementType::Elastic)
    {
        if (offset.x != 0)
        {
            position.x -= RubberDelta(offset.x, viewBounds.width);
        }
        if (offset.y != 0)
        {
            position.y -= RubberDelta(offset.y, viewBounds.height);
        }
    }
    SetContentAnchoredPosition(position);
}

// Velocity is kept, so LateUpdate can continue the movement as a glide. The active state is not
// tested, so the flag is cleared in any case.
void ScrollRect::OnEndDrag(PointerEventData& eventData)
{
    if (eventData.button == PointerEventData::InputButton::Left)
    {
        dragging = false;
    }
}

void ScrollRect::OnScroll(PointerEventData& eventData)
{
    RectTransform* contentRect = content.Get();
    if (!IsActive() || !contentRect)
    {
        return;
    }
    UpdateBounds();
    Vector2 delta = eventData.scrollDelta;
    // Wheel up shows what lies above: the content moves down.
    delta.y = -delta.y;
    // With one scrolling axis, the stronger wheel component drives it: a delta of (3, -1) at this
    // point becomes (0, 3) for vertical scrolling.
    if (vertical && !horizontal)
    {
        if (std::fabs(delta.x) > std::fabs(delta.y))
        {
            delta.y = delta.x;
        }
        delta.x = 0;
    }
    if (horizontal && !vertical)
    {
        if (std::fabs(delta.y) > std::fabs(delta.x))
        {
            delta.x = delta.y;
        }
        delta.y = 0;
    }
    if (eventData.IsScrolling())
    {
        // Stays set until the end of the next LateUpdate, where it slows the elastic return so
        // that it does not fight the wheel.
        scrolling = true;
    }
    Vector2 position = contentRect->AnchoredPosition() + delta * scrollSensitivity;
    // Only clamped content is held at the edge here; elastic content may overshoot and is pulled
    // back by LateUpdate.
    if (movementType == MovementType::Clamped)
    {
        position += CalculateOffset(position - contentRect->AnchoredPosition());
    }
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

namespace
{

// Treats a disabled component like an absent one, giving null for both.
template <class T> const T* EnabledOn(const GameObject& object)
{
    const T* found = object.GetComponent<T>();
    return found && found->IsActiveAndEnabled() ? found : nullptr;
}

bool FromTheTop(TextAnchor alignment)
{
    return alignment == TextAnchor::UpperLeft || alignment == TextAnchor::UpperCenter ||
           alignment == TextAnchor::UpperRight;
}

} // namespace

// Finds the nearest scroll view among the ancestors. The search begins at the parent, so a
// component on the rectangle's own object is not considered, and whether the one found is enabled
// is left to LiesBelowView.
ScrollRect* ScrollRect::Around(const RectTransform& rect)
{
    for (const GameObject* g = rect.GetGameObject().Parent(); g; g = g->Parent())
    {
        if (ScrollRect* scroll = g->GetComponent<ScrollRect>())
        {
            return scroll;
        }
    }
    return nullptr;
}

// True only if rect is below the visible area and a change of its size cannot shift anything in
// sight. The test is conservative: an arrangement it cannot vouch for gives false.
bool ScrollRect::LiesBelowView(const RectTransform& rect) const
{
    const RectTransform* contentRect = content.Get();
    const RectTransform* view = ViewRect();
    if (!contentRect || !view || horizontal || &rect == contentRect)
    {
        return false;
    }
    const float viewBottom = view->WorldRect().YMin();
    const GameObject& object = rect.GetGameObject();
    if (rect.WorldRect().YMax() >= viewBottom || !IsActiveAndEnabled() ||
        !object.IsChildOf(contentRect->GetGameObject()))
    {
        return false; // in sight, or not in this view's content
    }
    const ContentSizeFitter* fitter = EnabledOn<ContentSizeFitter>(contentRect->GetGameObject());
    // A top pivot with unstretched vertical anchors fixes the content's upper edge, so added
    // height from the fitter extends downwards.
    if (contentRect->Pivot().y != 1 || contentRect->AnchorMin().y != contentRect->AnchorMax().y || !fitter ||
        fitter->VerticalFit() != ContentSizeFitter::FitMode::PreferredSize || EnabledOn<ContentSizeFitter>(object))
    {
        return false; // the content, or the rect itself, would not grow downwards only
    }
    // Climbs from rect towards content, checking at each level how a size change would spread. A
    // fitter on an intermediate object ends the climb with false, since that object would resize
    // itself.
    for (const RectTransform* x = &rect; x != contentRect;)
    {
        const RectTransform* parent = x->ParentRectTransform();
        if (!parent || (x != &rect && EnabledOn<ContentSizeFitter>(x->GetGameObject())))
        {
            return false;
        }
        const GameObject& above = parent->GetGameObject();
        const LayoutGroup* group = EnabledOn<LayoutGroup>(above);
        if (!group)
        {
            // Without a layout group the change stops at this parent. Content itself is the
            // exception, and gives false.
            return parent != contentRect; // nothing above reads its sizes
        }
        if (parent->WorldRect().YMax() >= viewBottom)
        {
            // In sight: a later child moves only the children after it when the group stacks from the top and gives
            // each child what it needs, no more (so no share of spare height changes hands).
            const VerticalLayoutGroup* stack = EnabledOn<VerticalLayoutGroup>(above);
            // A group 300 high with a preferred height of 300 passes. At 400 high there would be
            // 100 spare, which a growing child could take from visible siblings. Parents entirely
            // below the view skip this test.
            if (!stack || !FromTheTop(stack->ChildAlignment()) ||
                std::fabs(parent->GetRect().height - stack->PreferredHeight()) > 0.5f)
            {
                return false;
            }
        }
        x = parent;
    }
    return true;
}

// Runs the per-frame motion, then change detection. Unscaled time is used, so scrolling continues
// while game time is slowed or paused.
void ScrollRect::LateUpdate()
{
    RectTransform* contentRect = content.Get();
    if (!contentRect)
    {
        return;
    }
    UpdateBounds();
    const float deltaTime = Time::UnscaledDeltaTime();
    Vector2 offset = CalculateOffset({});
    // A zero step would divide by zero in the spring and in the velocity estimate; change
    // detection below still runs.
    if (deltaTime > 0)
    {
        if (!dragging && (offset != Vector2::Zero() || velocity != Vector2::Zero()))
        {
            Vector2 position = contentRect->AnchoredPosition();
            for (int axis = 0; axis < 2; ++axis)
            {
                // Past an edge the spring replaces inertia on that axis, starting from the current
                // velocity so the turn is smooth. The other axis may keep gliding.
                if (movementType == MovementType::Elastic && Axis(offset, axis) != 0)
                {
                    float speed = Axis(velocity, axis);
                    const float smoothTime = scrolling ? elasticity * 3 : elasticity;
                    const float from = Axis(contentRect->AnchoredPosition(), axis);
                    Axis(position, axis) = SmoothDamp(from, from + Axis(offset, axis), speed, smoothTime, deltaTime);
                    if (std::fabs(speed) < 1)
                    {
                        speed = 0;
                    }
                    Axis(velocity, axis) = speed;
                }
                else if (inertia)
                {
                    // Raising the rate to the elapsed time makes slowing independent of frame
                    // rate: a rate of 0.25 leaves half the speed after half a second, however many
                    // frames that took.
                    Axis(velocity, axis) *= std::pow(decelerationRate, deltaTime);
                    if (std::fabs(Axis(velocity, axis)) < 1)
                    {
                        Axis(velocity, axis) = 0;
                    }
                    Axis(position, axis) += Axis(velocity, axis) * deltaTime;
                }
                else
                {
                    Axis(velocity, axis) = 0;
                }
            }
            // Recomputed for the new position, because the earlier offset described content before
            // this frame's glide.
            if (movementType == MovementType::Clamped)
            {
                offset = CalculateOffset(position - contentRect->AnchoredPosition());
                position += offset;
            }
            SetContentAnchoredPosition(position);
        }
        if (dragging && inertia)
        {
            // Estimates the speed of the drag for the glide after release. Blending by ten times
            // the frame time evens out jitter: a 0.02 s frame contributes 20 percent, and one of
            // 0.1 s or more replaces the old value entirely.
            const Vector2 newVelocity = (contentRect->AnchoredPosition() - prevPosition) / deltaTime;
            velocity = Vector2::Lerp(velocity, newVelocity, std::min(1.0f, deltaTime * 10));
        }
    }
    if (!hasPrevData || viewBounds != prevViewBounds || contentBounds != prevContentBounds ||
        contentRect->AnchoredPosition() != prevPosition)
    {
        // Recorded before listeners run, so if one of them moves content, the next pass sees that
        // as a new change.
        UpdatePrevData();
        onValueChanged.Invoke(NormalizedPosition());
    }
    scrolling = false;
}

void ScrollRect::UpdatePrevData()
{
    if (RectTransform* contentRect = content.Get())
    {
        prevPosition = contentRect->AnchoredPosition();
    }
    prevViewBounds = viewBounds;
    prevContentBounds = contentBounds;
    hasPrevData = true;
}

void ScrollRect::OnEnable()
{
    // Forces the next LateUpdate with content to notify listeners even if nothing has moved.
    hasPrevData = false;
}

// Ends any gesture and momentum, so enabling the component again does not resume an old drag or
// glide.
void ScrollRect::OnDisable()
{
    dragging = false;
    scrolling = false;
    velocity = {};
}

// Passes the references and listener targets taken over by the copy constructor through the clone
// map, so those with cloned counterparts can point at the clones.
void ScrollRect::RemapReferences(const CloneMap& map)
{
    map.Remap(content);
    map.Remap(viewport);
    onValueChanged.RemapTargets([&map](Object* target) { return map.Map(target); });
}

} // namespace Engine
