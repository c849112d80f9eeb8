// Plays the Collapse of Time on the real content with the real clock from the moment the realm opens: a simple
// player switches every research card on, keeps the slider where a new game puts it, grows workers until the
// Nexus shows a chance of climbing worth trying, then tries; when the clock reaches its backward limit it plays a
// forward realm until the forward limit, and comes back. The fifth tier, which opens the Chronicle Archives, must
// come within a few hours.

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DataAssets.h"
#include "engine/core/Paths.h"
#include "src/CollapseOfTimeNamespace/CollapseContent.h"
#include "src/LayerSwitcher.h"
#include "src/TimeManagement/TimeManager.h"
#include "src/TimeManagement/TimelineContent.h"
#include "src/UpgradeSystem/UpgradeSoLoader.h"
#include "tests/src/CollapseOfTimeNamespace/CollapseFixture.h"

namespace CollapseTests
{

namespace
{

using CollapseOfTimeNamespace::CollapseContent;

// Levels of the clock's research a player has bought by the time the Resonance Chamber's perfect stop opens the
// realm: the timeline widened a good way and time quickened, none of them maxed.
const std::pair<const char*, int> ClockLevelsAtOpening[] = {
    {"Stretched Horizon", 10}, {"Receding Past", 10}, {"Wider Timeline", 5},
    {"Quickened Flow", 4},     {"Temporal Surge", 2},
};

// The chance per full bar at which the player stops growing and tries to climb.
constexpr double ChanceWorthTrying = 0.2;

class CollapsePlayabilityTest : public CollapseTest
{
protected:
    void SetUp() override
    {
        CollapseTest::SetUp();
        Engine::DataAssets::Clear();
        const auto content = Engine::Paths::ContentDirectory();
        ASSERT_TRUE(TimeManagement::TimelineContent::Load(content));
        ASSERT_TRUE(UpgradeSystem::UpgradeSoLoader::Load(content));
        ASSERT_TRUE(CollapseContent::Load(content));
        Engine::ExecutionOrder::Set<::Corvanta::LayerSwitcher>(100);
    }
    void TearDown() override
    {
        CollapseTest::TearDown();
        Engine::DataAssets::Clear();
    }

    static UpgradeSo* Upgrade(const std::string& guid)
    {
        for (UpgradeSo* upgrade : Engine::DataAssets::FindAll<UpgradeSo>())
            if (upgrade->guid == guid || upgrade->upgradeName == guid)
                return upgrade;
        return nullptr;
    }

    void BuildGame(Engine::Scene& scene)
    {
        Engine::GameObject& logic = Logic(scene);
        scene.CreateObject("UpgradeManager", &logic).AddComponent<UpgradeSystem::UpgradeManager>();
        auto& clock = scene.CreateObject("TimeManager", &logic).AddComponent<TimeManagement::TimeManager>();
        clock.UpgradableStats = TimeManagement::TimelineContent::Loaded()->UpgradableStats;
        clock.tags = TimeManagement::TimelineContent::Loaded()->tags;
        switcher = &scene.CreateObject("LayerSwitcher", &logic).AddComponent<::Corvanta::LayerSwitcher>();
        driver = &scene.CreateObject("Driver", &logic).AddComponent<CollapseOfTimeProductionManager>();
        nexus = &scene.CreateObject("Nexus", &logic).AddComponent<EntropyNexus>();
        nexus->entropyTiers = CollapseContent::LoadedNexus()->entropyTiers;
        nexus->SeedRandom(2024);
        driver->entropyNexus = nexus;
        for (const auto* authored : CollapseContent::LoadedCards())
        {
            auto& card = scene.CreateObject(authored->Name(), &logic).AddComponent<CotUpgradeReferences>();
            card.guid = authored->guid;
            card.upgrade = Upgrade(authored->upgrade);
            cards.push_back(&card);
        }
    }

    ::Corvanta::LayerSwitcher* switcher = nullptr;
};

} // namespace

TEST_F(CollapsePlayabilityTest, TheFifthTierOfTheNexusComesWithinAFewHoursOfTheRealmOpening)
{
    for (const auto& [name, level] : ClockLevelsAtOpening)
    {
        UpgradeSo* upgrade = Upgrade(name);
        ASSERT_NE(upgrade, nullptr) << name;
        StaticReferences::UpgradeLevels()[upgrade->guid] = level;
    }
    Load([this](Engine::Scene& scene) { BuildGame(scene); });
    Steps(1);
    TimeManagement::TimeManager& clock = *TimeManagement::TimeManager::timeManager.Get();
    StaticReferences::SetCurrentTime(clock.MaxForwardTime());
    switcher->SetTab(SaveData::Tab::CollapseOfTime, true);
    for (CotUpgradeReferences* card : cards)
        card->OnbuttonPressed();

    constexpr double Step = 1.0 / 3.0;
    const double limit = 6.0 * 3600.0;
    double now = 0.0, collapseTime = 0.0;
    std::vector<double> reached(nexus->entropyTiers.size(), -1.0);
    reached[0] = 0.0;
    int passes = 0;
    while (now < limit && Refs::EntropyTierSaveData() < 4)
    {
        Engine::Application::Step(Step);
        now += Step;
        const bool onCollapse = StaticReferences::LayerTab() == SaveData::Tab::CollapseOfTime;
        if (onCollapse)
            collapseTime += Step;
        const int tier = Refs::EntropyTierSaveData();
        if (reached[tier] < 0.0)
            reached[tier] = now;

        const bool grow = nexus->GetCurrentTier().UpgradeChance * nexus->entropyBuff < ChanceWorthTrying;
        if (grow != Refs::UpgradeVsGrow())
            nexus->Toggle();
        if (StaticReferences::TimeScale() == 0.0f)
        {
            switcher->SetTab(onCollapse ? SaveData::Tab::FoundationOfProduction : SaveData::Tab::CollapseOfTime, true);
            passes += onCollapse ? 1 : 0;
        }
    }
    reached[4] = Refs::EntropyTierSaveData() >= 4 ? now : -1.0;

    int levels = 0;
    for (CotUpgradeReferences* card : cards)
        levels += card->upgrade->GetCurrentLevel();
    std::printf("Nexus fifth tier after %.1f min of play (%.1f min on the Collapse tab, %d backward runs); tiers at "
                "%.0f / %.0f / %.0f / %.0f min; %.3g Temporal Workers; %d research levels; timeline %.0f..%.0f s at "
                "scale %.2f\n",
                now / 60.0, collapseTime / 60.0, passes, reached[1] / 60.0, reached[2] / 60.0, reached[3] / 60.0,
                reached[4] / 60.0, Refs::TemporalWorkers(), levels, clock.MaxBackwardTime(), clock.MaxForwardTime(),
                std::abs(clock.TempTimeScale()));
    ASSERT_EQ(Refs::EntropyTierSaveData(), 4) << "no fifth tier within " << limit / 3600.0 << " h";
    EXPECT_GE(now, 30.0 * 60.0) << "the climb is a realm's worth of play, not minutes";
    EXPECT_LE(now, 4.0 * 3600.0);
    EXPECT_GT(passes, 1) << "the realm alternates with a forward one";
    EXPECT_GT(levels, 0) << "the research share levels the cards on the way";
}

} // namespace CollapseTests
