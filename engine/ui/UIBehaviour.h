#pragma once

// Base of the interface layer's components: adds the rect-transform notifications that layout,
// graphics and widgets react to.

#include "engine/core/Component.h"

namespace Engine
{

class RectTransform;

class UIBehaviour : public Component
{
public:
    UIBehaviour() = default;
    UIBehaviour(const UIBehaviour&) = default;

    // The object's rect changed size or shape (its own settings, or its parent's rect).
    virtual void OnRectTransformDimensionsChange() {}
    // A child was added, removed or moved among its siblings.
    virtual void OnTransformChildrenChanged() {}
    virtual void OnTransformParentChanged() {}

    // The object's rect transform, or nullptr when the object has a plain transform.
    RectTransform* GetRectTransform() const;
    bool IsActive() const { return IsActiveAndEnabled(); }

    // What the canvas walk does with this behaviour, so it finds it among the object's behaviours in one pass.
    enum class WalkRole : unsigned char
    {
        None,
        Canvas,
        CanvasGroup,
        Mask,
        RectMask,
        Graphic,
    };
    WalkRole Role() const { return role; }

protected:
    WalkRole role = WalkRole::None;
};

} // namespace Engine
