#pragma once

#include <map>
#include <memory>
#include <string>

#include "src/SaveData/SaveData.h"

namespace Corvanta::SaveData
{

// The path by which game code reaches the live save tree's root fields and preferences. Every accessor works on
// the tree that is live at the moment of the call, so after a load, wipe or import it reaches the new tree at once.
// No setter tests or clamps its value.
class StaticReferences
{
public:
    // The live tree. A new-game tree stands in until the game root installs the one it loads, so the accessors
    // always reach a tree.
    static SaveData& LiveTree();
    // The game root hands over each tree it loads, imports or starts anew; it becomes the live tree whole. The
    // replaced tree is kept alive, so a component still holding one of its records until OnLoadData hands it the
    // new one reads stale data rather than freed memory.
    static SaveData& InstallTree(std::unique_ptr<SaveData> tree);

    static ::Corvanta::SaveData::FoundationOfProgressSaveData& FoundationOfProgressSaveDataData();
    static std::map<std::string, int>& UpgradeLevels();

    static SaveData::BuyMode PurchaseMode();
    static void SetPurchaseMode(SaveData::BuyMode value);
    static bool RoundedBulkBuy();
    static void SetRoundedBulkBuy(bool value);
    static SaveData::NumberTypes Notation();
    static void SetNotation(SaveData::NumberTypes value);
    static bool ExtraBuyOptions();
    static void SetExtraBuyOptions(bool value);
    static SaveData::Tab LayerTab();
    static void SetLayerTab(SaveData::Tab value);
    static float TimeScale();
    static void SetTimeScale(float value);
    static float CurrentTime();
    static void SetCurrentTime(float value);
    static double OfflineTime();
    static void SetOfflineTime(double value);
    static double OfflineTimeScaleMultiplier();
    static void SetOfflineTimeScaleMultiplier(double value);
    static bool OfflineTimeActive();
    static void SetOfflineTimeActive(bool value);
    static bool OfflineTimeAutoDisable();
    static void SetOfflineTimeAutoDisable(bool value);
    static bool UseScaledTimeForValues();
    static void SetUseScaledTimeForValues(bool value);
    static bool DevSpeed();
    static void SetDevSpeed(bool value);

    static SaveData::Preferences& SavedPreferences();
    static std::map<std::string, bool>& Foldouts();
    static SaveData::Statistics& Stats();
    static SaveData::TimeSpentInRealms& TimeSpentInRealms();
    static SaveData::TimeSpentInRealms& ScaledTimeSpentInRealms();
};

} // namespace Corvanta::SaveData
