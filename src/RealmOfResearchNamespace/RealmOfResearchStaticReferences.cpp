/*
 * Forwards each accessor to the research record of the live save tree through the file-local
 * Record. The building and currency accessors return references for callers to change in place,
 * while the preferences are copied in and out. Setters only store the value and raise no event.
 */
#include "src/RealmOfResearchNamespace/RealmOfResearchStaticReferences.h"

#include "src/StaticReferences.h"

namespace RealmOfResearchNamespace
{

namespace
{
::Corvanta::SaveData::RealmOfResearchSaveData& Record()
{
    // Looked up on each call, so callers should ask again instead of keeping a reference from an
    // earlier tree.
    return ::Corvanta::SaveData::StaticReferences::LiveTree().RealmOfResearchSaveDataData;
}
} // namespace

::Corvanta::SaveData::RorBuildings& RealmOfResearchStaticReferences::RorBuildings()
{
    return Record().AllRorBuildings;
}
::Corvanta::SaveData::RorCurrencies& RealmOfResearchStaticReferences::Currencies()
{
    return Record().Currencies;
}
bool RealmOfResearchStaticReferences::HideMaxedResearches()
{
    return Record().HideMaxedResearches;
}
void RealmOfResearchStaticReferences::SetHideMaxedResearches(bool value)
{
    Record().HideMaxedResearches = value;
}
bool RealmOfResearchStaticReferences::ResearchBuildingFoldoutPreference()
{
    return Record().ResearchBuildingFoldoutPreference;
}
void RealmOfResearchStaticReferences::SetResearchBuildingFoldoutPreference(bool value)
{
    Record().ResearchBuildingFoldoutPreference = value;
}
int RealmOfResearchStaticReferences::UpgradeDropdownIndex()
{
    return Record().UpgradeDropdownIndex;
}
void RealmOfResearchStaticReferences::SetUpgradeDropdownIndex(int value)
{
    Record().UpgradeDropdownIndex = value;
}

} // namespace RealmOfResearchNamespace
