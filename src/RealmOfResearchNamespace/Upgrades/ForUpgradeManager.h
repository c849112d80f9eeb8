#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace FoundationOfProgressNameSpace
{
class Building;
}

namespace RealmOfResearchNamespace::Upgrades
{

class ForUpgrade;

// Keeps the levels of the research upgrade records in the research record's owned table and makes a card for each.
// One instance: a second copy destroys its own object. Nothing in the game calls its operations yet.
class ForUpgradeManager : public Engine::Component
{
public:
    static Engine::Ref<ForUpgradeManager> forUpgradeManager;

    // Owned by the asset registry.
    std::vector<ForUpgrade*> allUpgrades;
    // The eight Foundation buildings, bottom tier first.
    std::array<Engine::Ref<FoundationOfProgressNameSpace::Building>, 8> allBuildings;
    Engine::Ref<Engine::Transform> upgradeParent;
    // Copied once per record under upgradeParent; it carries an upgrade card.
    Engine::Ref<Engine::GameObject> cardTemplate;

    FoundationOfProgressNameSpace::Building* starCradle() const { return allBuildings[0].Get(); }
    FoundationOfProgressNameSpace::Building* nebulaGenerator() const { return allBuildings[1].Get(); }
    FoundationOfProgressNameSpace::Building* celestialFoundry() const { return allBuildings[2].Get(); }
    FoundationOfProgressNameSpace::Building* novaSpire() const { return allBuildings[3].Get(); }
    FoundationOfProgressNameSpace::Building* galacticNexus() const { return allBuildings[4].Get(); }
    FoundationOfProgressNameSpace::Building* singularityLoom() const { return allBuildings[5].Get(); }
    FoundationOfProgressNameSpace::Building* eternityBeacon() const { return allBuildings[6].Get(); }
    FoundationOfProgressNameSpace::Building* infinityCrucible() const { return allBuildings[7].Get(); }

    // ResetUpgrades, LoadUpgrades and SetupUpgrades, in that order.
    void CreateUpgrades();
    void ResetUpgrades();
    // Levels stored under a record's name replace its own; the others keep theirs.
    void LoadUpgrades();
    // A card per record, left hidden.
    void SetupUpgrades();
    // Stores every record's level under its name; of two records with one name the later wins.
    void SaveUpgrades();

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace RealmOfResearchNamespace::Upgrades
