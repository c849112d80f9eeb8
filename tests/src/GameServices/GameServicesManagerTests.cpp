#include "src/GameServices/GameServicesManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/platform/GameServices.h"
#include "src/CardSelectionSystem/CardSelector.h"
#include "src/ChronicleArchivesNamespace/CardReferences.h"
#include "src/ChronicleArchivesNamespace/ChronicleArchiveStaticReferences.h"
#include "src/CollapseOfTimeNamespace/CollapseOfTimeStaticReferences.h"
#include "src/EnginesOfExpansionNamespace/EnginesOfExpansionStaticReferences.h"
#include "src/FoundationOfProgressNameSpace/FoundationOfProductionStaticReferences.h"
#include "src/RealmOfResearchNamespace/RealmOfResearchStaticReferences.h"
#include "src/UpgradeSystem/UpgradeSo.h"
#include "tests/ScratchDirectory.h"
#include "tests/src/RealmFixture.h"

#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

using Engine::GameServices;
using Engine::LogLevel;
using Game_Services::AchievementKeys;
using Game_Services::GameServicesManager;
using Foundation = FoundationOfProgressNameSpace::FoundationOfProductionStaticReferences;
using Research = RealmOfResearchNamespace::RealmOfResearchStaticReferences;
using Engines = EnginesOfExpansionNamespace::EnginesOfExpansionStaticReferences;
using Collapse = CollapseOfTimeNamespace::CollapseOfTimeStaticReferences;
using Archives = ChronicleArchivesNamespace::ChronicleArchiveStaticReferences;
using Corvanta::SaveData::StaticReferences;

// Gives each key its own identifier, so profile entries can be traced back to the key that sent
// them.
std::string IdOf(AchievementKeys key)
{
    return "id." + Game_Services::AchievementKeyName(key);
}

// The percentage the way the float rows work it out.
double FloatShare(float value, float whole)
{
    // Divides and multiplies in float and widens at the end. The tests compare percentages for
    // exact equality, and working in double would round differently, for example for 9 of 10.
    return static_cast<double>(value / whole * 100.0f);
}

// The manager with all sixteen achievements on a logic object, the game services fresh and their profile in a
// directory of the test's own.
class GameServicesManagerTest : public RealmTests::RealmTest
{
protected:
    void SetUp() override
    {
        RealmTest::SetUp();
        dir = TestSupport::FreshDirectory("achievements", false);
        Engine::Paths::SetDataDirectory(dir);
        GameServices::Reset();
        // Capture starts last, so messages logged during setup do not enter the warning counts the
        // tests check.
        log.emplace();
    }

    void TearDown() override
    {
        // The base fixture is torn down before the services and the log capture. The data path is
        // reset before the directory is removed, so nothing is left pointing at a deleted folder.
        RealmTest::TearDown();
        GameServices::Reset();
        log.reset();
        Engine::Paths::Reset();
        std::filesystem::remove_all(dir);
    }

    // Called by each test rather than by SetUp, so save values and service availability can be
    // arranged before the manager starts.
    void Build()
    {
        Load(
            [this](Engine::Scene& scene)
            {
                manager = &Logic(scene).AddComponent<GameServicesManager>();
                // Relies on the keys being numbered 0 to 15 without gaps. Value 16 is used further
                // down as a key without a condition.
                for (int value = 0; value < 16; ++value)
                {
                    const auto key = static_cast<AchievementKeys>(value);
                    manager->Achievements[key].ID = IdOf(key);
                }
            });
    }

    // The profile as the stand-in keeps it.
    static std::map<std::string, double> Profile()
    {
        std::map<std::string, double> held;
        for (const Engine::AchievementProgress& achievement : GameServices::Achievements())
            held[achievement.Id] = achievement.Percent;
        return held;
    }

    // Tells a key with nothing recorded (nullopt) from one recorded as sent at 0. Tests of failed
    // reports depend on that difference.
    std::optional<double> Sent(AchievementKeys key) const
    {
        const auto found = manager->LastPercentSent().find(key);
        return found == manager->LastPercentSent().end() ? std::nullopt : std::optional<double>(found->second);
    }

    // Seconds of frames.
    static void Run(double seconds) { Steps(static_cast<int>(seconds * 60 + 0.5)); }

