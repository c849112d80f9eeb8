#include <string>

#include "engine/core/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "src/ChronicleArchivesNamespace/ChronicleArchiveStaticReferences.h"
#include "src/ChronicleArchivesNamespace/Quorvane/QvrStaticReferences.h"
#include "src/UnlockNexus/UnlockKeys.h"
#include "tests/scene/GameSceneFixture.h"

namespace
{

using ChronicleArchivesNamespace::ChronicleArchiveStaticReferences;
using Corvanta::SceneContext;
using Corvanta::SaveData::StaticReferences;
using Corvanta::SceneTests::Tab;
using Engine::UiTestPointer;
using Keys = UnlockNexus::UnlockKeys;
using Refs = ChronicleArchivesNamespace::Quorvane::QvrStaticReferences;

// The player reaches the minigame from the archives and plays it through the pointer only.
class MinigameScreenTest : public Corvanta::SceneTests::GameSceneFixture
{
protected:
    static Engine::GameObject& Panel() { return Object("QvrTab"); }
    static Engine::Button& BuyButtonOf(const std::string& role)
    {
        return *Object("Row " + role).FindChild("Body")->FindChild("BuyButton")->GetComponent<Engine::Button>();
    }

    template <class Condition> static bool RunUntil(Condition condition, double seconds)
    {
        for (double t = 0; t < seconds && !condition(); t += 1.0 / 3.0)
            Engine::Application::Step(1.0 / 3.0);
        return condition();
    }

    // A save late in a run: the archives open, the last infinity point reached, bots a little short of the
    // threshold and assembly lines enough to reach it within a minute of scaled time.
    void CraftLateRun()
    {
        auto& tree = StaticReferences::LiveTree();
        // Every realm before it open, so the unlock tree reaches the archives.
        for (int key = 0; key <= static_cast<int>(Keys::ChronicleArchives); ++key)
            tree.Unlocks[static_cast<Keys>(key)] = true;
        Refs::SetInfinityPoints(27);
        Refs::SetCurrentRuntime(5000.0f);
        Refs::SetBots(Refs::RequiredBotsForInfinity() - 4e18);
        Refs::SetCash(1e6);
        Refs::AllBuildingsSaveData()["Assembly Line"].PurchaseData = {1e17, 0};
        Restart();
    }

    // Scrolls the layer view with the wheel until the object sits inside it.
    static void ScrollIntoView(Engine::GameObject& target)
    {
        Engine::RectTransform& viewport = RectOf(Object("Scroll"));
        for (int i = 0; i < 300; ++i)
        {
            const Engine::Vector2 centre = UiTestPointer::Center(RectOf(target));
            const Engine::Rect view = viewport.WorldRect();
            if (centre.y < view.YMin() + 60)
                UiTestPointer::Scroll(view.Center(), -1);
            else if (centre.y > view.YMax() - 60)
                UiTestPointer::Scroll(view.Center(), 1);
            else
                return;
        }
    }

    static void OpenMinigame()
    {
        ClickTab(Tab::ChronicleArchives);
        UiTestPointer::Frame(2);
        ScrollAndClick(Object("QvrPlayButton"));
        UiTestPointer::Frame(2);
    }
};

} // namespace

