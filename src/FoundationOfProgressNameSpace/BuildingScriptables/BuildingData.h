#pragma once

#include <map>
#include <string>

#include "engine/core/DataAsset.h"
#include "src/UpgradeSystem/StatType.h"
#include "src/UpgradeSystem/UpgradableStat.h"
#include "src/Utilities/ContentFields.h"

namespace FoundationOfProgressNameSpace::BuildingScriptables
{

// The authored values of one Foundation building tier: its price list, its base rates and its names. The three
// stats upgrades reach are rebuilt from the base values whenever the asset wakes.
class BuildingData : public Engine::DataAsset
{
public:
    std::string buildingName;
    double costExponent = 1.1;
    double baseCost = 1.0;
    double baseProduction = 0.0;
    double baseCreation = 0.0;
    // A tier that creates the tier below can also be bought: it has a buy button, a cost line and purchase totals.
    bool creates = true;
    std::map<UpgradeSystem::StatType, UpgradeSystem::UpgradableStat> UpgradableStats;
    std::string producedCurrencyName;
    std::string requiredCurrencyName;
    std::string producedBuildingName;
    std::string pluralProducedCurrencyName;
    std::string pluralRequiredCurrencyName;
    std::string pluralProducedBuildingName;
    int sortOrder = 0;

    void Awake() override { SetupSoStats(); }

    void SetupSoStats();
    // Marks every stat for recomputation on its next read.
    void CacheStats();
    void ApplyBaseStats();

    // The stat of that type, or nullptr when the asset has none.
    UpgradeSystem::UpgradableStat* Stat(UpgradeSystem::StatType type);

    const std::string& ProducedCurrencyString(bool plural) const;
    const std::string& RequiredCurrencyString(bool plural) const;
    const std::string& ProducedBuildingString(bool plural) const;

    template <class Self, class Visit> static void ContentFields(Self& self, Visit& visit)
    {
        using namespace Corvanta::Utilities;
        visit.Text("buildingName", self.buildingName);
        // A ratio of 1 or below breaks the price list: it divides by zero or never grows.
        visit.Number("costExponent", self.costExponent, Above(1.0));
        visit.Number("baseCost", self.baseCost, Above(0.0));
        visit.Number("baseProduction", self.baseProduction, AtLeast(0.0));
        visit.Number("baseCreation", self.baseCreation, AtLeast(0.0));
        visit.Flag("creates", self.creates);
        visit.Text("producedCurrencyName", self.producedCurrencyName);
        visit.Text("requiredCurrencyName", self.requiredCurrencyName);
        visit.Text("producedBuildingName", self.producedBuildingName);
        visit.Text("pluralProducedCurrencyName", self.pluralProducedCurrencyName);
        visit.Text("pluralRequiredCurrencyName", self.pluralRequiredCurrencyName);
        visit.Text("pluralProducedBuildingName", self.pluralProducedBuildingName);
        visit.WholeNumber("sortOrder", self.sortOrder);
    }
};

} // namespace FoundationOfProgressNameSpace::BuildingScriptables