    std::filesystem::path dir;
    // Optional so that the capture begins and ends with the test instead of with the fixture
    // object.
    std::optional<Engine::LogCapture> log;
    // Owned by the scene and null until Build has run.
    GameServicesManager* manager = nullptr;
    // Outlive the scene, whose cards point at them.
    std::vector<std::unique_ptr<UpgradeSystem::UpgradeSo>> upgrades;
};

// A save state and the result it must give. The flag and the percentage are stated separately
// because they can disagree: a goal may show 100 and still not be met.
struct ConditionCase
{
    const char* state;
    AchievementKeys key;
    std::function<void()> craft;
    bool met;
    double percent;
};

TEST_F(GameServicesManagerTest, EachConditionAtItsThresholdAndJustBelow)
{
    using K = AchievementKeys;
    // These bind to the accessor functions, not to what they return. Each case installs a new save
    // tree, so the lookup has to happen when craft runs; a reference to the buildings taken here
    // would dangle after the first case.
    auto& fop = Foundation::FopBuildings;
    auto& real = StaticReferences::TimeSpentInRealms;
    auto& scaled = StaticReferences::ScaledTimeSpentInRealms;
    // Pairs on both sides of a threshold show which comparisons are strict. Equality is enough for
    // 100 Dark Architects, 10 Ascendancies and 144000 rift seconds. It is not enough for 360000
    // real seconds or a million Chronotons, and a completion of exactly 12000 s is too slow. A
    // fastest time that was never set counts as no completion, not as a very quick one.
    const std::vector<ConditionCase> cases = {
        {"one Nebula Generator", K::FirstSteps, [&] { fop().NebulaGenerator.NumberPurchased = 1; }, true, 100},
        {"no Nebula Generator bought", K::FirstSteps, [&] { fop().NebulaGenerator.NumberCreated = 5; }, false, 0},
        {"one Nova Spire", K::CosmicArchitect, [&] { fop().NovaSpire.NumberPurchased = 1; }, true, 100},
        {"no Nova Spire", K::CosmicArchitect, [] {}, false, 0},
        {"100 Dark Architects", K::MasterResearcher,
         [] { Research::RorBuildings().DarkArchitect.NumberPurchased = 100; }, true, 100},
        {"99 Dark Architects", K::MasterResearcher, [] { Research::RorBuildings().DarkArchitect.NumberPurchased = 99; },
         false, 0},
        {"chamber built", K::TemporalEngineer, [] { Engines::SetResonanceChamberUnlocked(true); }, true, 100},
        {"no chamber", K::TemporalEngineer, [] {}, false, 0},
        {"Nexus tier 5", K::EvolutionaryLeap, [] { Collapse::SetEntropyTierSaveData(5); }, true, 100},
        // The quotient in float, the product in double.
        {"Nexus tier 4", K::EvolutionaryLeap, [] { Collapse::SetEntropyTierSaveData(4); }, false,
         static_cast<double>(0.8f) * 100.0},
        {"prestiged", K::ResurgenceInitiate, [] { Foundation::SetPrestiged(true); }, true, 100},
        {"never prestiged", K::ResurgenceInitiate, [] {}, false, 0},
        {"10 Ascendancies", K::ContinuumAdept, [] { Foundation::SetTimesAscended(10); }, true, 100},
        {"9 Ascendancies", K::ContinuumAdept, [] { Foundation::SetTimesAscended(9); }, false, FloatShare(9, 10)},
        {"50 resets", K::CycleMastery,
         []
         {
             // 45 + 5 = 50: both kinds of reset count towards the same total.
             Foundation::SetTimesPrestiged(45);
             Foundation::SetTimesAscended(5);
         },
         true, 100},
        {"49 resets", K::CycleMastery, [] { Foundation::SetTimesPrestiged(49); }, false, FloatShare(49, 50)},
        {"just under 12000 s", K::SwiftCompletion, [] { Archives::SetQvrFastestCompletionTime(11999.0f); }, true, 100},
        {"12000 s", K::SwiftCompletion, [] { Archives::SetQvrFastestCompletionTime(12000.0f); }, false, 0},
        {"never completed", K::SwiftCompletion, [] {}, false, 0},
        {"buff running", K::Amplification, [] { Engines::SetEnergyAmplifierBuffActive(true); }, true, 100},
        {"no buff", K::Amplification, [] {}, false, 0},
        {"one completion", K::EmpoweredStrategist, [] { Archives::SetQvrCompletionCount(1); }, true, 100},
        {"no completion", K::EmpoweredStrategist, [] {}, false, 0},
        {"perfect stop", K::PerfectPendulum, [] { Engines::SetPerfectResonanceScore(true); }, true, 100},
        {"no perfect stop", K::PerfectPendulum, [] {}, false, 0},
        {"past 360000 real s", K::EternalVoyager,
         [&]
         {
             // Time is summed over realms: 300000 + 60100 = 360100, slightly more than 100
             // percent. ProcessUnlock does not cap it; clamping happens later, when a check
             // reports.
             real().FoundationOfProduction = 300000;
             real().EventHorizon = 60100;
         },
         true, FloatShare(360100, 360000)},
        // Met needs more; the percentage is full already.
        {"exactly 360000 real s", K::EternalVoyager,
         [&]
         {
             real().FoundationOfProduction = 300000;
             real().TemporalRifts = 60000;
         },
         false, 100},
        {"scaled time does not count", K::EternalVoyager, [&] { scaled().FoundationOfProduction = 400000; }, false, 0},
        {"past a million Chronotons", K::ChronotonHoarder, [] { Engines::SetChronotons(2000000); }, true, 200},
        {"a million Chronotons", K::ChronotonHoarder, [] { Engines::SetChronotons(1000000); }, false, 100},
        {"144000 scaled rift s", K::InfinityRealized, [&] { scaled().TemporalRifts = 144000; }, true, 100},
        {"just under", K::InfinityRealized, [&] { scaled().TemporalRifts = 143999; }, false,
         FloatShare(143999, 144000)},
        {"real rift time does not count", K::InfinityRealized, [&] { real().TemporalRifts = 200000; }, false, 0},
    };
    // One manager serves the whole table, since ProcessUnlock reads the save data afresh on each
    // call.
    Build();
    for (const ConditionCase& c : cases)
    {
        // A new tree per case, so a flag or count set by one row cannot satisfy the next.
        StaticReferences::InstallTree(std::make_unique<Corvanta::SaveData::SaveData>());
        c.craft();
        const auto [met, percent] = manager->ProcessUnlock(c.key);
        EXPECT_EQ(met, c.met) << Game_Services::AchievementKeyName(c.key) << ": " << c.state;
        EXPECT_EQ(percent, c.percent) << Game_Services::AchievementKeyName(c.key) << ": " << c.state;
    }

    // One past the last key: the result is unmet at 0, with a warning that carries the number.
    const auto [met, percent] = manager->ProcessUnlock(static_cast<AchievementKeys>(16));
    EXPECT_FALSE(met);
    EXPECT_EQ(percent, 0);
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "Achievement has no Condition: 16"));
}

