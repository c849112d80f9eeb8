/*
 * Tests the unlock manager from its single conditions up to whole runs over several frames. One
 * table gives, for each key, a way to put the game at or just short of its threshold, and
 * ProcessUnlock is asked directly. The other tests build small trees with the fixture, step the
 * frames and look at flags, waiting keys, scene objects, cards and events. In these runs the start
 * lays out the tree from the saved flags, later passes unlock what has become due, and an unlocked
 * entry brings its children into the next pass. Most state lives in the save tree, but the
 * tutorial and lore flags live in the manager.
 */
#include "tests/src/UnlockNexus/UnlockFixture.h"

#include "src/ChronicleArchivesNamespace/ChronicleArchiveStaticReferences.h"
#include "src/CollapseOfTimeNamespace/CollapseOfTimeStaticReferences.h"
#include "src/EnginesOfExpansionNamespace/EnginesOfExpansionStaticReferences.h"
#include "src/FoundationOfProgressNameSpace/FoundationOfProductionStaticReferences.h"
#include "src/RealmOfResearchNamespace/RealmOfResearchStaticReferences.h"
#include "src/UpgradeSystem/UpgradeSo.h"

namespace UnlockTests
{
namespace
{

using ChronicleArchivesNamespace::ChronicleArchiveStaticReferences;
using CollapseOfTimeNamespace::CollapseOfTimeStaticReferences;
using Engine::LogLevel;
using EnginesOfExpansionNamespace::EnginesOfExpansionStaticReferences;
using FoundationOfProgressNameSpace::FoundationOfProductionStaticReferences;
using RealmOfResearchNamespace::RealmOfResearchStaticReferences;
using Fop = FoundationOfProductionStaticReferences;
using Ror = RealmOfResearchStaticReferences;

// Puts the game into a state `at` the key's threshold (true) or just short of it (false).
struct ConditionCase
{
    Keys key;
    // Changes game state only and never asks the manager for a result; the manager parameter is
    // there for the cases that set one of its flags.
    std::function<void(UnlockManager&, bool at)> set;
};

// These flags are members of the manager, so installing a new save tree leaves them as they are.
// The loop goes over pointers to members, and a flag missing from the list would keep its value
// from one case to the next.
void ClearFlags(UnlockManager& m)
{
    for (bool UnlockManager::*flag :
         {&UnlockManager::introduction, &UnlockManager::tutorial1, &UnlockManager::tutorial2, &UnlockManager::tutorial3,
          &UnlockManager::tutorial4, &UnlockManager::lore2, &UnlockManager::lore2P2, &UnlockManager::lore3,
          &UnlockManager::lore4, &UnlockManager::lore5, &UnlockManager::lore6, &UnlockManager::lore7})
        m.*flag = false;
}

std::vector<ConditionCase> ConditionCases()
{
    // Takes the building tier as a pointer to member and returns the setter for it. The inner
    // lambda copies its captures because it is called long after this one has returned.
    const auto fopPurchased =
        [](Corvanta::SaveData::FopBuilding Corvanta::SaveData::FopBuildings::*tier, double at, double below)
    {
        return [=](UnlockManager&, bool reached)
        {
            // Buildings made by the tier above do not count, only bought ones.
            (Fop::FopBuildings().*tier).NumberCreated = 1000;
            (Fop::FopBuildings().*tier).NumberPurchased = reached ? at : below;
        };
    };
    // The same for research buildings, with the threshold fixed at 100 bought and 99 as the value
    // just below.
    const auto rorPurchased = [](Corvanta::SaveData::RorBuilding Corvanta::SaveData::RorBuildings::*tier)
    {
        return [=](UnlockManager&, bool reached)
        {
            (Ror::RorBuildings().*tier).NumberCreated = 1000;
            (Ror::RorBuildings().*tier).NumberPurchased = reached ? 100 : 99;
        };
    };
    const auto flag = [](bool UnlockManager::*member)
    { return [=](UnlockManager& m, bool reached) { m.*member = reached; }; };
    using Buildings = Corvanta::SaveData::FopBuildings;
    using Researchers = Corvanta::SaveData::RorBuildings;
    // A building key depends on the tier before it: CelestialFoundry opens at 100 bought
    // NebulaGenerators. EternityBeacon serves two keys, AutoPrestige at 42 and InfinityCrucible at
    // 100. With 0.1 s of tolerance the clock passes from 119.9 s forward, so 119.95 is enough and
    // 119.8 is not; backward the mark is -109.9. Lore7Trigger needs 40 hours, which is 40 * 3600 =
    // 144000 s.
    return {
        // The clock's limits are 120 s forward and 110 s backward; within 0.1 s a limit counts as reached.
        {Keys::FoundationOfResearch,
         [](UnlockManager&, bool reached) { StaticReferences::SetCurrentTime(reached ? 119.95f : 119.8f); }},
        {Keys::ChronoAperture,
         [](UnlockManager&, bool reached) { StaticReferences::SetCurrentTime(reached ? -109.95f : -109.8f); }},
        {Keys::FopPrestige,
         [](UnlockManager&, bool reached) { Fop::FopCurrencies().StellarParticles = reached ? 7000000 : 6999999.99; }},
        {Keys::FopAscend,
         [](UnlockManager&, bool reached) { Fop::FopCurrencies().TemporalShards = reached ? 100 : 99.99; }},
        {Keys::CelestialFoundry, fopPurchased(&Buildings::NebulaGenerator, 100, 99)},
        {Keys::NovaSpire, fopPurchased(&Buildings::CelestialFoundry, 100, 99)},
        {Keys::GalacticNexus, fopPurchased(&Buildings::NovaSpire, 100, 99)},
        {Keys::SingularityLoom, fopPurchased(&Buildings::GalacticNexus, 100, 99)},
        {Keys::EternityBeacon, fopPurchased(&Buildings::SingularityLoom, 100, 99)},
        {Keys::InfinityCrucible, fopPurchased(&Buildings::EternityBeacon, 100, 99)},
        {Keys::AutoPrestige, fopPurchased(&Buildings::EternityBeacon, 42, 41.99)},
        {Keys::DarkArchitect, rorPurchased(&Researchers::FractureLoom)},
        {Keys::CollapseEngine, rorPurchased(&Researchers::DarkArchitect)},
        {Keys::SingularityVault, rorPurchased(&Researchers::CollapseEngine)},
        {Keys::OfflineTime,
         [](UnlockManager&, bool reached) { StaticReferences::SetOfflineTime(reached ? 300 : 299.99); }},
        {Keys::EnginesOfExpansion,
         [](UnlockManager&, bool reached) { Fop::SetResurgenceEnergy(reached ? 5000 : 4999.99); }},
        {Keys::EnergyAmplifier,
         [](UnlockManager&, bool reached) { EnginesOfExpansionStaticReferences::SetChronotons(reached ? 5 : 4.99); }},
        {Keys::TemporalAccelerator,
         [](UnlockManager&, bool reached) { EnginesOfExpansionStaticReferences::SetEnergyAmplifierUnlocked(reached); }},
        {Keys::ResonanceChamber, [](UnlockManager&, bool reached)
         { EnginesOfExpansionStaticReferences::SetTemporalAcceleratorUnlocked(reached); }},
        {Keys::CollapseOfTime,
         [](UnlockManager&, bool reached) { EnginesOfExpansionStaticReferences::SetPerfectResonanceScore(reached); }},
        // Tier index 4 is the fifth tier; index 3 is not enough.
        {Keys::ChronicleArchives,
         [](UnlockManager&, bool reached) { CollapseOfTimeStaticReferences::SetEntropyTierSaveData(reached ? 4 : 3); }},
        {Keys::TemporalRifts, [](UnlockManager&, bool reached)
         { ChronicleArchiveStaticReferences::SetQvrCompletionCount(reached ? 1 : 0); }},
        {Keys::Lore7Trigger, [](UnlockManager&, bool reached)
         { StaticReferences::ScaledTimeSpentInRealms().TemporalRifts = reached ? 144000.0f : 143999.0f; }},
        {Keys::Introduction, flag(&UnlockManager::introduction)},
        {Keys::Tutorial1, flag(&UnlockManager::tutorial1)},
        {Keys::Tutorial2, flag(&UnlockManager::tutorial2)},
        {Keys::Tutorial3, flag(&UnlockManager::tutorial3)},
        {Keys::Tutorial4, flag(&UnlockManager::tutorial4)},
        {Keys::Lore2, flag(&UnlockManager::lore2)},
        {Keys::Lore2P2, flag(&UnlockManager::lore2P2)},
        {Keys::Lore3, flag(&UnlockManager::lore3)},
        {Keys::Lore4, flag(&UnlockManager::lore4)},
        {Keys::Lore5, flag(&UnlockManager::lore5)},
        {Keys::Lore6, flag(&UnlockManager::lore6)},
        {Keys::Lore7, flag(&UnlockManager::lore7)},
    };
}

TEST_F(UnlockTest, EachConditionHoldsAtItsThresholdAndNotJustBelow)
{
    // No entries are needed, as ProcessUnlock answers from the game state and not from the
    // dictionaries.
    Load({});
    Steps(1);
    const std::vector<ConditionCase> cases = ConditionCases();
    // Guards the table: a key added to the enum without a case here makes the two counts differ.
    ASSERT_EQ(cases.size(), static_cast<size_t>(UnlockKeyNames::Count)) << "every key has a case";
    for (const ConditionCase& c : cases)
    {
        SCOPED_TRACE(UnlockKeyNames::Name(c.key));
        for (const bool reached : {false, true})
        {
            // Each half of a case starts from default save data and cleared flags, so the answer
            // can come only from what c.set writes and not from an earlier case.
            StaticReferences::InstallTree(std::make_unique<Corvanta::SaveData::SaveData>());
            ClearFlags(*manager);
            c.set(*manager, reached);
            EXPECT_EQ(manager->ProcessUnlock(c.key), reached);
        }
    }
    EXPECT_EQ(log->Count(LogLevel::Error), 0);
}

TEST_F(UnlockTest, AKeyWithoutAConditionStaysLockedAndSaysSo)
{
    Load({});
    Steps(1);
    // The cast gives a value that no condition covers. The message shows the bare number, while a
    // known key that is missing from the tree is reported by name, as in "Unlock not found:
    // Lore7".
    EXPECT_FALSE(manager->ProcessUnlock(static_cast<Keys>(35)));
    // Fatal because back() on an empty list is undefined.
    ASSERT_EQ(log->Count(LogLevel::Error), 1);
    EXPECT_EQ(log->Entries().back().message, "Unlock has no Condition: 35");
}

TEST_F(UnlockTest, CheckIfUnlockedReadsEitherDictionaryAndNamesAMissingKey)
{
    Load(
        [this](UnlockManager& m)
        {
            AddBase(m, Entry(Keys::Introduction, true));
            AddChild(m, Entry(Keys::Tutorial1, false));
        });
    Steps(1);
    EXPECT_TRUE(manager->CheckIfUnlocked(Keys::Introduction));
    EXPECT_FALSE(manager->CheckIfUnlocked(Keys::Tutorial1));
    EXPECT_EQ(log->Count(LogLevel::Error), 0);

    // A locked entry and a missing one both give false; the logged error is the only difference a
    // caller can see.
    EXPECT_FALSE(manager->CheckIfUnlocked(Keys::Lore7));
    ASSERT_EQ(log->Count(LogLevel::Error), 1);
    EXPECT_EQ(log->Entries().back().message, "Unlock not found: Lore7");
}

TEST_F(UnlockTest, StartTakesSavedFlagsOverAuthoredOnesAndWritesEveryKeyBack)
{
    // A reference into the live tree, so after the start it shows what the manager has written
    // back. The flags must be set before the first step, which reads them.
    auto& saved = StaticReferences::LiveTree().Unlocks;
    saved[Keys::FopPrestige] = true;  // authored locked, saved unlocked
    saved[Keys::OfflineTime] = false; // authored unlocked, saved locked
    saved[Keys::FopAscend] = true;    // a child restored as unlocked
    saved[Keys::Lore7] = true;        // not in the tree: left as it is
    Load(
        [this](UnlockManager& m)
        {
            AddBase(m, Entry(Keys::FopPrestige, false, {Keys::FopAscend}));
            AddBase(m, Entry(Keys::OfflineTime, true));
            AddBase(m, Entry(Keys::Introduction, true));
            AddChild(m, Entry(Keys::FopAscend, false));
            AddChild(m, Entry(Keys::Tutorial1, false));
        });
    Steps(1);

    EXPECT_TRUE(Unlocked(Keys::FopPrestige));
    EXPECT_FALSE(Unlocked(Keys::OfflineTime));
    EXPECT_TRUE(Unlocked(Keys::FopAscend));
    const std::map<Keys, bool> expected = {{Keys::FopPrestige, true},  {Keys::OfflineTime, false},
                                           {Keys::Introduction, true}, {Keys::FopAscend, true},
                                           {Keys::Tutorial1, false},   {Keys::Lore7, true}};
    // Compares the whole map. Introduction and Tutorial1 had no saved flag and now hold their
    // authored state, OfflineTime keeps its saved false over the authored true, and Lore7 survives
    // although the tree lacks it.
    EXPECT_EQ(saved, expected);

    // Laid out: the restored entries show their unlocked objects; the locked root waits to be tested.
    EXPECT_TRUE(objects[Keys::FopPrestige].unlocked->ActiveSelf());
    EXPECT_FALSE(objects[Keys::FopPrestige].locked->ActiveSelf());
    EXPECT_TRUE(objects[Keys::FopAscend].unlocked->ActiveSelf());
    EXPECT_FALSE(objects[Keys::OfflineTime].unlocked->ActiveSelf());
    EXPECT_TRUE(objects[Keys::OfflineTime].locked->ActiveSelf());
    // Unlocked entries are not tested again, and Tutorial1 is not waiting because no unlocked
    // parent led to it.
    EXPECT_EQ(manager->UnlocksToProcess.Keys(), std::vector<Keys>{Keys::OfflineTime});
    // A child that no unlocked parent reaches is left untouched.
    EXPECT_TRUE(objects[Keys::Tutorial1].unlocked->ActiveSelf());
    // Restoring a saved unlock is not a new unlock, so listeners hear nothing.
    EXPECT_EQ(nexusEvents, 0);
}

TEST_F(UnlockTest, ANewGameHoldsEveryTreeKeyWithItsAuthoredStateRightAfterTheStart)
{
    Load(
        [this](UnlockManager& m)
        {
            AddBase(m, Entry(Keys::Introduction, true, {Keys::CelestialFoundry}));
            AddBase(m, Entry(Keys::FoundationOfResearch, false));
            AddChild(m, Entry(Keys::CelestialFoundry, false));
        });
    // Building the scene saves nothing yet; the flags are written by the start, which runs in the
    // first step.
    EXPECT_TRUE(StaticReferences::LiveTree().Unlocks.empty());
    Steps(1);
    const std::map<Keys, bool> expected = {
        {Keys::Introduction, true}, {Keys::FoundationOfResearch, false}, {Keys::CelestialFoundry, false}};
    EXPECT_EQ(StaticReferences::LiveTree().Unlocks, expected);
    // The order counts here: the child of the first root, which is already open, comes before the
    // second root.
    EXPECT_EQ(manager->UnlocksToProcess.Keys(),
              (std::vector<Keys>{Keys::CelestialFoundry, Keys::FoundationOfResearch}));
}

TEST_F(UnlockTest, AConditionMetAtStartUnlocksOneFrameLaterAndItsChildrenAPassAfter)
{
    // Both conditions hold before the scene exists, so the frames counted below measure the
    // manager's own timing and not the wait for a condition.
    Fop::FopCurrencies().StellarParticles = 7000000;
    Fop::FopCurrencies().TemporalShards = 100;
    Load(
        [this](UnlockManager& m)
        {
            AddBase(m, Entry(Keys::FopPrestige, false, {Keys::FopAscend}));
            AddChild(m, Entry(Keys::FopAscend, false));
        });
    Steps(1); // start
    // The start only lines the root up; no condition is tested in that frame.
    EXPECT_FALSE(Unlocked(Keys::FopPrestige));
    Steps(1); // the first pass
    EXPECT_TRUE(Unlocked(Keys::FopPrestige));
    EXPECT_TRUE(Pending(Keys::FopAscend));
    EXPECT_FALSE(Unlocked(Keys::FopAscend)) << "a child joining during a pass waits for the next one";
    EXPECT_EQ(nexusEvents, 1);

    // The next pass comes 0.2 s and one frame later.
    int frames = 0;
    // The limit of 100 frames keeps the test from hanging if the child never unlocks.
    while (!Unlocked(Keys::FopAscend) && frames < 100)
    {
        Steps(1);
        ++frames;
    }
    // At 60 frames a second 0.2 s is 12 frames, and with the extra frame the pass is due at about
    // 13. The upper bound allows 14, and 1e-9 absorbs rounding.
    EXPECT_GE(frames * Frame, 0.2);
    EXPECT_LE(frames * Frame, 0.2 + 2 * Frame + 1e-9);
    EXPECT_FALSE(Pending(Keys::FopAscend));
    EXPECT_EQ(nexusEvents, 2);
}

TEST_F(UnlockTest, UnlockSavesBeforeTheEventAndWalksChildrenAfterIt)
{
    // What a listener can see at the moment of the event. It must be recorded inside the handler,
    // because after the step the child is waiting in any case and the order can no longer be told.
    struct Seen
    {
        bool saved = false;
        bool childPending = false;
        bool highlighted = false;
    };
    std::vector<Seen> seen;
    // Subscribed under the address of `seen`, so it stands beside the fixture's own subscription,
    // which uses `this`.
    Corvanta::EventHandler::OnUnlockNexusEvent.Subscribe(
        &seen,
        [&]
        {
            seen.push_back({StaticReferences::LiveTree().Unlocks[Keys::EnginesOfExpansion],
                            Pending(Keys::EnergyAmplifier), objects[Keys::EnginesOfExpansion].highlight->ActiveSelf()});
        });
    Load(
        [this](UnlockManager& m)
        {
            AddBase(m, Entry(Keys::EnginesOfExpansion, false, {Keys::EnergyAmplifier}, false, true));
            AddChild(m, Entry(Keys::EnergyAmplifier, false, {}, true));
        });
    // The start runs while the energy is still too low. The condition is met afterwards, so the
    // unlock happens in a pass and raises the event.
    Steps(1);
    Fop::SetResurgenceEnergy(5000);
    Steps(2);
    // The handler refers to locals of this test and so has to be removed before they go out of
    // scope.
    Corvanta::EventHandler::OnUnlockNexusEvent.Unsubscribe(&seen);

    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].saved);
    EXPECT_TRUE(seen[0].highlighted);
    // The child is not yet waiting when listeners run, but is once the step is over. A listener
    // therefore cannot count on the children being laid out.
    EXPECT_FALSE(seen[0].childPending);
    EXPECT_TRUE(Pending(Keys::EnergyAmplifier));
    EXPECT_FALSE(Pending(Keys::EnginesOfExpansion));
    EXPECT_TRUE(objects[Keys::EnginesOfExpansion].unlocked->ActiveSelf());
    EXPECT_FALSE(objects[Keys::EnginesOfExpansion].locked->ActiveSelf());
    // The locked child shows its card at once.
    EXPECT_EQ(LiveCards(), 1);
    EXPECT_FALSE(objects[Keys::EnergyAmplifier].unlocked->ActiveSelf());
}

