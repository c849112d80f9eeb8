#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace RealmOfResearchNamespace::UI
{

class ResearchDropdown;

// Rebuilds the research dropdown's options each time its object is shown, so newly unlocked sub-panels appear.
class ResetDropdownOptions : public Engine::Component
{
public:
    Engine::Ref<ResearchDropdown> researchDropdown;

protected:
    void OnEnable() override;
};

} // namespace RealmOfResearchNamespace::UI
