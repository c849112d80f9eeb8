#include "engine/ui/RectTransformUtility.h"

namespace Engine
{

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera*, Vector2& localPoint)
{
    Vector3 scale = rect.LossyScale();
    if (scale.x == 0 || scale.y == 0)
    {
        localPoint = {};
        return false;
    }
    localPoint = rect.InverseTransformPoint({screenPoint.x, screenPoint.y, 0}).XY();
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera)
{
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local))
    {
        return false;
    }
    Rect r = rect.GetRect();
    // Edges inclusive on both sides, so a point on a shared edge hits the top-most of two neighbours.
    return local.x >= r.XMin() && local.x <= r.XMax() && local.y >= r.YMin() && local.y <= r.YMax();
}

} // namespace Engine