TEST_F(UnlockTest, RestoredChildrenAreLaidOutUnlockedWithoutHighlightEventOrCard)
{
    // Both entries are authored as locked and saved as unlocked, so all that opens here comes from
    // the save.
    auto& saved = StaticReferences::LiveTree().Unlocks;
    saved[Keys::EnginesOfExpansion] = true;
    saved[Keys::EnergyAmplifier] = true;
    Load(
        [this](UnlockManager& m)
        {
            AddBase(m, Entry(Keys::EnginesOfExpansion, false, {Keys::EnergyAmplifier}, true, true));
            AddChild(m, Entry(Keys::EnergyAmplifier, false, {Keys::TemporalAccelerator}, true, true));
            AddChild(m, Entry(Keys::TemporalAccelerator, false, {}, true));
        });
    // The first step is the start and the second the first pass, so an event or highlight that
    // came a pass late would be caught as well.
    Steps(3);
    EXPECT_TRUE(Unlocked(Keys::EnergyAmplifier));
    EXPECT_TRUE(objects[Keys::EnergyAmplifier].unlocked->ActiveSelf());
    EXPECT_FALSE(objects[Keys::EnginesOfExpansion].highlight->ActiveSelf());
    EXPECT_FALSE(objects[Keys::EnergyAmplifier].highlight->ActiveSelf());
    EXPECT_EQ(nexusEvents, 0);
    // Only the grandchild, still locked, has a card and waits.
    EXPECT_EQ(LiveCards(), 1);
    // The layout goes on through restored children: from EnginesOfExpansion to EnergyAmplifier and
    // on to TemporalAccelerator, where it stops because that entry is locked.
    EXPECT_EQ(manager->UnlocksToProcess.Keys(), std::vector<Keys>{Keys::TemporalAccelerator});
}

