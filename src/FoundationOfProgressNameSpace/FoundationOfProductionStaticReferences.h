#pragma once

#include <cstdint>

#include "src/SaveData/FoundationOfProgressSaveData.h"

namespace FoundationOfProgressNameSpace
{

// The path by which code reaches the Foundation's save record. Every accessor walks from the live tree on each call,
// so after a reset, load, import or wipe it reaches the records current at that moment. No setter clamps or tests.
class FoundationOfProductionStaticReferences
{
public:
    static ::Corvanta::SaveData::FopBuildings& FopBuildings();
    static ::Corvanta::SaveData::FopStats& Stats();
    static ::Corvanta::SaveData::FopCurrencies& FopCurrencies();
    static ::Corvanta::SaveData::FopAscendancy& Ascendancy();

    static ::Corvanta::SaveData::ResurgenceResets& ResurgenceResetData();
    static void SetResurgenceResetData(const ::Corvanta::SaveData::ResurgenceResets& value);

    static bool Prestiged();
    static void SetPrestiged(bool value);
    static std::int64_t TimesPrestiged();
    static void SetTimesPrestiged(std::int64_t value);
    static bool Ascended();
    static void SetAscended(bool value);
    static std::int64_t TimesAscended();
    static void SetTimesAscended(std::int64_t value);
    static std::int64_t TotalResets();

    static bool AdditionalBuildings();
    static void SetAdditionalBuildings(bool value);
    static double ResurgenceEnergy();
    static void SetResurgenceEnergy(double value);
    static double ContinuumShards();
    static void SetContinuumShards(double value);
    static double StarCradles();

    static double ResurgenceProductionMultiplier();
    static void SetResurgenceProductionMultiplier(double value);
    static double ContinuumProductionBuff();
    static void SetContinuumProductionBuff(double value);
    static double ContinuumRealmOfResearchMultiplier();
    static void SetContinuumRealmOfResearchMultiplier(double value);

    static bool BuildingFoldoutPreference();
    static void SetBuildingFoldoutPreference(bool value);
    static bool HideAutomatedBuildings();
    static void SetHideAutomatedBuildings(bool value);
    static float AutoPrestigeSavedValue();
    static void SetAutoPrestigeSavedValue(float value);
    static bool AutoPrestigeEnabled();
    static void SetAutoPrestigeEnabled(bool value);
    static bool AutoBuyEnabled();
    static void SetAutoBuyEnabled(bool value);
};

} // namespace FoundationOfProgressNameSpace
