#pragma once

#include "engine/core/Component.h"

namespace Corvanta::Utilities
{

// Lets touches pass through the transparent parts of the image on its object.
class SetAlphaHitThreshold : public Engine::Cloneable<SetAlphaHitThreshold>
{
protected:
    void Start() override;
};

} // namespace Corvanta::Utilities
