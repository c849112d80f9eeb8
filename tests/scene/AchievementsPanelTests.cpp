/*
 * Drives the achievements view through clicks and compares the percentages it shows with what the
 * game services answered. The fixture clears the services' static state around every start and
 * teardown, so progress seen after a restart has to come from the profile. A derived fixture
 * repeats the start with the services unavailable.
 */
#include "scene/AchievementsPanel.h"

#include "engine/platform/GameServices.h"
#include "src/FoundationOfProgressNameSpace/FoundationOfProductionStaticReferences.h"
#include "src/GameServices/GameServicesManager.h"
#include "tests/scene/GameSceneFixture.h"

namespace Corvanta::SceneTests
{
namespace
{

using Engine::GameServices;

// The game scene as a fresh process starts it: the game services forget everything but the profile file.
class AchievementsPanelTests : public GameSceneFixture
{
protected:
    void Start() override
    {
        // Both calls come before the base Start, so the scene's own startup already meets the
        // services in the chosen state.
        GameServices::Reset();
        GameServices::SetAvailable(servicesAvailable);
        GameSceneFixture::Start();
    }

    void TearDown() override
    {
        GameSceneFixture::TearDown();
        GameServices::Reset();
    }

    static AchievementsPanel& Panel() { return *Object("Achievements").GetComponent<AchievementsPanel>(); }
    static bool ViewOpen() { return Object("AchievementsView").ActiveInHierarchy(); }
    // The shown percentage of each achievement, in order.
    static std::vector<std::string> Shown()
    {
        std::vector<std::string> shown;
        for (const AchievementsPanel::Entry& entry : Panel().entries)
            shown.push_back(entry.progress->GetText());
        return shown;
    }
    static void ShowAchievements()
    {
        ClickTab(Tab::Zero);
        ScrollAndClick(Object("ShowAchievements"));
    }

    bool servicesAvailable = true;
};

TEST_F(AchievementsPanelTests, ShowsTheProfilesProgressAsItArrivesAndAfterARestart)
{
    // The expected lists below are built with 16 elements, one for each entry.
    ASSERT_EQ(Panel().entries.size(), 16u);
    EXPECT_FALSE(ViewOpen());
    // One purchased generator is what brings the first entry to 100%; it is written straight into
    // the live data, so nothing is reported until the game next checks.
    FoundationOfProgressNameSpace::FoundationOfProductionStaticReferences::FopBuildings()
        .NebulaGenerator.NumberPurchased = 1;

    ShowAchievements();
    ASSERT_TRUE(ViewOpen());
    EXPECT_EQ(Shown(), std::vector<std::string>(16, "0%")) << "nothing reported before the first check";

    Engine::UiTestPointer::Frame(150);
    std::vector<std::string> expected(16, "0%");
    expected[0] = "100%";
    EXPECT_EQ(Shown(), expected) << "the open view follows the answers";

    ScrollAndClick(Object("CloseAchievements"));
    EXPECT_FALSE(ViewOpen());

    Restart();
    ShowAchievements();
    ASSERT_TRUE(ViewOpen());
    EXPECT_EQ(Shown(), expected) << "the profile keeps what was reported";
}

class AchievementsWithoutServices : public AchievementsPanelTests
{
protected:
    // The constructor runs before Start reads the flag; setting it in the test body would be too
    // late for the first start.
    AchievementsWithoutServices() { servicesAvailable = false; }
};

TEST_F(AchievementsWithoutServices, TheButtonOnlyWarnsAndTheViewStaysShut)
{
    // This warning is already logged by startup, before any click; the click then adds the other
    // one.
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Warning, Game_Services::GameServicesManager::NotAvailable));
    ShowAchievements();
    EXPECT_FALSE(ViewOpen());
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Warning, Game_Services::GameServicesManager::NotAuthenticated));
}

} // namespace
} // namespace Corvanta::SceneTests
