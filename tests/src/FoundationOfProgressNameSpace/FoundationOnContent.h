/*
 * Assembles the Foundation's tiers and prestige manager from loaded data assets and offers the
 * moves a simple strategy needs: opening rows, buying tiers and buying automation. Build has to
 * run first, with the assets already loaded, because it fills the pointers that the two buying
 * methods walk. Unlock flags, purchase counts and Resurgence Energy are not kept here but read
 * from the static save state. So the flags OpenRows writes decide which tiers BuyShownTiers buys
 * next, and those purchases in turn decide what the next OpenRows opens.
 */
#pragma once

#include <utility>
#include <vector>

#include "engine/core/DataAssets.h"
#include "engine/core/Scene.h"
#include "src/FoundationOfProgressNameSpace/Building.h"
#include "src/FoundationOfProgressNameSpace/BuildingScriptables/BuildingData.h"
#include "src/FoundationOfProgressNameSpace/BuildingScriptables/BuildingRowData.h"
#include "src/FoundationOfProgressNameSpace/CelestialFoundry.h"
#include "src/FoundationOfProgressNameSpace/EternityBeacon.h"
#include "src/FoundationOfProgressNameSpace/FoundationOfProductionStaticReferences.h"
#include "src/FoundationOfProgressNameSpace/FoundationOfProgressProductionManager.h"
#include "src/FoundationOfProgressNameSpace/GalacticNexus.h"
#include "src/FoundationOfProgressNameSpace/InfinityCrucible.h"
#include "src/FoundationOfProgressNameSpace/NebulaGenerator.h"
#include "src/FoundationOfProgressNameSpace/NovaSpire.h"
#include "src/FoundationOfProgressNameSpace/Prestige/PrestigeManager.h"
#include "src/FoundationOfProgressNameSpace/Prestige/ResurgenceUnlockData.h"
#include "src/FoundationOfProgressNameSpace/Prestige/ResurgenceUnlockReferences.h"
#include "src/FoundationOfProgressNameSpace/SingularityLoom.h"
#include "src/FoundationOfProgressNameSpace/StarCradle.h"
#include "src/StaticReferences.h"

namespace FoundationTests
{

// The Foundation's logic on the loaded content, for tests that play it with a simple strategy: the eight tiers under
// a production manager, and the prestige manager with its Resurgence entries.
class FoundationOnContent
{
public:
    using Building = FoundationOfProgressNameSpace::Building;
    using PrestigeManager = FoundationOfProgressNameSpace::Prestige::PrestigeManager;
    using ResurgenceUnlockReferences = FoundationOfProgressNameSpace::Prestige::ResurgenceUnlockReferences;
    using UnlockKeys = UnlockNexus::UnlockKeys;

    // Call this once per instance: each Tier call appends to the list, so a second Build would
    // leave sixteen pointers in it, the first eight still aimed at the earlier scene.
    void Build(Engine::Scene& scene, Engine::GameObject& logic)
    {
        using namespace FoundationOfProgressNameSpace;
        auto& production =
            scene.CreateObject("Production", &logic).AddComponent<FoundationOfProgressProductionManager>();
        // The order of these eight calls is the order of the tier list, lowest first.
        // BuyShownTiers relies on it to go from the top down, and index 2 is the Celestial
        // Foundry, the first tier that OpenRows opens by purchases.
        production.StarCradle = Tier<StarCradle>(scene, logic, "StarCradle");
        production.NebulaGenerator = Tier<NebulaGenerator>(scene, logic, "NebulaGenerator");
        production.CelestialFoundry = Tier<CelestialFoundry>(scene, logic, "CelestialFoundry");
        production.NovaSpire = Tier<NovaSpire>(scene, logic, "NovaSpire");
        production.GalacticNexus = Tier<GalacticNexus>(scene, logic, "GalacticNexus");
        production.SingularityLoom = Tier<SingularityLoom>(scene, logic, "SingularityLoom");
        production.EternityBeacon = Tier<EternityBeacon>(scene, logic, "EternityBeacon");
        production.InfinityCrucible = Tier<InfinityCrucible>(scene, logic, "InfinityCrucible");
        prestige = &scene.CreateObject("Prestige", &logic).AddComponent<PrestigeManager>();
        // Each entry's name is also the key of its cost asset, so it has to match the loaded
        // content exactly. This first entry is set up like the others, but BuyOfferedAutomation
        // does not buy it.
        prestige->additionalBuildings = Entry(scene, "additionalBuildings");
        prestige->autoBuyNebulaGenerator = Entry(scene, "autoBuyNebulaGenerator");
        prestige->autoBuyCelestialFoundry = Entry(scene, "autoBuyCelestialFoundry");
        prestige->autoBuyNovaSpire = Entry(scene, "autoBuyNovaSpire");
        prestige->autoBuyGalacticNexus = Entry(scene, "autoBuyGalacticNexus");
        prestige->autoBuySingularityLoom = Entry(scene, "autoBuySingularityLoom");
        prestige->autoBuyEternityBeacon = Entry(scene, "autoBuyEternityBeacon");
        prestige->autoBuyInfinityCrucible = Entry(scene, "autoBuyInfinityCrucible");
    }

