/*
 * Fixes the default state of a new save tree and the rules for values computed from its fields.
 * One test compares the stored form of a new tree with NewGameTreeJson, so a changed default, a
 * renamed member or an added one fails there, and the table has to be updated along with any such
 * change. The others read typed members directly: starting amounts, sums such as NumberOwned and
 * Total, and the clamping done by SetEntropyFragments. Each test builds its own records, so none
 * depends on another.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "src/SaveData/SaveData.h"
#include "src/SaveData/SaveDataSerializer.h"

using Corvanta::SaveData::FopAscendancy;
using Corvanta::SaveData::FopBuilding;
using Corvanta::SaveData::FoundationOfProgressSaveData;
using Corvanta::SaveData::RorBuilding;
using Corvanta::SaveData::RorCurrencies;
using Corvanta::SaveData::SaveData;
using Corvanta::SaveData::SaveDataSerializer;

namespace
{

// Written by hand from the record tables: every stored member of a new game with its default, and nothing else.
constexpr const char* NewGameTreeJson = R"json(
{
  "PlayTime": 0, "DateStarted": "", "DateQuitString": "", "OfflineTime": 0,
  "OfflineTimeScaleMultiplier": 2, "OfflineTimeCap": 3600, "TimeScale": 0, "CurrentTime": 0,
  "SavedPreferences": {
    "LayerTab": 0, "ExtraBuyOptions": true, "Notation": 0, "BuyMode": 4, "RoundedBulkBuy": true,
    "OfflineTimeActive": false, "OfflineTimeAutoDisable": false, "UseScaledTimeForValues": false,
    "ShortLongCurrencyDisplay": false, "TransparentUi": false, "InvertMenu": false, "Tutorial": false,
    "Music": true, "StatsFoldout": false, "SettingsFoldout": false, "Foldouts": {}
  },
  "DevOptions": { "DevSpeed": false },
  "FoundationOfProgressSaveDataData": {
    "Ascendancy": {
      "Prestige": {
        "ResurgenceResets": {
          "Currencies": { "StellarParticles": 0, "NebulaDust": 0, "ForgeEssence": 0, "NovaCores": 0,
                          "QuantumSeeds": 0, "TranscendentFilaments": 0, "EterniumSparks": 0, "TemporalShards": 0 },
          "FopBuildings": {
            "StarCradle":       { "NumberCreated": 1, "NumberPurchased": 0, "Produced": 0, "Created": 0 },
            "NebulaGenerator":  { "NumberCreated": 0, "NumberPurchased": 0, "Produced": 0, "Created": 0 },
            "CelestialFoundry": { "NumberCreated": 0, "NumberPurchased": 0, "Produced": 0, "Created": 0 },
            "NovaSpire":        { "NumberCreated": 0, "NumberPurchased": 0, "Produced": 0, "Created": 0 },
            "GalacticNexus":    { "NumberCreated": 0, "NumberPurchased": 0, "Produced": 0, "Created": 0 },
            "SingularityLoom":  { "NumberCreated": 0, "NumberPurchased": 0, "Produced": 0, "Created": 0 },
            "EternityBeacon":   { "NumberCreated": 0, "NumberPurchased": 0, "Produced": 0, "Created": 0 },
            "InfinityCrucible": { "NumberCreated": 0, "NumberPurchased": 0, "Produced": 0, "Created": 0 }
          }
        },
        "ResurgenceEnergy": 0, "ProductionMultiplier": 0
      },
      "ContinuumShards": 0, "ProductionExponent": 0, "RealmOfResearchMultiplier": 0,
      "AutobuyNebulaGenerator": false, "AutobuyCelestialFoundry": false, "AutobuyNovaSpire": false,
      "AutobuyGalacticNexus": false, "AutobuySingularityLoom": false, "AutobuyEternityBeacon": false,
      "AutobuyInfinityCrucible": false, "AdditionalBuildings": false
    },
    "Stats": {
      "StarCradleStats":       { "TotalPurchased": 0, "TotalProduction": 0, "TotalCreated": 0 },
      "NebulaGeneratorStats":  { "TotalPurchased": 0, "TotalProduction": 0, "TotalCreated": 0 },
      "CelestialFoundryStats": { "TotalPurchased": 0, "TotalProduction": 0, "TotalCreated": 0 },
      "NovaSpireStats":        { "TotalPurchased": 0, "TotalProduction": 0, "TotalCreated": 0 },
      "GalacticNexusStats":    { "TotalPurchased": 0, "TotalProduction": 0, "TotalCreated": 0 },
      "SingularityLoomStats":  { "TotalPurchased": 0, "TotalProduction": 0, "TotalCreated": 0 },
      "EternityBeaconStats":   { "TotalPurchased": 0, "TotalProduction": 0, "TotalCreated": 0 },
      "InfinityCrucibleStats": { "TotalPurchased": 0, "TotalProduction": 0, "TotalCreated": 0 }
    },
    "Prestiged": false, "TimesPrestiged": 0, "Ascended": false, "TimesAscended": 0,
    "BuildingFoldoutPreference": true, "HideAutomatedBuildings": false, "AutoPrestigeSavedValue": 400,
    "AutoPrestigeEnabled": false, "AutoBuyEnabled": true
  },
  "RealmOfResearchSaveDataData": {
    "Currencies": { "EntropyFragments": 0 },
    "AllRorBuildings": {
      "VoidScribe":       { "NumberCreated": 1, "NumberPurchased": 0 },
      "FractureLoom":     { "NumberCreated": 0, "NumberPurchased": 0 },
      "DarkArchitect":    { "NumberCreated": 0, "NumberPurchased": 0 },
      "CollapseEngine":   { "NumberCreated": 0, "NumberPurchased": 0 },
      "SingularityVault": { "NumberCreated": 0, "NumberPurchased": 0 }
    },
    "Stats": {
      "VoidScribe":       { "TotalPurchased": 0, "TotalCreated": 0 },
      "FractureLoom":     { "TotalPurchased": 0, "TotalCreated": 0 },
      "DarkArchitect":    { "TotalPurchased": 0, "TotalCreated": 0 },
      "CollapseEngine":   { "TotalPurchased": 0, "TotalCreated": 0 },
      "SingularityVault": { "TotalPurchased": 0, "TotalCreated": 0 }
    },
    "ResearchBuildingFoldoutPreference": true, "UpgradeDropdownIndex": 0, "HideMaxedResearches": true,
    "UpgradesOwned": {}
  },
  "EnginesOfExpansionSaveDataData": {
    "ResetOnPrestige": {
      "TimeCoreLevel": 0, "TimeCoreProgress": 0, "ChronotonDrillLevel": 0, "Chronotons": 0,
      "ChronotonDrillProgress": 0, "EnergyAmplifierUnlocked": false, "EnergyAmplifierBuffActive": false,
      "EnergyAmplifierBuffRemainingTime": 0, "EnergyAmplifierCharge": 0, "TemnporalAcceleratorUnlocked": false,
      "TemporalAcceleratorCharge": 0, "ResonanceChamberUnlocked": false, "ResonanceChamberBuffActive": false,
      "ResonanceBuffRemainingTime": 0, "ResonanceCharge": 0, "ResonanceMultiplier": 0
    },
    "EnergyAmplifierAutoActivate": false, "AutoButtonCycleState": 0, "TemporalAcceleratorTarget": false,
    "PerfectResonanceScore": false
  },
  "CollapseOfTimeSaveDataData": {
    "CotUpgrades": {}, "TemporalWorkers": 0, "WorkerDistribution": 0.9, "UpgradeVsGrow": true,
    "EntropyTier": 0, "CurrentEntropyProgress": 0
  },
  "ChronicleArchivesSaveDataData": {
    "Chronicles": 0, "CardSaveData": {},
    "Quorvane": {
      "CurrentRuntime": 0,
      "QuorvaneData": { "Buildings": {}, "Cash": 0, "Science": 0, "Bots": 0, "PanelsDecayed": 0,
                        "TinkerProgress": 0, "TinkerActive": false },
      "InfinityPoints": 0, "BotDistribution": 0.5, "WorkerFoldout": true, "ScienceFoldout": false
    },
    "QvrCompletionCount": 0, "QvrFastestCompletionTime": 3.4028235e38, "QvrGeneratorProgress": 0
  },
  "TemporalRiftSaveData": {
    "SavedEssenceConverters": {}, "TemporalRiftUpgrades": {}, "EternumEssence": 0, "RecalibrationTime": 0,
    "CurrentRecalibrationTimeTotal": 0, "Recalibrating": false, "MatrixFragmentsStabilizing": 0,
    "StabilizedMatrixFragments": 0
  },
  "Unlocks": {},
  "UpgradeLevels": {},
  "Stats": {
    "TimeSpentInRealms": { "EventHorizon": 0, "FoundationOfProduction": 0, "RealmOfResearch": 0,
                           "EnginesOfExpansion": 0, "CollapseOfTime": 0, "ChronicleArchives": 0,
                           "TemporalRifts": 0, "VoidLull": 0 },
    "ScaledTimeSpentInRealms": { "EventHorizon": 0, "FoundationOfProduction": 0, "RealmOfResearch": 0,
                                 "EnginesOfExpansion": 0, "CollapseOfTime": 0, "ChronicleArchives": 0,
                                 "TemporalRifts": 0, "VoidLull": 0 }
  }
}
)json";

} // namespace

// The comparison works in both directions: a member missing from the stored form and one that the
// table lacks both fail it, which also keeps computed values such as NumberOwned out. Member order
// plays no part, and nlohmann compares whole and fractional numbers by value, so 0 in the table
// matches a stored 0.0.
TEST(SaveDataTests, NewTreeStoresEveryMemberWithItsDefaultAndNoComputedValue)
{
    // QvrFastestCompletionTime has to be stored as 3.4028235e38, the short decimal form of the
    // largest float. Simply widening that float would give about 3.40282346639e38, a different
    // double that would not compare equal.
    EXPECT_EQ(SaveDataSerializer::ToJson(SaveData()), nlohmann::json::parse(NewGameTreeJson));
}

TEST(SaveDataTests, NewTreeStartsTheGame)
{
    const SaveData tree;
    const auto& foundation = tree.FoundationOfProgressSaveDataData.Ascendancy.Prestige.ResurgenceResets;
    // The one starting building comes from NumberCreated, which defaults to 1 here while
    // NumberPurchased is 0, so NumberOwned gives 1 + 0. NebulaGenerator has both at 0, and
    // VoidScribe below follows StarCradle.
    EXPECT_EQ(foundation.FopBuildings.StarCradle.NumberOwned(), 1.0);
    EXPECT_EQ(foundation.FopBuildings.NebulaGenerator.NumberOwned(), 0.0);
    EXPECT_EQ(tree.RealmOfResearchSaveDataData.AllRorBuildings.VoidScribe.NumberOwned(), 1.0);
    EXPECT_EQ(tree.RealmOfResearchSaveDataData.Currencies.EntropyFragments(), 0.0);
    // Starts at the largest float instead of 0, so a smaller time compares as faster; no positive
    // time could be below 0.
    EXPECT_EQ(tree.ChronicleArchivesSaveDataData.QvrFastestCompletionTime, std::numeric_limits<float>::max());
    // BuyMax is 4 in the table, so an enumeration left at zero would fail here, whereas Standard
    // and Zero are both 0.
    EXPECT_EQ(tree.SavedPreferences.BuyMode, SaveData::BuyMode::BuyMax);
    EXPECT_EQ(tree.SavedPreferences.Notation, SaveData::NumberTypes::Standard);
    EXPECT_EQ(tree.SavedPreferences.LayerTab, SaveData::Tab::Zero);
    EXPECT_TRUE(tree.DateStarted.empty());
    EXPECT_TRUE(tree.Unlocks.empty());
    EXPECT_TRUE(tree.UpgradeLevels.empty());
    EXPECT_TRUE(tree.TemporalRiftSaveData.SavedEssenceConverters.empty());
}

// Fields are set after construction and the result is asked for afterwards, so a value worked out
// once when the record was built would fail. The amounts are exact in binary, which is why
// EXPECT_EQ can compare the sums without a tolerance.
TEST(SaveDataTests, ComputedValuesFollowTheirFields)
{
    FoundationOfProgressSaveData foundation;
    foundation.TimesPrestiged = 3;
    foundation.TimesAscended = 2;
    EXPECT_EQ(foundation.TotalResets(), 5);

    FopBuilding building;
    // 2.5 created plus 10 purchased gives 12.5; a sum cut to whole numbers would give 12.
    building.NumberCreated = 2.5;
    building.NumberPurchased = 10.0;
    EXPECT_EQ(building.NumberOwned(), 12.5);

    // The same sum on a record that stores no Produced or Created amounts, as the table shows.
    RorBuilding researcher;
    researcher.NumberCreated = 2.5;
    researcher.NumberPurchased = 10.0;
    EXPECT_EQ(researcher.NumberOwned(), 12.5);

    SaveData::TimeSpentInRealms time;
    // Sets the first and the last two realms of the table. The other five stay at 0, so the sum is
    // 1 + 2.5 + 0.5 = 4, and leaving out one of the three would change it.
    time.EventHorizon = 1.0f;
    time.VoidLull = 2.5f;
    time.TemporalRifts = 0.5f;
    EXPECT_EQ(time.Total(), 4.0f);

    FopAscendancy ascendancy;
    // Turns on the seven autobuy flags but not AdditionalBuildings. AllOwned must stay false until
    // that eighth flag is set too, so owning the autobuyers alone is not enough.
    ascendancy.AutobuyNebulaGenerator = ascendancy.AutobuyCelestialFoundry = ascendancy.AutobuyNovaSpire = true;
    ascendancy.AutobuyGalacticNexus = ascendancy.AutobuySingularityLoom = ascendancy.AutobuyEternityBeacon = true;
    ascendancy.AutobuyInfinityCrucible = true;
    EXPECT_FALSE(ascendancy.AllOwned());
    ascendancy.AdditionalBuildings = true;
    EXPECT_TRUE(ascendancy.AllOwned());
}

// The setter pulls a value outside the range from 0 to the largest double to the nearer end: -5
// and negative infinity become 0, infinity becomes the largest double. NaN has no nearer end and
// goes to the largest.
TEST(SaveDataTests, EntropyFragmentsNeverHoldNegativeInfiniteOrNotANumber)
{
    constexpr double largest = std::numeric_limits<double>::max();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    // The second row holds values that must pass unchanged, both ends of the range among them. NaN
    // compares false with everything, so a setter that tested just for "below 0" and "above the
    // largest" would let it through.
    const struct
    {
        double given;
        double stored;
    } cases[] = {
        {-5.0, 0.0}, {infinity, largest}, {std::nan(""), largest}, {-infinity, 0.0},
        {0.0, 0.0},  {12.5, 12.5},        {largest, largest},
    };
    for (const auto& c : cases)
    {
        // A new record for each case keeps the amount set by the case before from being mistaken
        // for this one's result.
        RorCurrencies currencies;
        currencies.SetEntropyFragments(c.given);
        // Exact equality fits because an accepted value is stored as given and the limits are
        // exact doubles. The given value is printed because the cases have no names.
        EXPECT_EQ(currencies.EntropyFragments(), c.stored) << "given " << c.given;
    }
}