TEST_F(UnlockTest, ALockedEntryReachedFromTwoParentsKeepsOneCardUntilItUnlocks)
{
    Load(
        [this](UnlockManager& m)
        {
            AddBase(m, Entry(Keys::Lore2, false, {Keys::Lore4}));
            AddBase(m, Entry(Keys::Lore3, false, {Keys::Lore4}));
            AddChild(m, Entry(Keys::Lore4, false, {}, true));
        });
    Steps(1);
    // Both flags are set before the same step, so both parents unlock in one pass and each of them
    // leads to Lore4.
    manager->ActivateLoreTwo();
    manager->ActivateLoreThree();
    Steps(1);
    ASSERT_TRUE(Unlocked(Keys::Lore2));
    ASSERT_TRUE(Unlocked(Keys::Lore3));
    EXPECT_EQ(nexusEvents, 2);
    ASSERT_EQ(LiveCards(), 1);
    // The card is a copy of the hidden template, so it has to be switched on as well as filled in.
    const auto* card = cardParent->GetComponentInChildren<UnlockCardReferences>();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->GetGameObject().ActiveSelf());
    EXPECT_EQ(card->unlockName->GetText(), "Lore4");
    EXPECT_EQ(card->unlockDescription->GetText(), "What Lore4 does");
    EXPECT_EQ(card->unlockCondition->GetText(), "How Lore4 opens");
    // If the copy still pointed at the template's texts, filling in one card would change the
    // template and leave the visible card blank.
    EXPECT_NE(card->unlockName.Get(), manager->unlockCardTemplate->unlockName.Get()) << "the copy's own texts";

    manager->ActivateLoreFour();
    // 30 frames are 0.5 s, more than the 0.2 s between passes, so Lore4 is sure to be tested
    // within them.
    Steps(30);
    EXPECT_TRUE(Unlocked(Keys::Lore4));
    EXPECT_EQ(LiveCards(), 0);
    // The card's object must be gone from the parent and not merely hidden.
    EXPECT_EQ(cardParent->ChildCount(), 0);
}

