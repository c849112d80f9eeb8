#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace UpgradeSystem
{
class UpgradeReferences;
}

namespace RealmOfResearchNamespace::UI
{

// Re-applies every upgrade card's visibility when the hide-maxed choice changes. It reaches every card of the scene,
// hidden ones included, and shows each card it does not hide; a card locked behind an inactive wrapper stays out of
// sight, since only the card's own object is shown.
class UpgradeEnabledSetter : public Engine::Component
{
public:
    // The cards found at the last refresh.
    std::vector<Engine::Ref<UpgradeSystem::UpgradeReferences>> _upgrades;

    void SetEnabled();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace RealmOfResearchNamespace::UI