// The goal needs 34 counted cards. Seventeen with a level give 17 / 34 = 50 percent, and listing
// the same seventeen twice reaches 100, because entries in collections are counted, not distinct
// cards.
TEST_F(GameServicesManagerTest, CardsAboveLevelZeroCountOncePerCollectionTheyAreListedIn)
{
    Corvanta::CardSelectionSystem::CardSelector* selector = nullptr;
    Build();
    {
        // Inactive: only the counted fields matter here, not the shop at work.
        Engine::GameObject& shop = Engine::SceneManager::ActiveScene().CreateObject("Shop");
        shop.SetActive(false);
        selector = &shop.AddComponent<Corvanta::CardSelectionSystem::CardSelector>();
        selector->cardCollections.resize(2);
        for (int i = 0; i < 18; ++i)
        {
            auto& upgrade = *upgrades.emplace_back(std::make_unique<UpgradeSystem::UpgradeSo>());
            // The guid is the key under which the save data holds the card's level, so it must
            // differ from card to card.
            upgrade.guid = "card-" + std::to_string(i);
            Engine::GameObject& cardObject = shop.OwnerScene().CreateObject("Card " + std::to_string(i), &shop);
            auto& references = cardObject.AddComponent<ChronicleArchivesNamespace::CardReferences>();
            references.upgrade = &upgrade;
            // Even cards go to the first collection and odd ones to the second, nine each. Card
            // 17, without a level, sits in the second.
            selector->cardCollections[i % 2].Cards.push_back({});
            selector->cardCollections[i % 2].Cards.back().cardReferences = &references;
            // Cards 0..16 hold a level; card 17 none.
            if (i < 17)
                StaticReferences::UpgradeLevels()[upgrade.guid] = 1 + i;
        }
    }
    // Assigned by hand because the selector is created after Build.
    manager->cardSelector = selector;
    EXPECT_EQ(manager->ProcessUnlock(AchievementKeys::CardCollector), std::make_pair(false, 50.0));

    // The same seventeen cards listed in the other collection as well reach thirty-four.
    auto& first = selector->cardCollections[0].Cards;
    auto& second = selector->cardCollections[1].Cards;
    // A copy is needed because the first list grows on the next line. Without it the second list
    // would get its own nine cards back as well, and the count would go past thirty-four.
    const auto firstCards = first;
    first.insert(first.end(), second.begin(), second.end());
    second.insert(second.end(), firstCards.begin(), firstCards.end());
    EXPECT_EQ(manager->ProcessUnlock(AchievementKeys::CardCollector), std::make_pair(true, 100.0));
}

