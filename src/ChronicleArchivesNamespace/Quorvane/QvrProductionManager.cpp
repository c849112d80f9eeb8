/*
 * Advances the minigame frame by frame and ends its runs. Update gives bots, tinker and buildings
 * the same span of scaled time, then tests the bot total, and only then raises the redraw, so the
 * rows show the state after a reset. Reaching the threshold replaces the per-infinity data or, on
 * completion, the whole run record; the Infinity event, the upgrade reset and the free buildings
 * follow in that order.
 */
#include "src/ChronicleArchivesNamespace/Quorvane/QvrProductionManager.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "src/ChronicleArchivesNamespace/ChronicleArchiveStaticReferences.h"
#include "src/ChronicleArchivesNamespace/Quorvane/QvrBotManager.h"
#include "src/ChronicleArchivesNamespace/Quorvane/QvrBuildingController.h"
#include "src/ChronicleArchivesNamespace/Quorvane/QvrEvents.h"
#include "src/ChronicleArchivesNamespace/Quorvane/QvrStaticReferences.h"
#include "src/ChronicleArchivesNamespace/Quorvane/Tinker.h"
#include "src/LayerSwitcher.h"
#include "src/StaticReferences.h"
#include "src/UpgradeSystem/UpgradeReferences.h"
#include "src/UpgradeSystem/UpgradeSo.h"

