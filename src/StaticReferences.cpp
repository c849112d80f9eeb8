/*
 * Keeps the one live save tree for the process and forwards each accessor to a field of it. Every
 * call goes through LiveTree, so nothing here holds on to a tree between calls. InstallTree swaps
 * the live tree and moves the former one to a list that is never emptied, which keeps references
 * handed out earlier valid in memory. Such references still point into the old tree, though, and
 * what is written through them no longer reaches the live one.
 */
#include "src/StaticReferences.h"

#include <vector>

namespace Corvanta::SaveData
{

namespace
{

struct Trees
{
    // Never null between calls: it starts as a new-game tree, and InstallTree puts a new-game tree
    // in place of a null one. LiveTree relies on this when it dereferences without a test.
    std::unique_ptr<SaveData> live = std::make_unique<SaveData>();
    // Trees are replaced only at a load, a wipe or an import, so keeping the old ones costs little.
    std::vector<std::unique_ptr<SaveData>> retired;
};

// A local static is built on the first call, so the accessors work even from another file's static
// initialisers, whatever order those run in.
Trees& TheTrees()
{
    static Trees trees;
    return trees;
}

SaveData::Preferences& LivePreferences()
{
    return StaticReferences::LiveTree().SavedPreferences;
}

} // namespace

SaveData& StaticReferences::LiveTree()
{
    return *TheTrees().live;
}

SaveData& StaticReferences::InstallTree(std::unique_ptr<SaveData> tree)
{
    Trees& trees = TheTrees();
    // A null tree means a new game, so passing nullptr resets the state to the defaults.
    if (!tree)
    {
        tree = std::make_unique<SaveData>();
    }
    if (tree != trees.live)
    {
        // The old tree has to move out before the new one moves in. Assigning straight over live
        // would delete it while components may still refer to its records.
        trees.retired.push_back(std::move(trees.live));
        trees.live = std::move(tree);
    }
    return *trees.live;
}

FoundationOfProgressSaveData& StaticReferences::FoundationOfProgressSaveDataData()
{
    return LiveTree().FoundationOfProgressSaveDataData;
}

// Hands out the map itself, so changes to it are changes to the saved state. Fetch it again after
// InstallTree rather than keeping the reference.
std::map<std::string, int>& StaticReferences::UpgradeLevels()
{
    return LiveTree().UpgradeLevels;
}

// The field and its stored name are BuyMode; only the accessors say PurchaseMode.
SaveData::BuyMode StaticReferences::PurchaseMode()
{
    return LivePreferences().BuyMode;
}

void StaticReferences::SetPurchaseMode(SaveData::BuyMode value)
{
    LivePreferences().BuyMode = value;
}

bool StaticReferences::RoundedBulkBuy()
{
    return LivePreferences().RoundedBulkBuy;
}

void StaticReferences::SetRoundedBulkBuy(bool value)
{
    LivePreferences().RoundedBulkBuy = value;
}

SaveData::NumberTypes StaticReferences::Notation()
{
    return LivePreferences().Notation;
}

void StaticReferences::SetNotation(SaveData::NumberTypes value)
{
    LivePreferences().Notation = value;
}

bool StaticReferences::ExtraBuyOptions()
{
    return LivePreferences().ExtraBuyOptions;
}

void StaticReferences::SetExtraBuyOptions(bool value)
{
    LivePreferences().ExtraBuyOptions = value;
}

SaveData::Tab StaticReferences::LayerTab()
{
    return LivePreferences().LayerTab;
}

void StaticReferences::SetLayerTab(SaveData::Tab value)
{
    LivePreferences().LayerTab = value;
}

float StaticReferences::TimeScale()
{
    return LiveTree().TimeScale;
}

void StaticReferences::SetTimeScale(float value)
{
    LiveTree().TimeScale = value;
}

float StaticReferences::CurrentTime()
{
    return LiveTree().CurrentTime;
}

void StaticReferences::SetCurrentTime(float value)
{
    LiveTree().CurrentTime = value;
}

double StaticReferences::OfflineTime()
{
    return LiveTree().OfflineTime;
}

void StaticReferences::SetOfflineTime(double value)
{
    LiveTree().OfflineTime = value;
}

double StaticReferences::OfflineTimeScaleMultiplier()
{
    return LiveTree().OfflineTimeScaleMultiplier;
}

void StaticReferences::SetOfflineTimeScaleMultiplier(double value)
{
    LiveTree().OfflineTimeScaleMultiplier = value;
}

bool StaticReferences::OfflineTimeActive()
{
    return LivePreferences().OfflineTimeActive;
}

void StaticReferences::SetOfflineTimeActive(bool value)
{
    LivePreferences().OfflineTimeActive = value;
}

bool StaticReferences::OfflineTimeAutoDisable()
{
    return LivePreferences().OfflineTimeAutoDisable;
}

void StaticReferences::SetOfflineTimeAutoDisable(bool value)
{
    LivePreferences().OfflineTimeAutoDisable = value;
}

bool StaticReferences::UseScaledTimeForValues()
{
    return LivePreferences().UseScaledTimeForValues;
}

void StaticReferences::SetUseScaledTimeForValues(bool value)
{
    LivePreferences().UseScaledTimeForValues = value;
}

bool StaticReferences::DevSpeed()
{
    return LiveTree().DevOptions.DevSpeed;
}

void StaticReferences::SetDevSpeed(bool value)
{
    LiveTree().DevOptions.DevSpeed = value;
}

SaveData::Preferences& StaticReferences::SavedPreferences()
{
    return LivePreferences();
}

std::map<std::string, bool>& StaticReferences::Foldouts()
{
    return LivePreferences().Foldouts;
}

SaveData::Statistics& StaticReferences::Stats()
{
    return LiveTree().Stats;
}

// The same object as Stats().TimeSpentInRealms, so a change made through either is seen through
// both.
SaveData::TimeSpentInRealms& StaticReferences::TimeSpentInRealms()
{
    return LiveTree().Stats.TimeSpentInRealms;
}

SaveData::TimeSpentInRealms& StaticReferences::ScaledTimeSpentInRealms()
{
    return LiveTree().Stats.ScaledTimeSpentInRealms;
}

} // namespace Corvanta::SaveData