TEST_F(GameServicesManagerTest, SignsInAtStartReportsEveryEntryClampedAfterTwoSecondsThenEveryThirty)
{
    // Three raw values that must not be reported as they are: 5000000 Chronotons are 500 percent,
    // tier -3 is below 0, and NaN fails every ordered comparison, so an ordinary clamp could let
    // it through.
    Engines::SetChronotons(5000000);
    Collapse::SetEntropyTierSaveData(-3);
    StaticReferences::ScaledTimeSpentInRealms().TemporalRifts = std::numeric_limits<float>::quiet_NaN();
    Foundation::FopBuildings().NebulaGenerator.NumberPurchased = 1;
    Build();
    Run(1.0);
    EXPECT_TRUE(GameServices::IsSignedIn());
    EXPECT_TRUE(log->Contains(LogLevel::Info, "Signed into Game Services."));
    EXPECT_TRUE(manager->LastPercentSent().empty()) << "nothing before 2 s";

    // Now 2.5 s in, just past the first check at 2 s. Every key gets an entry, including those
    // still at 0.
    Run(1.5);
    ASSERT_EQ(manager->LastPercentSent().size(), 16u);
    EXPECT_EQ(Sent(AchievementKeys::ChronotonHoarder), 100.0) << "clamped before it is compared and sent";
    EXPECT_EQ(Sent(AchievementKeys::EvolutionaryLeap), 0.0);
    EXPECT_EQ(Sent(AchievementKeys::InfinityRealized), 0.0) << "a broken counter reports 0";
    const std::map<std::string, double> profile = Profile();
    ASSERT_EQ(profile.size(), 16u);
    EXPECT_EQ(profile.at(IdOf(AchievementKeys::FirstSteps)), 100);
    EXPECT_EQ(profile.at(IdOf(AchievementKeys::CosmicArchitect)), 0);

    Foundation::FopBuildings().NovaSpire.NumberPurchased = 1;
    // 31.5 s in total, still before the second check at 32 s. The next 1.5 s carry the run past
    // it.
    Run(29.0);
    EXPECT_EQ(Sent(AchievementKeys::CosmicArchitect), 0.0) << "the next check is 30 s after the first";
    Run(1.5);
    EXPECT_EQ(Sent(AchievementKeys::CosmicArchitect), 100.0);
    EXPECT_EQ(Profile().at(IdOf(AchievementKeys::CosmicArchitect)), 100);
    // Covers the whole run: neither the out-of-range values nor the NaN may cause a warning.
    EXPECT_EQ(log->Count(LogLevel::Warning), 0);
}

TEST_F(GameServicesManagerTest, OnlyAMoveOfAtLeastATenthIsSentAgain)
{
    // Holds a reference into the save tree. That works here because no other tree is installed
    // during the test.
    auto& riftSeconds = StaticReferences::ScaledTimeSpentInRealms().TemporalRifts;
    riftSeconds = 14400; // 10 %
    Build();
    Run(3.0);
    ASSERT_EQ(Sent(AchievementKeys::InfinityRealized), 10.0);

    // 14472 / 144000 is 10.05 percent, a move of 0.05. The check at 32 s sees it and sends
    // nothing, so both the record and the profile stay at 10.
    riftSeconds = 14472; // 10.05 %
    Run(30.0);
    EXPECT_EQ(Sent(AchievementKeys::InfinityRealized), 10.0);
    EXPECT_EQ(Profile().at(IdOf(AchievementKeys::InfinityRealized)), 10.0);

    // Now 0.5 away from the last value sent, so the check at 62 s reports it.
    riftSeconds = 15120; // 10.5 %
    Run(30.0);
    // The percentage was computed in float, so it is compared at float precision rather than with
    // a double literal.
    EXPECT_FLOAT_EQ(static_cast<float>(*Sent(AchievementKeys::InfinityRealized)), 10.5f);
    EXPECT_FLOAT_EQ(static_cast<float>(Profile().at(IdOf(AchievementKeys::InfinityRealized))), 10.5f);
}

