/*
 * Turns pointer hits away outside the mask's rect, but only while the mask and a graphic on the
 * same object are both active; otherwise, or without a rect transform, every point passes.
 */
#include "engine/ui/Mask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine
{

Graphic* Mask::MaskGraphic() const
{
    return GetComponent<Graphic>();
}

bool Mask::MaskEnabled() const
{
    Graphic* graphic = MaskGraphic();
    return IsActiveAndEnabled() && graphic && graphic->IsActiveAndEnabled();
}

bool Mask::IsRaycastLocationValid(Vector2 screenPoint) const
{
    const RectTransform* rect = GetRectTransform();
    return !MaskEnabled() || !rect || RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint);
}

} // namespace Engine
