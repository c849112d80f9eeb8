/*
 * Maps flat getters and setters onto a nested save record. The nesting decides what a reset
 * clears: buildings and currencies lie in ResurgenceResets, which lies in FopPrestige beside
 * Resurgence Energy and its multiplier, which in turn lies in FopAscendancy beside the Continuum
 * Shards. Replacing one level with a fresh record returns everything under it to defaults and
 * leaves what lies above. Reset counters, preferences and automation settings sit on the realm
 * root, outside both reset records.
 */
#include "src/FoundationOfProgressNameSpace/FoundationOfProductionStaticReferences.h"

#include "src/StaticReferences.h"

namespace FoundationOfProgressNameSpace
{

using namespace ::Corvanta::SaveData;

namespace
{

FoundationOfProgressSaveData& Realm()
{
    return StaticReferences::FoundationOfProgressSaveDataData();
}

// The level an Ascendancy replaces as a whole; anything reached through here is lost with it.
FopPrestige& Prestige()
{
    return Realm().Ascendancy.Prestige;
}

} // namespace

FopBuildings& FoundationOfProductionStaticReferences::FopBuildings()
{
    return Prestige().ResurgenceResets.FopBuildings;
}

// Hangs from the realm root, so neither a Resurgence nor an Ascendancy clears it.
FopStats& FoundationOfProductionStaticReferences::Stats()
{
    return Realm().Stats;
}

FopCurrencies& FoundationOfProductionStaticReferences::FopCurrencies()
{
    return Prestige().ResurgenceResets.Currencies;
}

// Handed out for writing: PrestigeManager sets the unlock flags and replaces the Prestige record
// through this reference.
FopAscendancy& FoundationOfProductionStaticReferences::Ascendancy()
{
    return Realm().Ascendancy;
}

ResurgenceResets& FoundationOfProductionStaticReferences::ResurgenceResetData()
{
    return Prestige().ResurgenceResets;
}

// Assigns the whole record in place, so references taken earlier from FopBuildings() or
// FopCurrencies() stay valid and show the new values.
void FoundationOfProductionStaticReferences::SetResurgenceResetData(const ResurgenceResets& value)
{
    Prestige().ResurgenceResets = value;
}

bool FoundationOfProductionStaticReferences::Prestiged()
{
    return Realm().Prestiged;
}

void FoundationOfProductionStaticReferences::SetPrestiged(bool value)
{
    Realm().Prestiged = value;
}

std::int64_t FoundationOfProductionStaticReferences::TimesPrestiged()
{
    return Realm().TimesPrestiged;
}

void FoundationOfProductionStaticReferences::SetTimesPrestiged(std::int64_t value)
{
    Realm().TimesPrestiged = value;
}

bool FoundationOfProductionStaticReferences::Ascended()
{
    return Realm().Ascended;
}

void FoundationOfProductionStaticReferences::SetAscended(bool value)
{
    Realm().Ascended = value;
}

std::int64_t FoundationOfProductionStaticReferences::TimesAscended()
{
    return Realm().TimesAscended;
}

void FoundationOfProductionStaticReferences::SetTimesAscended(std::int64_t value)
{
    Realm().TimesAscended = value;
}

std::int64_t FoundationOfProductionStaticReferences::TotalResets()
{
    return Realm().TotalResets();
}

bool FoundationOfProductionStaticReferences::AdditionalBuildings()
{
    return Realm().Ascendancy.AdditionalBuildings;
}

void FoundationOfProductionStaticReferences::SetAdditionalBuildings(bool value)
{
    Realm().Ascendancy.AdditionalBuildings = value;
}

double FoundationOfProductionStaticReferences::ResurgenceEnergy()
{
    return Prestige().ResurgenceEnergy;
}

void FoundationOfProductionStaticReferences::SetResurgenceEnergy(double value)
{
    Prestige().ResurgenceEnergy = value;
}

double FoundationOfProductionStaticReferences::ContinuumShards()
{
    return Realm().Ascendancy.ContinuumShards;
}

void FoundationOfProductionStaticReferences::SetContinuumShards(double value)
{
    Realm().Ascendancy.ContinuumShards = value;
}

// Read from the building record, so it drops back as soon as ResurgenceResets is replaced; a gain
// counted from it has to be taken before that.
double FoundationOfProductionStaticReferences::StarCradles()
{
    return FopBuildings().StarCradle.NumberOwned();
}

// A stored result, not a live formula: after Resurgence Energy changes, it stays as it was until
// PrestigeManager::CalculateModifiers writes it again.
double FoundationOfProductionStaticReferences::ResurgenceProductionMultiplier()
{
    return Prestige().ProductionMultiplier;
}

void FoundationOfProductionStaticReferences::SetResurgenceProductionMultiplier(double value)
{
    Prestige().ProductionMultiplier = value;
}

// Kept in the field ProductionExponent. It is derived from the Continuum Shards and, like them,
// outlives the replacement of the Prestige record.
double FoundationOfProductionStaticReferences::ContinuumProductionBuff()
{
    return Realm().Ascendancy.ProductionExponent;
}

void FoundationOfProductionStaticReferences::SetContinuumProductionBuff(double value)
{
    Realm().Ascendancy.ProductionExponent = value;
}

double FoundationOfProductionStaticReferences::ContinuumRealmOfResearchMultiplier()
{
    return Realm().Ascendancy.RealmOfResearchMultiplier;
}

void FoundationOfProductionStaticReferences::SetContinuumRealmOfResearchMultiplier(double value)
{
    Realm().Ascendancy.RealmOfResearchMultiplier = value;
}

bool FoundationOfProductionStaticReferences::BuildingFoldoutPreference()
{
    return Realm().BuildingFoldoutPreference;
}

void FoundationOfProductionStaticReferences::SetBuildingFoldoutPreference(bool value)
{
    Realm().BuildingFoldoutPreference = value;
}

bool FoundationOfProductionStaticReferences::HideAutomatedBuildings()
{
    return Realm().HideAutomatedBuildings;
}

void FoundationOfProductionStaticReferences::SetHideAutomatedBuildings(bool value)
{
    Realm().HideAutomatedBuildings = value;
}

// Compared with the Resurgence gain in each PrestigeManager update, where a gain equal to it is
// enough.
float FoundationOfProductionStaticReferences::AutoPrestigeSavedValue()
{
    return Realm().AutoPrestigeSavedValue;
}

void FoundationOfProductionStaticReferences::SetAutoPrestigeSavedValue(float value)
{
    Realm().AutoPrestigeSavedValue = value;
}

bool FoundationOfProductionStaticReferences::AutoPrestigeEnabled()
{
    return Realm().AutoPrestigeEnabled;
}

void FoundationOfProductionStaticReferences::SetAutoPrestigeEnabled(bool value)
{
    Realm().AutoPrestigeEnabled = value;
}

bool FoundationOfProductionStaticReferences::AutoBuyEnabled()
{
    return Realm().AutoBuyEnabled;
}

void FoundationOfProductionStaticReferences::SetAutoBuyEnabled(bool value)
{
    Realm().AutoBuyEnabled = value;
}

} // namespace FoundationOfProgressNameSpace
