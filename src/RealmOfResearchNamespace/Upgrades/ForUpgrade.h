#pragma once

#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/Ref.h"
#include "src/RealmOfResearchNamespace/Upgrades/UpgradeData.h"

namespace Engine
{
class GameObject;
}

namespace RealmOfResearchNamespace::Upgrades
{

// A research upgrade record of the Foundation's buildings, kept beside the upgrade cards the player buys. Its level
// is stored in the research record's owned table by ForUpgradeManager; no code applies its effects.
class ForUpgrade : public Engine::DataAsset
{
public:
    // Also the key of the stored level.
    std::string upgradeName;
    std::string upgradeDescription;
    double upgradeBaseCost = 0.0;
    double upgradeCostExponent = 0.0;
    int maxLevel = 1;
    std::vector<::RealmOfResearchNamespace::Upgrades::UpgradeData> UpgradeData{
        ::RealmOfResearchNamespace::Upgrades::UpgradeData{}};
    // Run time: the current level, the card made for it and whether the card may be shown.
    int owned = 0;
    Engine::Ref<Engine::GameObject> instantiatedReference;
    bool unlocked = false;
    int sortOrder = 0;

    bool IsRepeatable() const { return maxLevel > 1; }
    bool IsMaxLevel() const { return owned >= maxLevel; }
    // The price of the next level.
    double Cost() const;
    bool CanAfford(double currency) const;
    // Shows the card exactly when it is unlocked and not hidden as maxed; without a card nothing happens.
    void SetActive();
    // Changes no building: only the card's visibility follows.
    void ApplyUpgrade();
};

} // namespace RealmOfResearchNamespace::Upgrades
