/*
 * Turns presses and drags into a value and the value into anchors. A pointer position becomes a
 * fraction of the track in UpdateDrag, SetNormalizedValue maps it to the range, and Set clamps it,
 * stores it, moves the visuals and then notifies. The setters of the range and of rounding run the
 * current value through Set again, so it keeps to the new limits. The offset taken in
 * OnPointerDown is used by the drags that follow, so it must be set before the first UpdateDrag of
 * a press.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

namespace Engine
{

void Slider::SetMinValue(float v)
{
    if (minValue != v)
    {
        minValue = v;
        Set(value, true);
        // Needed even after Set, which returns early when the value still fits. With value 5 in 0
        // to 10, a new maximum of 20 leaves the value at 5 and raises no event, yet the fill must
        // shrink from 0.5 to 0.25.
        UpdateVisuals();
    }
}

void Slider::SetMaxValue(float v)
{
    if (maxValue != v)
    {
        maxValue = v;
        Set(value, true);
        UpdateVisuals();
    }
}

void Slider::SetWholeNumbers(bool v)
{
    if (wholeNumbers != v)
    {
        wholeNumbers = v;
        Set(value, true);
        UpdateVisuals();
    }
}

void Slider::SetDirection(Direction v)
{
    direction = v;
    UpdateVisuals();
}

float Slider::ClampValue(float v) const
{
    float clamped = Mathf::Clamp(v, minValue, maxValue);
    if (wholeNumbers)
    {
        clamped = std::round(clamped);
    }
    return clamped;
}

float Slider::Value() const
{
    return wholeNumbers ? std::round(value) : value;
}

float Slider::NormalizedValue() const
{
    if (Mathf::Approximately(minValue, maxValue))
    {
        // A range without width has no fraction to compute, so the slider shows its start.
        return 0;
    }
    return Mathf::InverseLerp(minValue, maxValue, Value());
}

void Slider::SetNormalizedValue(float v)
{
    SetValue(Mathf::Lerp(minValue, maxValue, v));
}

void Slider::Set(float input, bool sendCallback)
{
    const float next = ClampValue(input);
    if (value == next)
    {
        return;
    }
    // The value is stored and the visuals moved before the callback, so a listener that reads the
    // slider sees the new state, and one that sets the same value again ends at the equality test
    // above.
    value = next;
    UpdateVisuals();
    if (sendCallback)
    {
        onValueChanged.Invoke(next);
    }
}

void Slider::SetFillRect(RectTransform* rect)
{
    fillRect = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect)
{
    handleRect = rect;
    UpdateVisuals();
}

RectTransform::Axis Slider::GetAxis() const
{
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? RectTransform::Axis::Horizontal
                                                                                      : RectTransform::Axis::Vertical;
}

// Places both rects through their anchors, so they follow the parent's size without pixel
// arithmetic. At 0.25 left to right the fill spans 0 to 0.25; right to left it spans 0.75 to 1.
void Slider::UpdateVisuals()
{
    const float normalized = NormalizedValue();
    const auto axis = GetAxis();
    if (RectTransform* fill = fillRect.Get())
    {
        Vector2 anchorMin = Vector2::Zero(), anchorMax = Vector2::One();
        if (ReverseValue())
        {
            RectTransform::Set(anchorMin, axis, 1 - normalized);
        }
        else
        {
            RectTransform::Set(anchorMax, axis, normalized);
        }
        fill->SetAnchors(anchorMin, anchorMax);
    }
    if (RectTransform* handle = handleRect.Get())
    {
        Vector2 anchorMin = Vector2::Zero(), anchorMax = Vector2::One();
        const float at = ReverseValue() ? 1 - normalized : normalized;
        // Equal anchors on the sliding axis pin the handle to one point; on the other axis they
        // stay at 0 and 1, so it stretches across the track.
        RectTransform::Set(anchorMin, axis, at);
        RectTransform::Set(anchorMax, axis, at);
        handle->SetAnchors(anchorMin, anchorMax);
    }
}

bool Slider::MayDrag(const PointerEventData& eventData) const
{
    return IsActive() && IsInteractable() && eventData.button == PointerEventData::InputButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& eventData)
{
    // The handle moves inside its parent; without a handle the fill's parent is the track.
    RectTransform* track = nullptr;
    if (RectTransform* handle = handleRect.Get())
    {
        track = handle->ParentRectTransform();
    }
    if (!track && fillRect.Get())
    {
        track = fillRect.Get()->ParentRectTransform();
    }
    if (!track)
    {
        track = GetRectTransform();
    }
    const auto axis = GetAxis();
    const Rect rect = track->GetRect();
    const float length = RectTransform::Get(rect.Size(), axis);
    // A track without length, as before layout, would make the division below meaningless, so the
    // value is left alone.
    if (length <= 0)
    {
        return;
    }
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, eventData.position, nullptr, local))
    {
        return;
    }
    local -= rect.Position();
    // For a track starting at -100 with length 200, a local point of 50 is 150 along it; an offset
    // of 10 leaves 140, so the fraction is 0.7, or 0.3 when reversed. Clamping lets the pointer
    // run past either end.
    const float along = Mathf::Clamp01((RectTransform::Get(local, axis) - RectTransform::Get(offset, axis)) / length);
    SetNormalizedValue(ReverseValue() ? 1 - along : along);
}

void Slider::OnPointerDown(PointerEventData& eventData)
{
    if (!MayDrag(eventData))
    {
        return;
    }
    Selectable::OnPointerDown(eventData);
    // Cleared on each press, so a grab point from an earlier press cannot shift a jump to a
    // pressed spot on the track.
    offset = Vector2::Zero();
    RectTransform* handle = handleRect.Get();
    if (handle && RectTransformUtility::RectangleContainsScreenPoint(*handle, eventData.position))
    {
        // Grabbing the handle keeps the grab point under the pointer instead of jumping.
        Vector2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, eventData.position, nullptr, local))
        {
            // Measured from the handle's centre. The value does not change on this press; it
            // changes with the first drag.
            offset = local - handle->GetRect().Center();
        }
    }
    else
    {
        UpdateDrag(eventData);
    }
}

void Slider::OnDrag(PointerEventData& eventData)
{
    if (MayDrag(eventData))
    {
        UpdateDrag(eventData);
    }
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData)
{
    // Sliding should answer to small moves, so the drag does not wait for the threshold.
    eventData.useDragThreshold = false;
}

void Slider::OnEnable()
{
    Selectable::OnEnable();
    // Brings a stored value that lies outside the range into it without notifying, since enabling
    // is not a change made by the player. Set skips the visuals when nothing changed, hence the
    // call after it.
    Set(value, false);
    UpdateVisuals();
}

void Slider::RemapReferences(const CloneMap& map)
{
    // The base remaps the target graphic. The fill, the handle and the listeners' targets must
    // follow too, or a cloned slider could go on driving the original's parts.
    Selectable::RemapReferences(map);
    map.Remap(fillRect);
    map.Remap(handleRect);
    onValueChanged.RemapTargets([&map](Object* target) { return map.Map(target); });
}

} // namespace Engine
