#pragma once

// A value between a minimum and a maximum, set by pressing or dragging along the slider. The fill
// rect spans from the start to the value, the handle sits at the value. The value is always clamped
// to the range (and rounded with whole numbers); onValueChanged runs only when it actually changes.

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Engine
{

class Slider : public Cloneable<Slider, Selectable>, public IDragHandler, public IInitializePotentialDragHandler
{
public:
    enum class Direction
    {
        LeftToRight,
        RightToLeft,
        BottomToTop,
        TopToBottom,
    };

    UiEvent<float> onValueChanged;

    float MinValue() const { return minValue; }
    void SetMinValue(float value);
    float MaxValue() const { return maxValue; }
    void SetMaxValue(float value);
    bool WholeNumbers() const { return wholeNumbers; }
    void SetWholeNumbers(bool value);
    Direction GetDirection() const { return direction; }
    void SetDirection(Direction value);

    float Value() const;
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float NormalizedValue() const;
    void SetNormalizedValue(float value);

    RectTransform* FillRect() const { return fillRect.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* HandleRect() const { return handleRect.Get(); }
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnEnable() override;
    void OnRectTransformDimensionsChange() override { UpdateVisuals(); }
    void RemapReferences(const CloneMap& map) override;

private:
    void Set(float value, bool sendCallback);
    float ClampValue(float value) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    bool MayDrag(const PointerEventData& eventData) const;
    RectTransform::Axis GetAxis() const;
    bool ReverseValue() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    float value = 0;
    Direction direction = Direction::LeftToRight;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Vector2 offset; // where in the handle the press began
};

} // namespace Engine
