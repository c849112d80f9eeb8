#pragma once

// Clips everything below it to the rect of the graphic on its object; the graphic itself can be
// hidden (it still takes hits).

#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine
{

class Graphic;

class Mask : public Cloneable<Mask, UIBehaviour>, public ICanvasRaycastFilter
{
public:
    Mask() { role = WalkRole::Mask; }
    bool ShowMaskGraphic() const { return showMaskGraphic; }
    void SetShowMaskGraphic(bool value) { showMaskGraphic = value; }
    // Masks only with a graphic on the same object.
    bool MaskEnabled() const;
    Graphic* MaskGraphic() const;

    bool IsRaycastLocationValid(Vector2 screenPoint) const override;

private:
    bool showMaskGraphic = true;
};

} // namespace Engine
