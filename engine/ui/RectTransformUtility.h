#pragma once

// Screen points and rect transforms. Canvases draw straight onto the screen, so world space is
// screen pixels (origin lower-left, y up) and the camera argument is accepted for symmetry only.

#include "engine/core/Vector2.h"
#include "engine/ui/RectTransform.h"

namespace Engine
{

class Camera;

class RectTransformUtility
{
public:
    // The point in rect's local space (pivot at the origin). False when rect is degenerate.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                                   Vector2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                             const Camera* camera = nullptr);
    // The rect's box on screen, lower-left origin.
    static Rect ScreenRect(const RectTransform& rect) { return rect.WorldRect(); }
    static Vector2 ScreenCenter(const RectTransform& rect) { return rect.WorldRect().Center(); }
};

} // namespace Engine