namespace ChronicleArchivesNamespace::Quorvane
{

using ::Corvanta::SaveData::SaveData;
using ::Corvanta::SaveData::StaticReferences;
using ::Corvanta::SaveData::ChronicleMinigames::QuorvaneData;
using ::Corvanta::SaveData::ChronicleMinigames::QuorvaneSaveData;
using UpgradeSystem::StatType;
using UpgradeSystem::UpgradableStat;
using Refs = QvrStaticReferences;
using ArchiveRefs = ChronicleArchiveStaticReferences;

namespace
{

// Each building's free units after an infinity: its starting stat, and from its threshold of infinity points on one
// more per point.
struct StartingBuildings
{
    // A pointer to member lets one constant table serve whichever manager instance walks it.
    Engine::Ref<QvrBuildingController> QvrProductionManager::*building;
    StatType startingStat;
    int threshold;
};

// The row order is also the order in which Update lets the buildings produce, so moving a row
// affects more than the free units.
constexpr StartingBuildings FreeBuildings[] = {
    {&QvrProductionManager::AssemblyLine, StatType::StartingQvrAssemblyLines, 5},
    {&QvrProductionManager::AiManager, StatType::StartingQvrAiManagers, 10},
    {&QvrProductionManager::Server, StatType::StartingQvrServers, 15},
    {&QvrProductionManager::DataCenter, StatType::StartingQvrDataCenters, 20},
    {&QvrProductionManager::Planet, StatType::StartingQvrPlanets, 25},
};

} // namespace

double QvrProductionManager::StatValue(StatType statType)
{
    // A stat that content leaves out counts as 0: no automatic research and no free units from it.
    UpgradableStat* stat = GetStat(statType);
    return stat ? stat->CachedValue() : 0.0;
}

void QvrProductionManager::Update()
{
    if (StaticReferences::LayerTab() != SaveData::Tab::ChronicleArchives)
        return;
    // The panel's own flag: the minigame runs while it is open, whatever its parents show.
    Engine::GameObject* panel = QvrTab.Get();
    if (!panel || !panel->ActiveSelf())
        return;
    const float timeScale = StaticReferences::TimeScale();
    if (timeScale == 0.0f)
        return;

    // The sign of the scale is dropped, so time runs forwards at a negative one too: a scale of -2
    // over a 0.02 second frame gives 0.04.
    const float elapsed = std::abs(timeScale) * Engine::Time::DeltaTime();
    if (QvrBotManager* bots = BotManager.Get())
        bots->ProduceCashAndScience(elapsed);
    if (::ChronicleArchivesNamespace::Quorvane::Tinker* tinker = Tinker.Get())
        tinker->Progress(elapsed);
    // Bottom first: units created in this step produce from the next one.
    for (const StartingBuildings& entry : FreeBuildings)
        if (QvrBuildingController* building = (this->*entry.building).Get())
            building->Produce(elapsed);
    Refs::SetCurrentRuntime(Refs::CurrentRuntime() + elapsed);

    // Tested once per frame, so a frame brings at most one infinity, and bots beyond the threshold
    // are not carried over.
    if (Refs::Bots() >= Refs::RequiredBotsForInfinity())
        ReachInfinity();

    QvrEvents::OnUpdateUI();
    if (StatValue(StatType::QvrAutoResearch) > 0.0)
        for (const auto& card : autoPurchasedUpgrades)
            if (UpgradeSystem::UpgradeReferences* references = card.Get())
                references->AutoPurchaseUpgrade();
}

void QvrProductionManager::ReachInfinity()
{
    // A run that starts at 0 points gains one at each of its first 27 thresholds; the 28th finds
    // 27 points and completes it.
    if (Refs::InfinityPoints() < InfinitiesPerCompletion)
    {
        // Only the inner data is replaced. Points, runtime, bot distribution and foldout states
        // sit beside it in the run record and survive.
        Refs::SetOnInfinityDataToReset(QuorvaneData());
        Refs::SetInfinityPoints(Refs::InfinityPoints() + 1);
    }
    else
    {
        ArchiveRefs::SetQvrCompletionCount(ArchiveRefs::QvrCompletionCount() + 1);
        // Must be read before the run record is replaced below, which discards it.
        const float runtime = Refs::CurrentRuntime();
        if (runtime < ArchiveRefs::QvrFastestCompletionTime())
            ArchiveRefs::SetQvrFastestCompletionTime(runtime);
        ArchiveRefs::SetQuorvaneSaveData(QuorvaneSaveData());
        if (::Corvanta::LayerSwitcher* switcher = layerSwitcher.Get())
            switcher->SetTab(SaveData::Tab::ChronicleArchives, true);
    }
    // Comes after the new data is in place, so that listeners read the fresh state, and before the
    // free units are granted, because the building assets reset their counts on this event.
    QvrEvents::OnInfinity();
    ResetQvrUpgrades();
    ApplyInfinityBuffs();
}

void QvrProductionManager::ResetQvrUpgrades()
{
    for (UpgradeSystem::UpgradeSo* upgrade : QvrUpgrades)
        if (upgrade)
            upgrade->ResetUpgrade();
}

void QvrProductionManager::ApplyInfinityBuffs()
{
    const int points = Refs::InfinityPoints();
    for (const StartingBuildings& entry : FreeBuildings)
        if (QvrBuildingController* building = (this->*entry.building).Get())
            building->SetPurchased(building->Purchased() + StatValue(entry.startingStat));
    // Reaching a threshold already gives one unit. At 12 points the threshold of 5 gives 12 - 4 =
    // 8 units, 10 gives 3, and 15 gives none.
    for (const StartingBuildings& entry : FreeBuildings)
        if (QvrBuildingController* building = (this->*entry.building).Get(); building && points >= entry.threshold)
            building->SetPurchased(building->Purchased() + (points - (entry.threshold - 1)));
}

std::vector<std::string> QvrProductionManager::GetTags() const
{
    return tags;
}

UpgradableStat* QvrProductionManager::GetStat(StatType statType)
{
    return UpgradeSystem::UpgradableStat::Find(UpgradableStats, statType);
}

void QvrProductionManager::OnEnable()
{
    Register();
}

void QvrProductionManager::OnDisable()
{
    Unregister();
}

void QvrProductionManager::Start()
{
    Register();
}

} // namespace ChronicleArchivesNamespace::Quorvane