TEST_F(UnlockTest, AChildMissingFromTheChildDictionaryIsSkippedSilently)
{
    Load(
        [this](UnlockManager& m)
        {
            // Lore5 is named as a child but filed as a root. It stands first in the list, so Lore3
            // waiting afterwards shows that the walk goes on past a child it cannot find.
            AddBase(m, Entry(Keys::Lore2, false, {Keys::Lore5, Keys::Lore3}));
            AddBase(m, Entry(Keys::Lore5, false));
            AddChild(m, Entry(Keys::Lore3, false));
        });
    Steps(1);
    manager->ActivateLoreTwo();
    Steps(1);
    EXPECT_TRUE(Unlocked(Keys::Lore2));
    EXPECT_TRUE(Pending(Keys::Lore3));
    EXPECT_TRUE(Pending(Keys::Lore5)) << "a root stays a root";
    // Counts messages of all levels, not just errors.
    EXPECT_EQ(log->Entries().size(), 0u);
}

TEST_F(UnlockTest, TutorialControlsOpenOnlyTheStepsTheyAllow)
{
    const std::vector<Keys> steps = {Keys::Tutorial1, Keys::Tutorial2, Keys::Tutorial3, Keys::Tutorial4};
    for (const bool active : {false, true})
    {
        SCOPED_TRACE(active);
        // The first round saves Introduction as unlocked. Without a new tree the second round
        // would restore that flag and prove nothing about it.
        StaticReferences::InstallTree(std::make_unique<Corvanta::SaveData::SaveData>());
        Load(
            [&](UnlockManager& m)
            {
                // The steps are roots here and not children of Introduction, so one pass can open
                // them all and the flags alone decide.
                AddBase(m, Entry(Keys::Introduction, false));
                for (Keys step : steps)
                    AddBase(m, Entry(step, false));
            });
        Steps(1);
        // Introduction opens for both values of the argument; the four steps open only for true.
        manager->SetTutorialActive(active);
        Steps(1);
        EXPECT_TRUE(Unlocked(Keys::Introduction));
        for (Keys step : steps)
            EXPECT_EQ(Unlocked(step), active) << UnlockKeyNames::Name(step);
    }
}

