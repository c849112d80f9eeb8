#pragma once

#include "engine/core/Vector2.h"

namespace Engine
{

// A component on a graphic's object or any of its ancestors that can refuse a hit at a screen
// point (masks outside their rect, an image's transparent pixels, a group that blocks nothing).
class ICanvasRaycastFilter
{
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint) const = 0;
};

} // namespace Engine
