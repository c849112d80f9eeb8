/*
 * Decides when the entries of the unlock tree open and keeps the saved flags in step. Start takes
 * the saved flags into the tree, writes the tree back, lays out the roots and starts a coroutine
 * that tests the pending entries in passes. A locked root is pending from the start, a locked
 * child once its parent is open; when its condition holds, Unlock opens it, stores the flags,
 * raises an event and passes on to its children. Conditions either read the realms' live records
 * or are flags raised from outside through the Activate methods.
 */
#include "src/UnlockNexus/UnlockManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "src/ChronicleArchivesNamespace/ChronicleArchiveStaticReferences.h"
#include "src/CollapseOfTimeNamespace/CollapseOfTimeStaticReferences.h"
#include "src/EnginesOfExpansionNamespace/EnginesOfExpansionStaticReferences.h"
#include "src/EventHandler.h"
#include "src/FoundationOfProgressNameSpace/FoundationOfProductionStaticReferences.h"
#include "src/RealmOfResearchNamespace/RealmOfResearchStaticReferences.h"
#include "src/StaticReferences.h"
#include "src/TimeManagement/TimeManager.h"
#include "src/UnlockNexus/UnlockCardReferences.h"
#include "src/UnlockNexus/UnlockKeyNames.h"

namespace UnlockNexus
{

using ChronicleArchivesNamespace::ChronicleArchiveStaticReferences;
using CollapseOfTimeNamespace::CollapseOfTimeStaticReferences;
using Corvanta::SaveData::StaticReferences;
using EnginesOfExpansionNamespace::EnginesOfExpansionStaticReferences;
using FoundationOfProgressNameSpace::FoundationOfProductionStaticReferences;
using RealmOfResearchNamespace::RealmOfResearchStaticReferences;

Engine::Ref<UnlockManager> UnlockManager::Instance;

namespace
{

// Within this distance of a limit the clock stands still, so that is where a limit counts as reached.
constexpr double LimitReach = 0.1;
constexpr double StellarParticlesForPrestige = 7000000.0;
constexpr double TemporalShardsForAscend = 100.0;
// Bought buildings of the tier below that open the next tier (or the next research tier).
constexpr double BuildingsForNextTier = 100.0;
constexpr double EternityBeaconsForAutoPrestige = 42.0;
constexpr double OfflineSecondsForOfflineTime = 300.0;
constexpr double ResurgenceEnergyForEngines = 5000.0;
constexpr double ChronotonsForEnergyAmplifier = 5.0;
// The Nexus tier index (from 0) that must be passed: index 4, the fifth tier, opens the archives.
constexpr int EntropyTierForArchives = 3;
// Forty hours of scaled time in the Temporal Rifts.
constexpr float ScaledRiftSecondsForLore7 = 144000.0f;
constexpr float PassInterval = 0.2f;

// Counts bought buildings only, through NumberPurchased: 99 bought is not enough, 100 is.
bool Purchased(const Corvanta::SaveData::FopBuilding& building)
{
    return building.NumberPurchased >= BuildingsForNextTier;
}

bool Purchased(const Corvanta::SaveData::RorBuilding& building)
{
    return building.NumberPurchased >= BuildingsForNextTier;
}

} // namespace

void UnlockManager::Awake()
{
    // The first instance keeps the slot. Without the return below, a later copy would take over
    // Instance although its object is being destroyed.
    if (Instance && Instance.Get() != this)
    {
        Engine::Destroy(GetGameObject());
        return;
    }
    Instance = this;
}

void UnlockManager::Start()
{
    // Keeps a copy that lost in Awake from touching the save or starting a second coroutine.
    if (Instance.Get() != this)
        return;
    // The order matters: storing first would overwrite the saved flags with the authored ones, and
    // the layout branches on the flags just loaded.
    LoadUnlocks();
    SaveUpgrades();
    SetupUnlocks();
    StartCoroutine("ProcessUnlockables", ProcessUnlockables());
}

void UnlockManager::LoadUnlocks()
{
    const auto& saved = StaticReferences::LiveTree().Unlocks;
    for (const UnlockDictionary* dictionary : {&BaseUnlocks, &ChildUnlocksDict})
    {
        for (const auto& [key, entry] : *dictionary)
        {
            // An entry the save does not know keeps its authored flag, and the store that follows
            // in Start then adds it to the save. Loading and storing both go by the entry's ID,
            // not by the dictionary key.
            if (auto found = saved.find(entry->ID); found != saved.end())
                entry->Unlocked = found->second;
        }
    }
}

void UnlockManager::SaveUpgrades()
{
    auto& saved = StaticReferences::LiveTree().Unlocks;
    for (const UnlockDictionary* dictionary : {&BaseUnlocks, &ChildUnlocksDict})
        for (const auto& [key, entry] : *dictionary)
            saved[entry->ID] = entry->Unlocked;
}

void UnlockManager::SetupUnlocks()
{
    // A copy of the roots: laying one out may walk into the manager again.
    const std::vector<UnlockDictionary::Entry> roots(BaseUnlocks.begin(), BaseUnlocks.end());
    for (const auto& [key, entry] : roots)
    {
        // A root that is already open is laid out without going through Unlock, so nothing is
        // stored and no event is raised for it. The children of a locked root stay untouched until
        // it opens.
        if (entry->Unlocked)
        {
            entry->Setup();
            entry->CheckChildUnlocks();
        }
        else
        {
            MakePending(key, entry);
        }
    }
}

void UnlockManager::MakePending(UnlockKeys key, const std::shared_ptr<UnlockData>& entry)
{
    // An entry reached from two parents is listed once, because TryAdd refuses a key that is
    // already there; only its layout runs again.
    UnlocksToProcess.TryAdd(key, entry);
    entry->Setup();
}

Engine::Routine UnlockManager::ProcessUnlockables()
{
    for (;;)
    {
        co_await Engine::WaitForNextFrame{};
        // Entries that become pending during this pass are tested in the next one.
        const std::vector<UnlockKeys> pending = UnlocksToProcess.Keys();
        // Unlock removes keys from the pending list and may add others, which would invalidate
        // iterators into it, so the loop walks the copied keys.
        for (UnlockKeys key : pending)
        {
            if (ProcessUnlock(key))
                Unlock(key);
        }
        // A locked chain whose conditions already hold opens one level per pass: parent, child and
        // grandchild need three passes, with two of these waits between them.
        co_await Engine::WaitForSeconds{PassInterval};
    }
}

void UnlockManager::Unlock(UnlockKeys key)
{
    // Shared, so the entry outlives its removal from the pending list below.
    const std::shared_ptr<UnlockData> entry = UnlocksToProcess.Share(key);
    // Only a pending entry can be opened, so a second call for the same key raises no second
    // event.
    if (!entry)
        return;
    entry->Unlock();
    // Stored before the event, so a listener that reads the save finds the new state.
    SaveUpgrades();
    Corvanta::EventHandler::UnlockNexusEvent();
    entry->CheckChildUnlocks();
    UnlocksToProcess.Remove(key);
}

// Looks among the child entries only; an id that is not filed there is ignored without a log line.
void UnlockManager::CheckUnlock(UnlockKeys id)
{
    const std::shared_ptr<UnlockData> entry = ChildUnlocksDict.Share(id);
    if (!entry)
        return;
    if (entry->Unlocked)
    {
        // Restored from the save: laid out as unlocked, without a highlight, an event or a store.
        entry->Unlock();
        // Goes on down a restored chain until it meets locked entries, which become pending. The
        // descent ends because the content reader refuses cycles among child entries.
        entry->CheckChildUnlocks();
        return;
    }
    MakePending(id, entry);
}

bool UnlockManager::CheckIfUnlocked(UnlockKeys id)
{
    // Roots are searched before children. An id found in neither reads as locked, and only the log
    // tells the difference.
    if (const UnlockData* entry = BaseUnlocks.Find(id))
        return entry->Unlocked;
    if (const UnlockData* entry = ChildUnlocksDict.Find(id))
        return entry->Unlocked;
    Engine::Log::Error("Unlock not found: " + UnlockKeyNames::Name(id), this);
    return false;
}

// Tests one condition and changes no state, so it can be asked again on each pass.
bool UnlockManager::ProcessUnlock(UnlockKeys id)
{
    using Keys = UnlockKeys;
    const auto& fopBuildings = FoundationOfProductionStaticReferences::FopBuildings();
    const auto& rorBuildings = RealmOfResearchStaticReferences::RorBuildings();
    TimeManagement::TimeManager* clock = TimeManagement::TimeManager::timeManager.Get();
    switch (id)
    {
    // The clock stands just short of its limit, so waiting for the exact value might never
    // succeed. With a forward limit of 600 this holds from about 599.9.
    case Keys::FoundationOfResearch:
        // Without a clock there is no limit to reach.
        return clock && static_cast<double>(StaticReferences::CurrentTime()) >=
                            static_cast<double>(clock->MaxForwardTime()) - LimitReach;
    case Keys::FopPrestige:
        return FoundationOfProductionStaticReferences::FopCurrencies().StellarParticles >= StellarParticlesForPrestige;
    case Keys::FopAscend:
        return FoundationOfProductionStaticReferences::FopCurrencies().TemporalShards >= TemporalShardsForAscend;
    case Keys::CelestialFoundry:
        // Each building tier waits for purchases of the tier before it, here and in the research
        // cases below.
        return Purchased(fopBuildings.NebulaGenerator);
    case Keys::NovaSpire:
        return Purchased(fopBuildings.CelestialFoundry);
    case Keys::GalacticNexus:
        return Purchased(fopBuildings.NovaSpire);
    case Keys::SingularityLoom:
        return Purchased(fopBuildings.GalacticNexus);
    case Keys::EternityBeacon:
        return Purchased(fopBuildings.SingularityLoom);
    case Keys::InfinityCrucible:
        return Purchased(fopBuildings.EternityBeacon);
    case Keys::DarkArchitect:
        return Purchased(rorBuildings.FractureLoom);
    case Keys::CollapseEngine:
        return Purchased(rorBuildings.DarkArchitect);
    case Keys::SingularityVault:
        return Purchased(rorBuildings.CollapseEngine);
    case Keys::ChronoAperture:
        // The mirror of the forward test: with a backward limit of -600 it holds from about -599.9
        // downwards.
        return clock && static_cast<double>(clock->MaxBackwardTime()) + LimitReach >=
                            static_cast<double>(StaticReferences::CurrentTime());
    case Keys::OfflineTime:
        return StaticReferences::OfflineTime() >= OfflineSecondsForOfflineTime;
    case Keys::Introduction:
        // This key, the tutorials and the lore keys up to Lore7 wait for a flag set by the methods
        // at the end.
        return introduction;
    case Keys::Tutorial1:
        return tutorial1;
    case Keys::Tutorial2:
        return tutorial2;
    case Keys::AutoPrestige:
        return fopBuildings.EternityBeacon.NumberPurchased >= EternityBeaconsForAutoPrestige;
    case Keys::EnginesOfExpansion:
        return FoundationOfProductionStaticReferences::ResurgenceEnergy() >= ResurgenceEnergyForEngines;
    case Keys::EnergyAmplifier:
        return EnginesOfExpansionStaticReferences::Chronotons() >= ChronotonsForEnergyAmplifier;
    case Keys::TemporalAccelerator:
        // Asks the realm's own record, not this tree's flag for the amplifier.
        return EnginesOfExpansionStaticReferences::EnergyAmplifierUnlocked();
    case Keys::ResonanceChamber:
        return EnginesOfExpansionStaticReferences::TemporalAcceleratorUnlocked();
    case Keys::CollapseOfTime:
        return EnginesOfExpansionStaticReferences::PerfectResonanceScore();
    case Keys::ChronicleArchives:
        return CollapseOfTimeStaticReferences::EntropyTierSaveData() > EntropyTierForArchives;
    case Keys::TemporalRifts:
        return ChronicleArchiveStaticReferences::QvrCompletionCount() > 0;
    case Keys::Tutorial3:
        return tutorial3;
    case Keys::Tutorial4:
        return tutorial4;
    case Keys::Lore2:
        return lore2;
    case Keys::Lore2P2:
        return lore2P2;
    case Keys::Lore3:
        return lore3;
    case Keys::Lore4:
        return lore4;
    case Keys::Lore5:
        return lore5;
    case Keys::Lore6:
        return lore6;
    case Keys::Lore7:
        return lore7;
    case Keys::Lore7Trigger:
        return StaticReferences::ScaledTimeSpentInRealms().TemporalRifts >= ScaledRiftSecondsForLore7;
    }
    // Every named key returns above. A key added to the enum needs its own case, or it would stay
    // locked and log this on each pass while pending.
    Engine::Log::Error("Unlock has no Condition: " + UnlockKeyNames::Name(id), this);
    return false;
}

void UnlockManager::SetTutorialActive(bool active)
{
    // Raised whatever the argument, so the introduction opens even with the tutorial off. Passing
    // false lowers the four tutorial flags but locks nothing again, since conditions are read only
    // for pending entries.
    introduction = true;
    tutorial1 = active;
    tutorial2 = active;
    tutorial3 = active;
    tutorial4 = active;
}

// Like the other Activate methods, this only raises a flag. The entry opens in a later pass, and
// if it is not pending yet the flag stays up until it is.
void UnlockManager::ActivateTutorialOne()
{
    tutorial1 = true;
}
void UnlockManager::ActivateTutorialTwo()
{
    tutorial2 = true;
}
void UnlockManager::ActivateTutorialThree()
{
    tutorial3 = true;
}
void UnlockManager::ActivateTutorialFour()
{
    tutorial4 = true;
}
// The lore flags are separate from the tutorial switch: SetTutorialActive does not touch them.
void UnlockManager::ActivateLoreTwo()
{
    lore2 = true;
}
void UnlockManager::ActivateLoreTwoP2()
{
    lore2P2 = true;
}
void UnlockManager::ActivateLoreThree()
{
    lore3 = true;
}
void UnlockManager::ActivateLoreFour()
{
    lore4 = true;
}
void UnlockManager::ActivateLoreFive()
{
    lore5 = true;
}
void UnlockManager::ActivateLoreSix()
{
    lore6 = true;
}
// Lore7Trigger needs no such call, as its condition measures the time spent in the rifts.
void UnlockManager::ActivateLoreSeven()
{
    lore7 = true;
}

} // namespace UnlockNexus
