#pragma once

#include "engine/core/Component.h"
#include "engine/ui/DrawList.h"

namespace Corvanta::Utilities
{

// Recolours the image, or the world sprite, on its object when asked.
class UIColourSetter : public Engine::Cloneable<UIColourSetter>
{
public:
    bool isSpriteRenderer = false;

    void SetColour(Engine::Color colour);
};

} // namespace Corvanta::Utilities