// From the archives into the minigame: the tinker, the share slider and a purchase through the pointer, a restart
// in the middle of the run that keeps it, then the run played on at the developer's speed to its completion, which
// closes the panel onto
// the archives, counts for them, starts the chronicle generator and opens the Temporal Rifts.
TEST_F(MinigameScreenTest, TheMinigamePlaysFromItsPanelToACompletion)
{
    CraftLateRun();
    ASSERT_TRUE(RunUntil([] { return Object(SceneContext::TabId(Tab::ChronicleArchives)).ActiveSelf(); }, 5.0));
    OpenMinigame();
    ASSERT_TRUE(Panel().ActiveInHierarchy());
    EXPECT_FALSE(Object(SceneContext::PanelId(Tab::ChronicleArchives)).ActiveSelf()) << "the panel takes its place";

    ScrollAndClick(Object("TinkerButton"));
    EXPECT_TRUE(Refs::TinkerActive());
    ScrollIntoView(Object("BotDistribution"));
    Engine::RectTransform& slider = RectOf(Object("BotDistribution"));
    const Engine::Rect area = slider.WorldRect();
    UiTestPointer::ClickAt({area.XMin() + area.width * 0.1f, area.Center().y});
    EXPECT_LT(Refs::BotDistribution(), 0.3f) << "most bots become workers";

    const double cash = Refs::Cash();
    ScrollAndClick(BuyButtonOf("AiManager").GetGameObject());
    EXPECT_GE(Refs::AllBuildingsSaveData()["AI Manager"].PurchaseData.Purchased, 1.0);
    EXPECT_LT(Refs::Cash(), cash);
    const float runtime = Refs::CurrentRuntime();
    EXPECT_GT(runtime, 5000.0f);

    Restart();
    EXPECT_EQ(Refs::InfinityPoints(), 27);
    EXPECT_TRUE(Refs::TinkerActive());
    EXPECT_GE(Refs::AllBuildingsSaveData()["AI Manager"].PurchaseData.Purchased, 1.0);
    EXPECT_NEAR(Refs::CurrentRuntime(), runtime, 1.0f);
    EXPECT_FALSE(Panel().ActiveInHierarchy()) << "the panel opens only from the play button";
    UiTestPointer::Frame(10);
    EXPECT_NEAR(Refs::CurrentRuntime(), runtime, 1.0f) << "the run stands while its panel is closed";

    // The developer's speed: ten times the scale from the next tab switch on.
    OpenDevOptions();
    Click("DevSpeed");
    Click("Close");
    ClickTab(Tab::Zero);
    OpenMinigame();
    EXPECT_EQ(StaticReferences::TimeScale(), 10.0f);
    ASSERT_TRUE(RunUntil([] { return ChronicleArchiveStaticReferences::QvrCompletionCount() > 0; }, 10.0));
    EXPECT_LT(ChronicleArchiveStaticReferences::QvrFastestCompletionTime(), runtime + 60.0f);
    EXPECT_GT(ChronicleArchiveStaticReferences::QvrFastestCompletionTime(), runtime);
    EXPECT_FALSE(Panel().ActiveSelf()) << "a completion closes the minigame";
    EXPECT_TRUE(Object(SceneContext::PanelId(Tab::ChronicleArchives)).ActiveInHierarchy());
    EXPECT_EQ(StaticReferences::LayerTab(), Tab::ChronicleArchives);
    EXPECT_EQ(Refs::InfinityPoints(), 0);
    EXPECT_EQ(Refs::CurrentRuntime(), 0.0f);
    EXPECT_TRUE(RunUntil([] { return Object(SceneContext::TabId(Tab::TemporalRifts)).ActiveSelf(); }, 2.0))
        << "the first completion opens the Temporal Rifts";
    EXPECT_TRUE(RunUntil([] { return ChronicleArchiveStaticReferences::QvrGeneratorProgress() > 0.0f; }, 2.0))
        << "the chronicle generator runs from the first completion on";

    Restart();
    EXPECT_EQ(ChronicleArchiveStaticReferences::QvrCompletionCount(), 1);
    EXPECT_TRUE(StaticReferences::LiveTree().Unlocks.at(Keys::TemporalRifts));
}

// A tab switch closes the minigame, and the close button leads back to the archives.
TEST_F(MinigameScreenTest, ATabSwitchOrTheCloseButtonClosesThePanel)
{
    CraftLateRun();
    ASSERT_TRUE(RunUntil([] { return Object(SceneContext::TabId(Tab::ChronicleArchives)).ActiveSelf(); }, 5.0));
    OpenMinigame();
    ASSERT_TRUE(Panel().ActiveInHierarchy());
    ClickTab(Tab::Zero);
    EXPECT_FALSE(Panel().ActiveSelf());
    OpenMinigame();
    ASSERT_TRUE(Panel().ActiveInHierarchy());
    ScrollAndClick(Object("QvrCloseButton"));
    EXPECT_FALSE(Panel().ActiveSelf());
    EXPECT_TRUE(Object(SceneContext::PanelId(Tab::ChronicleArchives)).ActiveInHierarchy());
}
