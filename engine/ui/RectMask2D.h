#pragma once

// Clips everything below it to its rect, in drawing and in hits.

#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine
{

class RectMask2D : public Cloneable<RectMask2D, UIBehaviour>, public ICanvasRaycastFilter
{
public:
    RectMask2D() { role = WalkRole::RectMask; }
    bool IsRaycastLocationValid(Vector2 screenPoint) const override;
};

} // namespace Engine
