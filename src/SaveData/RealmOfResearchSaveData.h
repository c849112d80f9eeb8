/*
 * Saves the Realm of Research: currencies, buildings and statistics in records of their own, then
 * the display settings and the upgrade levels.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "src/SaveData/RorBuildings.h"
#include "src/SaveData/RorCurrencies.h"
#include "src/SaveData/RorStats.h"

namespace Corvanta::SaveData
{

class RealmOfResearchSaveData
{
public:
    RorCurrencies Currencies;
    RorBuildings AllRorBuildings;
    RorStats Stats;
    bool ResearchBuildingFoldoutPreference = true;
    std::int32_t UpgradeDropdownIndex = 0;
    bool HideMaxedResearches = true;
    // Levels by upgrade name. ForUpgradeManager writes an entry for each record it holds, even at
    // level 0; on loading, a missing name leaves the record at the zero its reset gave it.
    std::map<std::string, std::int32_t> UpgradesOwned;

    template <class Self, class Visitor> static void Fields(Self& self, Visitor& visit)
    {
        visit("Currencies", self.Currencies);
        visit("AllRorBuildings", self.AllRorBuildings);
        visit("Stats", self.Stats);
        visit("ResearchBuildingFoldoutPreference", self.ResearchBuildingFoldoutPreference);
        visit("UpgradeDropdownIndex", self.UpgradeDropdownIndex);
        visit("HideMaxedResearches", self.HideMaxedResearches);
        visit("UpgradesOwned", self.UpgradesOwned);
    }
};

} // namespace Corvanta::SaveData