// Tries each setter against the keys of all eleven: its own key must pass and the other ten must
// fail, so a setter that writes the wrong flag or an extra one is caught.
TEST_F(UnlockTest, EachFlagSetterOpensItsOwnKey)
{
    const std::vector<std::pair<void (UnlockManager::*)(), Keys>> setters = {
        {&UnlockManager::ActivateTutorialOne, Keys::Tutorial1},
        {&UnlockManager::ActivateTutorialTwo, Keys::Tutorial2},
        {&UnlockManager::ActivateTutorialThree, Keys::Tutorial3},
        {&UnlockManager::ActivateTutorialFour, Keys::Tutorial4},
        {&UnlockManager::ActivateLoreTwo, Keys::Lore2},
        {&UnlockManager::ActivateLoreTwoP2, Keys::Lore2P2},
        {&UnlockManager::ActivateLoreThree, Keys::Lore3},
        {&UnlockManager::ActivateLoreFour, Keys::Lore4},
        {&UnlockManager::ActivateLoreFive, Keys::Lore5},
        {&UnlockManager::ActivateLoreSix, Keys::Lore6},
        {&UnlockManager::ActivateLoreSeven, Keys::Lore7},
    };
    Load({});
    Steps(1);
    UnlockManager& m = *manager;
    for (const auto& setter : setters)
    {
        // Drops the flag left by the setter before, which would otherwise make a second key pass.
        ClearFlags(m);
        (m.*setter.first)();
        for (const auto& other : setters)
            EXPECT_EQ(m.ProcessUnlock(other.second), other.second == setter.second)
                << UnlockKeyNames::Name(other.second);
    }
}

