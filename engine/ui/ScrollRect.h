#pragma once

// A viewport onto content larger than itself: drag the content, or turn the wheel over it. The
// content springs back inside the viewport (elastic), stops at its edges (clamped), or goes anywhere
// (unrestricted); after a drag it glides on and slows down (inertia). Every move of the content
// goes through SetContentAnchoredPosition, which a subclass may override to refuse it.

#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UiEvent.h"

namespace Engine
{

class ScrollRect : public Cloneable<ScrollRect, UIBehaviour>,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler
{
public:
    enum class MovementType
    {
        Unrestricted,
        Elastic,
        Clamped,
    };

    ScrollRect() = default;
    ScrollRect(const ScrollRect& other);

    // Runs with the normalized position whenever the content moved or the bounds changed.
    UiEvent<Vector2> onValueChanged;

    RectTransform* Content() const { return content.Get(); }
    void SetContent(RectTransform* value) { content = value; }
    // The visible area; the scroll rect's own rect when unset.
    RectTransform* Viewport() const { return viewport.Get(); }
    void SetViewport(RectTransform* value) { viewport = value; }
    bool Horizontal() const { return horizontal; }
    void SetHorizontal(bool value) { horizontal = value; }
    bool Vertical() const { return vertical; }
    void SetVertical(bool value) { vertical = value; }
    MovementType GetMovementType() const { return movementType; }
    void SetMovementType(MovementType value) { movementType = value; }
    float Elasticity() const { return elasticity; }
    void SetElasticity(float value) { elasticity = value; }
    bool Inertia() const { return inertia; }
    void SetInertia(bool value) { inertia = value; }
    float DecelerationRate() const { return decelerationRate; }
    void SetDecelerationRate(float value) { decelerationRate = value; }
    // Canvas units per wheel notch.
    float ScrollSensitivity() const { return scrollSensitivity; }
    void SetScrollSensitivity(float value) { scrollSensitivity = value; }

    Vector2 Velocity() const { return velocity; }
    void SetVelocity(Vector2 value) { velocity = value; }
    void StopMovement() { velocity = {}; }
    bool IsDragging() const { return dragging; }

    // 0 shows the content's start (left, bottom), 1 its end (right, top).
    Vector2 NormalizedPosition() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 value);
    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    // True when rect lies wholly below the view of this vertical scroll view, inside its content, where a change
    // of its size can only move what lies below it: every group between it and the content stacks from the top and
    // is as tall as its children need (or lies below the view too), and the content grows downwards.
    bool LiesBelowView(const RectTransform& rect) const;
    // The nearest scroll view above rect, if any.
    static ScrollRect* Around(const RectTransform& rect);

    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;

protected:
    // Every move of the content comes through here; an axis that does not scroll keeps its value.
    virtual void SetContentAnchoredPosition(Vector2 position);

    RectTransform* ViewRect() const;
    void UpdateBounds();
    // How far the content must move to come back inside the viewport after moving by delta.
    Vector2 CalculateOffset(Vector2 delta) const;
    static float RubberDelta(float overStretching, float viewSize);

    Rect viewBounds;    // in viewport space
    Rect contentBounds; // in viewport space

private:
    void SetNormalizedPosition(float value, int axis);
    void UpdatePrevData();

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 60;

    Vector2 velocity;
    bool dragging = false;
    bool scrolling = false;
    Vector2 pointerStartLocalCursor;
    Vector2 contentStartPosition;
    Vector2 prevPosition;
    Rect prevViewBounds;
    Rect prevContentBounds;
    bool hasPrevData = false;
};

} // namespace Engine
