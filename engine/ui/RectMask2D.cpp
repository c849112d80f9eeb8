/*
 * Lets a hit through only inside the object's rect, edges included; without a rect transform every
 * point passes.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/ui/RectTransformUtility.h"

namespace Engine
{

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint) const
{
    const RectTransform* rect = GetRectTransform();
    return !rect || RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint);
}

} // namespace Engine