TEST_F(UnlockTest, UpgradesToEnableFollowTheEntrysState)
{
    UpgradeSystem::UpgradeSo first;
    UpgradeSystem::UpgradeSo second;
    // Starts out enabled while its entry is locked, so the test can see that the start switches it
    // off and does not merely leave upgrades alone.
    second.isUnlocked = true;
    Load(
        [&](UnlockManager& m)
        {
            auto entry = Entry(Keys::Lore6, false);
            entry->UpgradesToEnable = {&first, &second};
            AddBase(m, entry);
        });
    Steps(1);
    // A locked entry holds its upgrades at false, whatever they were before.
    EXPECT_FALSE(first.isUnlocked);
    EXPECT_FALSE(second.isUnlocked);
    manager->ActivateLoreSix();
    Steps(1);
    EXPECT_TRUE(first.isUnlocked);
    EXPECT_TRUE(second.isUnlocked);
}

TEST_F(UnlockTest, ASecondManagerRemovesItselfAndTheFirstKeepsWorking)
{
    UnlockManager* second = nullptr;
    Load(
        [&](UnlockManager& m)
        {
            AddBase(m, Entry(Keys::Lore5, false));
            // `scene` can be used here because Load sets it before it calls this function. The
            // second manager is added after the first, so the first is the one to stay.
            second = &scene->CreateObject("SecondUnlockManager").AddComponent<UnlockManager>();
        });
    Steps(1);
    EXPECT_EQ(UnlockManager::Instance.Get(), manager);
    // The whole object is removed, not just the component, so a manager should not share its
    // object with anything that must remain.
    EXPECT_EQ(scene->Find("SecondUnlockManager"), nullptr);
    // Shows that the removal of the second manager did not disturb the first: its flag still leads
    // to an unlock in the next pass.
    manager->ActivateLoreFive();
    Steps(1);
    EXPECT_TRUE(Unlocked(Keys::Lore5));
    (void)second;
}

} // namespace
} // namespace UnlockTests