TEST_F(GameServicesManagerTest, AFailedReportIsSentAgainAtTheNextCheck)
{
    Foundation::FopBuildings().NebulaGenerator.NumberPurchased = 1;
    Build();
    // Set after Build but before any frame, so sign-in and the first check run as usual and the
    // reports themselves fail.
    GameServices::SetReportsFail(true);
    Run(3.0);
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "Failed to report id.FirstSteps: "));
    EXPECT_TRUE(manager->LastPercentSent().empty()) << "a failed first report leaves nothing recorded as sent";
    EXPECT_TRUE(Profile().empty());

    // The failed entries were dropped from the record, so the next check finds nothing sent and
    // reports all sixteen, including those at 0.
    GameServices::SetReportsFail(false);
    Run(30.0);
    EXPECT_EQ(Sent(AchievementKeys::FirstSteps), 100.0);
    EXPECT_EQ(Profile().size(), 16u);
    EXPECT_EQ(Profile().at(IdOf(AchievementKeys::FirstSteps)), 100);

    // A failure goes back to the value sent before it...
    Foundation::SetTimesAscended(5);
    GameServices::SetReportsFail(true);
    // Reaches the check at 62 s. 50 percent is recorded when sent, and the failed answer restores
    // the 0 sent before.
    Run(30.0);
    EXPECT_EQ(Sent(AchievementKeys::ContinuumAdept), 0.0);
    // ...unless a later report has replaced it by the time the failure is answered.
    Foundation::SetTimesAscended(7);
    // Both checks run with no frame between them, so the failure of the 70 percent report is still
    // unanswered when 80 is recorded. That late answer must leave 80 alone; restoring the older
    // value would make the record disagree with the profile.
    manager->CheckAchievements();
    GameServices::SetReportsFail(false);
    Foundation::SetTimesAscended(8);
    manager->CheckAchievements();
    // Six frames, enough for the pending answers to arrive but far from another scheduled check.
    Run(0.1);
    EXPECT_EQ(Sent(AchievementKeys::ContinuumAdept), FloatShare(8, 10));
}

TEST_F(GameServicesManagerTest, WithoutSignInNothingIsReportedAndTheViewStaysShut)
{
    int viewRequests = 0;
    // The event is static and the handler refers to a local counter, so it has to be unsubscribed
    // before this function ends.
    GameServices::AchievementsViewRequested.Subscribe(this, [&] { ++viewRequests; });
    Foundation::FopBuildings().NebulaGenerator.NumberPurchased = 1;

    // Set before Build, because the manager looks at availability when it starts.
    GameServices::SetAvailable(false);
    Build();
    Run(3.0);
    EXPECT_TRUE(log->Contains(LogLevel::Warning, GameServicesManager::NotAvailable));
    EXPECT_EQ(GameServices::PendingCount(), 0) << "no sign-in is asked for";
    manager->ShowAchievementsUI();
    EXPECT_TRUE(log->Contains(LogLevel::Warning, GameServicesManager::NotAuthenticated));

    // A refused or failed sign-in schedules no checks.
    GameServices::SetAvailable(true);
    // Drops the earlier warnings, so the count of two below covers just the two sign-in results
    // raised next.
    log->Clear();
    GameServices::AuthStatusChanged.Raise(Engine::SignInStatus::Canceled, "");
    GameServices::AuthStatusChanged.Raise(Engine::SignInStatus::InternalError, "no network");
    // Longer than the 2 s delay and the 30 s interval together, so a check scheduled by mistake
    // would have run.
    Run(40.0);
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "Game Services auth failed or cancelled: no network"));
    EXPECT_EQ(log->Count(LogLevel::Warning), 2);
    EXPECT_TRUE(manager->LastPercentSent().empty());
    // Checks that do run while signed out send nothing.
    manager->CheckAchievements();
    EXPECT_TRUE(manager->LastPercentSent().empty());
    EXPECT_TRUE(Profile().empty());
    EXPECT_EQ(viewRequests, 0);
    GameServices::AchievementsViewRequested.Unsubscribe(this);
}

} // namespace
