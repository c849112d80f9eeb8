/*
 * Keeps a building's counts in the live save data and its upgradable stats on the asset itself.
 * The save, load, reset and infinity handlers reach the record through one lookup by name, so they
 * act on whichever tree is live when the event fires. The subscriptions last from OnEnable to
 * OnDisable.
 */
#include "src/ChronicleArchivesNamespace/Quorvane/QvrScriptables/QvrBuildingData.h"

#include "src/ChronicleArchivesNamespace/Quorvane/QvrEvents.h"
#include "src/ChronicleArchivesNamespace/Quorvane/QvrStaticReferences.h"
#include "src/EventHandler.h"

namespace ChronicleArchivesNamespace::Quorvane::QvrScriptables
{

using ::Corvanta::EventHandler;
using ::Corvanta::SaveData::ChronicleMinigames::QuorvaneBuildingSaveData;
using UpgradeSystem::StatType;
using UpgradeSystem::UpgradableStat;

QuorvaneBuildingSaveData& QvrBuildingData::BuildingSaveData() const
{
    // The lookup inserts a missing entry, so this const method can still change the save data.
    // Don't hold the returned reference across an infinity, which replaces the contents of the
    // map.
    return QvrStaticReferences::AllBuildingsSaveData()[BuildingName];
}

void QvrBuildingData::SetupSoStats()
{
    UpgradableStats.clear();
    // Both stats are multipliers, for which 1 means no change.
    UpgradableStats.emplace(StatType::QvrCostMultiplier, UpgradableStat(1.0));
    UpgradableStats.emplace(StatType::QvrProduction, UpgradableStat(1.0));
}

void QvrBuildingData::CacheStats()
{
    for (auto& [type, stat] : UpgradableStats)
        stat.CacheStat();
}

void QvrBuildingData::ApplyBaseStats()
{
    UpgradableStats.try_emplace(StatType::QvrCostMultiplier, UpgradableStat(1.0));
    UpgradableStats.try_emplace(StatType::QvrProduction, UpgradableStat(1.0));
}

UpgradableStat* QvrBuildingData::Stat(StatType type)
{
    return UpgradeSystem::UpgradableStat::Find(UpgradableStats, type);
}

void QvrBuildingData::SaveBuildingData()
{
    // The record already lives in the tree; this only makes sure the store carries an entry for it.
    BuildingSaveData();
}

void QvrBuildingData::LoadBuildingData()
{
    BuildingSaveData();
}

void QvrBuildingData::ResetBuildingData()
{
    // Overwrites the record in place, so the entry stays in the map under its name.
    BuildingSaveData() = QuorvaneBuildingSaveData();
}

void QvrBuildingData::OnEnable()
{
    EventHandler::OnSaveData.Subscribe(this, &QvrBuildingData::SaveBuildingData);
    EventHandler::OnLoadData.Subscribe(this, &QvrBuildingData::LoadBuildingData);
    EventHandler::OnResetData.Subscribe(this, &QvrBuildingData::ResetBuildingData);
    // The map has already been replaced when an infinity raises this, so the handler creates the
    // entry anew. Units granted earlier than this would be lost.
    QvrEvents::Infinity.Subscribe(this, &QvrBuildingData::ResetBuildingData);
}

void QvrBuildingData::OnDisable()
{
    EventHandler::OnSaveData.Unsubscribe(this, &QvrBuildingData::SaveBuildingData);
    EventHandler::OnLoadData.Unsubscribe(this, &QvrBuildingData::LoadBuildingData);
    EventHandler::OnResetData.Unsubscribe(this, &QvrBuildingData::ResetBuildingData);
    QvrEvents::Infinity.Unsubscribe(this, &QvrBuildingData::ResetBuildingData);
}

} // namespace ChronicleArchivesNamespace::Quorvane::QvrScriptables
