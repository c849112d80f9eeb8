#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace FoundationOfProgressNameSpace::Prestige
{

// One entry bought once with Resurgence Energy: its authored text, its button and its price.
class ResurgenceUnlockReferences : public Engine::Component
{
public:
    Engine::Ref<Engine::Text> upgradeText;
    Engine::Ref<Engine::Button> unlockButton;
    Engine::Ref<Engine::Text> unlockButtonText;
    double cost = 0.0;

protected:
    void Start() override;
};

} // namespace FoundationOfProgressNameSpace::Prestige