    // What the unlock tree opens for the rows: the first two from the start, each higher one at 100 bought below.
    static void OpenRows()
    {
        auto& unlocks = ::Corvanta::SaveData::StaticReferences::LiveTree().Unlocks;
        unlocks[UnlockKeys::Introduction] = true;
        const auto& b = FoundationOfProgressNameSpace::FoundationOfProductionStaticReferences::FopBuildings();
        // Each key is paired with the purchases of the tier directly below it: 100 Nebula
        // Generators bought open the Celestial Foundry, 99 do not.
        const std::pair<UnlockKeys, double> keys[] = {
            {UnlockKeys::CelestialFoundry, b.NebulaGenerator.NumberPurchased},
            {UnlockKeys::NovaSpire, b.CelestialFoundry.NumberPurchased},
            {UnlockKeys::GalacticNexus, b.NovaSpire.NumberPurchased},
            {UnlockKeys::SingularityLoom, b.GalacticNexus.NumberPurchased},
            {UnlockKeys::EternityBeacon, b.SingularityLoom.NumberPurchased},
            {UnlockKeys::InfinityCrucible, b.EternityBeacon.NumberPurchased},
        };
        // The OR makes an unlock permanent. A Resurgence sets the purchase counts back to 0, and
        // without the old flag the row would close again. Indexing also adds a key that is still
        // absent, as false.
        for (const auto& [key, purchased] : keys)
            unlocks[key] = unlocks[key] || purchased >= 100.0;
    }

    static bool Unlocked(UnlockKeys key)
    {
        const auto& unlocks = ::Corvanta::SaveData::StaticReferences::LiveTree().Unlocks;
        // Uses find instead of indexing, so asking about an absent key counts as locked and adds
        // nothing to the save.
        const auto found = unlocks.find(key);
        return found != unlocks.end() && found->second;
    }

    static bool RowShown(const Building& tier) { return Unlocked(tier.buildingUnlockKey); }

    // The most of every shown tier, top tier first.
    void BuyShownTiers()
    {
        // Going backwards lets the highest tier spend first, before lower ones use up a currency
        // they may share. How many are bought per call follows the purchase mode in the save, so
        // the caller has to select buying the maximum beforehand.
        for (auto it = tiers.rbegin(); it != tiers.rend(); ++it)
            if ((*it)->Creates() && RowShown(**it))
                (*it)->PurchaseBuildings();
    }

    // Each automation entry once it is offered and the Resurgence Energy pays for it.
    void BuyOfferedAutomation()
    {
        // Pairs the address of each entry reference with the manager method that buys it, so one
        // loop can check and buy all seven.
        const std::pair<Engine::Ref<ResurgenceUnlockReferences>*, void (PrestigeManager::*)()> automation[] = {
            {&prestige->autoBuyNebulaGenerator, &PrestigeManager::UnlockAutoBuyNebulaGenerator},
            {&prestige->autoBuyCelestialFoundry, &PrestigeManager::UnlockAutoBuyCelestialFoundry},
            {&prestige->autoBuyNovaSpire, &PrestigeManager::UnlockAutoBuyNovaSpire},
            {&prestige->autoBuyGalacticNexus, &PrestigeManager::UnlockAutoBuyGalacticNexus},
            {&prestige->autoBuySingularityLoom, &PrestigeManager::UnlockAutoBuySingularityLoom},
            {&prestige->autoBuyEternityBeacon, &PrestigeManager::UnlockAutoBuyEternityBeacon},
            {&prestige->autoBuyInfinityCrucible, &PrestigeManager::UnlockAutoBuyInfinityCrucible},
        };
        // The energy is read again for each entry, since an earlier purchase lowers it. With 60
        // held and two offered entries at 50, the first is bought, 10 remain, and the second waits
        // for a later call.
        for (const auto& [entry, unlock] : automation)
            if ((*entry)->GetGameObject().ActiveSelf() &&
                FoundationOfProgressNameSpace::FoundationOfProductionStaticReferences::ResurgenceEnergy() >=
                    (*entry)->cost)
                (prestige->*unlock)();
    }

    // Not owned: the components belong to the scene given to Build and the pointers are good only
    // as long as it lives.
    std::vector<Building*> tiers;
    PrestigeManager* prestige = nullptr;

private:
    // One asset name serves three times: as the object's name, as the key of the building data and
    // as the key of the row data that holds the unlock key. The row data is dereferenced at once,
    // so it must be loaded under that name.
    template <class T> Building* Tier(Engine::Scene& scene, Engine::GameObject& logic, const char* asset)
    {
        T& tier = scene.CreateObject(asset, &logic).template AddComponent<T>();
        tier.buildingData =
            Engine::DataAssets::Find<FoundationOfProgressNameSpace::BuildingScriptables::BuildingData>(asset);
        tier.buildingUnlockKey =
            Engine::DataAssets::Find<FoundationOfProgressNameSpace::BuildingScriptables::BuildingRowData>(asset)
                ->buildingUnlockKey;
        tiers.push_back(&tier);
        return &tier;
    }

    // Only the cost is filled in. The entry has no button or label, so a purchase goes through the
    // manager's unlock methods and not through a press.
    static Engine::Ref<ResurgenceUnlockReferences> Entry(Engine::Scene& scene, const char* asset)
    {
        auto& entry = scene.CreateObject(asset).AddComponent<ResurgenceUnlockReferences>();
        entry.cost =
            Engine::DataAssets::Find<FoundationOfProgressNameSpace::Prestige::ResurgenceUnlockData>(asset)->cost;
        return &entry;
    }
};

} // namespace FoundationTests
