#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "src/SaveData/ChronicleMinigames/QuorvaneBuildingSaveData.h"
#include "src/UpgradeSystem/StatType.h"
#include "src/UpgradeSystem/UpgradableStat.h"
#include "src/Utilities/ContentFields.h"

namespace ChronicleArchivesNamespace::Quorvane::QvrScriptables
{

// One of the minigame's five buildings: its name (also the key of its record in the run's Buildings), its price
// curve, the building it produces and the two stats upgrades reach, rebuilt at 1 whenever the asset wakes.
class QvrBuildingData : public Engine::DataAsset
{
public:
    std::string BuildingName;
    // The building whose Created count this one raises; null for the one that produces bots. Not owned.
    QvrBuildingData* ProducedBuilding = nullptr;
    float CostExponent = 1.06f;
    float BaseCost = 10.0f;
    std::vector<std::string> tags{"QvrBuilding"};
    std::map<UpgradeSystem::StatType, UpgradeSystem::UpgradableStat> UpgradableStats;
    // Read by the scene when it wires the building's controller and row: whether it produces bots (one building
    // does; every other produces its ProducedBuilding) and the text of its info panel.
    bool producesBots = false;
    std::string lore;
    // The asset name of ProducedBuilding as content writes it; the loader resolves it.
    std::string producedBuildingName;

    // The building's live record: its entry in the live tree's Buildings, made at once as 0 purchased and 0 created
    // when the tree has none. NOTE: never kept as a copy, so an export between a purchase and the next store
    // carries the counts the Cash was spent on, and a tree without an entry never inherits another tree's counts.
    ::Corvanta::SaveData::ChronicleMinigames::QuorvaneBuildingSaveData& BuildingSaveData() const;

    void SetupSoStats();
    // Marks every stat for recomputation on its next read.
    void CacheStats();
    // Adds either stat at 1 where it is missing, leaving the others.
    void ApplyBaseStats();
    // The stat of that type, or nullptr.
    UpgradeSystem::UpgradableStat* Stat(UpgradeSystem::StatType type);

    // Before each store, on each load or import, and on a wipe or an infinity.
    void SaveBuildingData();
    void LoadBuildingData();
    void ResetBuildingData();

    void Awake() override { SetupSoStats(); }

    template <class Self, class Visit> static void ContentFields(Self& self, Visit& visit)
    {
        using namespace Corvanta::Utilities;
        // The name keys the building's saved record: it stays fixed once players have saves.
        visit.Text("BuildingName", self.BuildingName);
        visit.Number("BaseCost", self.BaseCost, Above(0.0));
        visit.Number("CostExponent", self.CostExponent, Above(0.0));
        visit.Flag("producesBots", self.producesBots);
        visit.Text("ProducedBuilding", self.producedBuildingName, OptionalText);
        visit.Texts("tags", self.tags, "must not be empty");
        visit.Text("lore", self.lore, OptionalText);
    }
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace ChronicleArchivesNamespace::Quorvane::QvrScriptables
