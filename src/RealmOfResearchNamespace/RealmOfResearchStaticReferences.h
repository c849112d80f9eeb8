#pragma once

#include "src/SaveData/RealmOfResearchSaveData.h"

namespace RealmOfResearchNamespace
{

// Accessors into the live tree's Realm of Research record; every call reaches the tree that is live at that moment.
class RealmOfResearchStaticReferences
{
public:
    static ::Corvanta::SaveData::RorBuildings& RorBuildings();
    static ::Corvanta::SaveData::RorCurrencies& Currencies();
    static bool HideMaxedResearches();
    static void SetHideMaxedResearches(bool value);
    static bool ResearchBuildingFoldoutPreference();
    static void SetResearchBuildingFoldoutPreference(bool value);
    static int UpgradeDropdownIndex();
    static void SetUpgradeDropdownIndex(int value);
};

} // namespace RealmOfResearchNamespace
