#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace RealmOfResearchNamespace::UI
{

// The button that hides or shows maxed upgrades; each press flips the saved choice and has every card re-applied.
class MaxedResearchHider : public Engine::Component
{
public:
    Engine::Ref<Engine::Button> hiderButton;
    Engine::Ref<Engine::Text> hiderButtonText;

    void SetText();
    void HiderButtonClickActions();

protected:
    void Start() override;
};

} // namespace RealmOfResearchNamespace::UI
