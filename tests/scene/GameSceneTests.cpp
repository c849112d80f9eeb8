/*
 * Checks the game scene around the realms: the tab bar, the clock and its limits, the hub's
 * statistics and settings, offline time, scroll positions and the window layout. Each start opens
 * the unlocks first, so a test can click straight into a realm. Time passes only as frames are
 * run, sixty to a second, and the tests compare the shown text and objects with the values in
 * StaticReferences. ExpectOpen is the shared check that the tab bar, the panels and the stored tab
 * agree.
 */
#include "scene/GameScene.h"

#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/platform/StoreReview.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "src/EventHandler.h"
#include "src/LayerSwitcher.h"
#include "src/UnlockNexus/UnlockManager.h"
#include "src/Utilities/InterfaceContent.h"
#include "tests/scene/GameSceneFixture.h"

namespace
{

using Corvanta::SceneContext;
using Corvanta::SaveData::StaticReferences;
using Corvanta::SceneTests::AllTabs;
using Corvanta::SceneTests::Tab;
using Engine::UiTestPointer;

class GameSceneTest : public Corvanta::SceneTests::GameSceneFixture
{
protected:
    // Restart calls this override as well as SetUp, so the tabs are open again after a reload too.
    void Start() override
    {
        GameSceneFixture::Start();
        OpenEveryUnlock();
    }

    // The unlock tree hides the tabs and controls of what is still locked; these tests reach every realm at once,
    // as a player who has seen every realm open (so no tab is highlighted).
    static void OpenEveryUnlock()
    {
        // Passes repeat until nothing is left to process, which relies on Unlock taking keys out
        // of the collection. Without a manager the loop is skipped.
        UnlockNexus::UnlockManager* unlocks = UnlockNexus::UnlockManager::Instance.Get();
        while (unlocks && unlocks->UnlocksToProcess.Count() > 0)
            for (UnlockNexus::UnlockKeys key : unlocks->UnlocksToProcess.Keys())
                unlocks->Unlock(key);
        // Find is used here because it returns null for a missing highlight, where Object would
        // throw.
        for (Tab tab : AllTabs)
            if (Engine::GameObject* highlight = Scene().Find(SceneContext::TabHighlightId(tab), true))
                highlight->SetActive(false);
    }

    static Engine::Button& TabButton(Tab tab)
    {
        return *Object(SceneContext::TabId(tab)).GetComponent<Engine::Button>();
    }

    // What the player sees of the tab bar: the open layer's panel alone, and its button alone greyed out.
    static void ExpectOpen(Tab open)
    {
        int notInteractable = 0;
        // EXPECT lets the loop go on after a mismatch, so one run names each tab that is wrong.
        for (Tab tab : AllTabs)
        {
            notInteractable += TabButton(tab).Interactable() ? 0 : 1;
            EXPECT_EQ(TabButton(tab).Interactable(), tab != open) << SceneContext::TabName(tab);
            EXPECT_EQ(Object(SceneContext::PanelId(tab)).ActiveInHierarchy(), tab == open)
                << SceneContext::TabName(tab);
        }
        EXPECT_EQ(notInteractable, 1);
        // The stored tab has to agree with the screen, since it decides which tab opens after a
        // restart.
        EXPECT_EQ(StaticReferences::LayerTab(), open);
    }
};

TEST_F(GameSceneTest, NewGameOpensTheHubPausedWithAmberTime)
{
    ExpectOpen(Tab::Zero);
    EXPECT_EQ(TextOf("TimeScaleText"), "Paused");
    // rfind limited to position 0 tests for a prefix: the text has to begin with the colour tag.
    EXPECT_EQ(TextOf("TimeText").rfind("<color=#C69B60>", 0), 0u);
    // The middle of the timeline is time zero; forward time lies to the right of it and backward
    // time to the left.
    EXPECT_FLOAT_EQ(Object("Timeline").GetComponent<Engine::Slider>()->Value(), 0.5f);
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 0);
}

TEST_F(GameSceneTest, ForwardTabRunsTheClockForwardAndBackwardTabRunsItBack)
{
    ClickTab(Tab::FoundationOfProduction);
    ExpectOpen(Tab::FoundationOfProduction);
    UiTestPointer::Frame(60);
    EXPECT_EQ(StaticReferences::TimeScale(), 1.0f);
    // Sixty frames at scale 1 bring the clock to about 1.0; the bound leaves a few frames of
    // slack.
    EXPECT_GT(StaticReferences::CurrentTime(), 0.9f);
    EXPECT_EQ(TextOf("TimeScaleText"), "Time Scale | <color=#98C560>1.0");
    EXPECT_GT(Object("Timeline").GetComponent<Engine::Slider>()->Value(), 0.5f);

    ClickTab(Tab::RealmOfResearch);
    ExpectOpen(Tab::RealmOfResearch);
    // Three seconds backward from about 1 end near -2, well past the bound of -1.
    UiTestPointer::Frame(180);
    EXPECT_EQ(StaticReferences::TimeScale(), -1.0f);
    EXPECT_LT(StaticReferences::CurrentTime(), -1.0f);
    EXPECT_LT(Object("Timeline").GetComponent<Engine::Slider>()->Value(), 0.5f);

    // Every tab opens, each alone.
    for (Tab tab : AllTabs)
    {
        ClickTab(tab);
        ExpectOpen(tab);
    }
}

TEST_F(GameSceneTest, ForwardLimitStopsIntoTheVoidLullUntilABackwardRealmRunsItDown)
{
    // Starting 0.05 short of the forward limit, the clock reaches it almost at once, so nearly the
    // whole second that follows belongs to the lull. That is why VoidLull has to exceed 0.9 while
    // the open realm is credited with nothing.
    StaticReferences::SetCurrentTime(Clock().MaxForwardTime() - 0.05f);
    ClickTab(Tab::EnginesOfExpansion);
    UiTestPointer::Frame(60);
    EXPECT_EQ(StaticReferences::TimeScale(), 0.0f);
    EXPECT_EQ(TextOf("TimeScaleText"), "<color=#C56260><b>Void Lull</b>");
    EXPECT_EQ(TextOf("TimeText").rfind("<color=#C56260>", 0), 0u);
    EXPECT_GT(StaticReferences::TimeSpentInRealms().VoidLull, 0.9f);
    EXPECT_EQ(StaticReferences::TimeSpentInRealms().EnginesOfExpansion, 0.0f);

    ClickTab(Tab::CollapseOfTime);
    UiTestPointer::Frame(30);
    EXPECT_EQ(StaticReferences::TimeScale(), -1.0f);
    // Half a second backward from the limit gives about 0.5 below it; 0.4 leaves room for the
    // frame steps.
    EXPECT_LT(StaticReferences::CurrentTime(), Clock().MaxForwardTime() - 0.4f);
}

// Uses a backward realm because a new game opens the paused hub: a lost save would show up in both
// the open tab and the time scale.
TEST_F(GameSceneTest, SavedTabIsOpenAgainAfterARestart)
{
    ClickTab(Tab::RealmOfResearch);
    UiTestPointer::Frame(30);
    Restart();
    ExpectOpen(Tab::RealmOfResearch);
    UiTestPointer::Frame(1);
    EXPECT_EQ(StaticReferences::TimeScale(), -1.0f);
}

TEST_F(GameSceneTest, HubStatisticsCountTheTimePerRealmAndTheOpenFoldoutIsRemembered)
{
    ClickTab(Tab::FoundationOfProduction);
    UiTestPointer::Frame(120);
    ClickTab(Tab::Zero);
    Engine::GameObject& statsContent = Object("StatsWindow");
    ASSERT_FALSE(statsContent.ActiveSelf()) << "closed on a new game";
    UiTestPointer::Click(RectOf(Object("StatsFoldout").GetChild(0)));
    EXPECT_TRUE(statsContent.ActiveSelf());
    EXPECT_TRUE(StaticReferences::SavedPreferences().StatsFoldout);
    // The statistics text is read only after a frame has run with its window open.
    UiTestPointer::Frame(1);

    const std::string shown = TextOf("TimeSpent");
    EXPECT_NE(shown.find("<b>Foundation of Progress</b>"), std::string::npos) << shown;
    // A realm in which no time was spent is left out of the list.
    EXPECT_EQ(shown.find("<b>Realm of Research</b>"), std::string::npos) << shown;
    EXPECT_GT(StaticReferences::TimeSpentInRealms().FoundationOfProduction, 1.9f);
    // The realm ran for 120 frames, two seconds, at scale 1, so its real and scaled times are
    // about equal.
    EXPECT_GT(StaticReferences::ScaledTimeSpentInRealms().FoundationOfProduction, 1.9f);
    // The hub is paused, so time spent there adds nothing to the scaled count.
    EXPECT_EQ(StaticReferences::ScaledTimeSpentInRealms().EventHorizon, 0.0f);

    Restart();
    EXPECT_TRUE(Object("StatsWindow").ActiveSelf());
    // An unflipped arrow belongs to an open fold-out. The settings were never opened, so they have
    // to come back closed.
    EXPECT_FALSE(Object("StatsFoldout").GetChild(0).FindChild("Arrow")->GetComponent<Engine::Image>()->FlipVertical());
    EXPECT_FALSE(Object("SettingsFoldout").GetChild(1).ActiveSelf());
}

TEST_F(GameSceneTest, OfflineTimeIsSwitchedOnByThePlayerAndDoublesTheScale)
{
    Engine::Button& activate = *Object("OfflineActivateButton").GetComponent<Engine::Button>();
    EXPECT_FALSE(activate.Interactable());
    // Reports an absence of 600 directly instead of waiting for one; the banked time is what makes
    // the button pressable.
    Corvanta::EventHandler::AwayForTime(600);
    EXPECT_TRUE(activate.Interactable());
    // The controls open with the banked time; the player presses them once they are drawn.
    UiTestPointer::Frame(1);

    UiTestPointer::Click(RectOf(activate.GetGameObject()));
    EXPECT_TRUE(StaticReferences::OfflineTimeActive());
    EXPECT_EQ(activate.GetGameObject().GetComponentInChildren<Engine::Text>()->GetText(), "Active");

    ClickTab(Tab::FoundationOfProduction);
    UiTestPointer::Frame(2);
    // The forward realm's scale of 1 is doubled to 2, and after these two frames the full 600 is
    // still banked.
    EXPECT_EQ(StaticReferences::TimeScale(), 2.0f);
    EXPECT_EQ(StaticReferences::OfflineTime(), 600.0);
}

TEST_F(GameSceneTest, OnlyOpeningCollapseOfTimeAsksForAStoreReviewAndOnlyWhenAllowed)
{
    // The count is compared with its value at the start, so requests made earlier in the same
    // process don't matter. SetUp has switched reviews off, which makes the first round of tabs
    // the forbidden case.
    const int before = Engine::StoreReview::RequestCount();
    for (Tab tab : AllTabs)
        ClickTab(tab);
    EXPECT_EQ(Engine::StoreReview::RequestCount(), before);

    Engine::StoreReview::SetReviewAllowed(true);
    for (Tab tab : AllTabs)
        ClickTab(tab);
    // Seven tabs are opened and exactly one request may follow.
    EXPECT_EQ(Engine::StoreReview::RequestCount(), before + 1);
}

TEST_F(GameSceneTest, WipingFromTheHubSettingsStartsANewGameWhoseCountersStartAtZero)
{
    ClickTab(Tab::FoundationOfProduction);
    UiTestPointer::Frame(120);
    ClickTab(Tab::Zero);
    // Hub time is booked in the very frame of the wipe: it must not carry the old game's sum into the new one.
    UiTestPointer::Frame(120);
    UiTestPointer::Click(RectOf(Object("SettingsFoldout").GetChild(0)));
    ASSERT_TRUE(Object("SettingsFoldout").GetChild(1).ActiveSelf());
    // The save actions come after the display preferences, below the fold: scroll down to them as a player would.
    for (int notch = 0; notch < 20 && UiTestPointer::Center(RectOf(Object("WipeAllDataButton"))).y <
                                          RectOf(Object("LayerView")).WorldRect().y + 100;
         ++notch)
        UiTestPointer::Scroll(UiTestPointer::Center(RectOf(Object("LayerView"))), -1);
    UiTestPointer::Click(RectOf(Object("WipeAllDataButton")));
    UiTestPointer::Click(RectOf(Object("YesButton")));
    UiTestPointer::Frame(30);

    EXPECT_EQ(StaticReferences::TimeSpentInRealms().FoundationOfProduction, 0.0f);
    // The old game had spent two seconds in the hub and the new one has run for about half a
    // second. A sum carried over the wipe would therefore break the bound of 1.
    EXPECT_LT(StaticReferences::TimeSpentInRealms().EventHorizon, 1.0f);
    ExpectOpen(Tab::Zero);
}

// A wheel notch moves the layer about three lines of text, and every tab is where the player left it when it opens
// again, so a control seen on a tab is still under the pointer.
TEST_F(GameSceneTest, EachTabKeepsItsScrollPositionAndANotchMovesThreeLines)
{
    // One scroll view serves the tabs, so this is the same content object throughout the test, and
    // its offset has to be exchanged whenever the tab changes.
    Engine::RectTransform& content = *Object("Scroll").GetComponent<Engine::ScrollRect>()->Content();
    const Engine::Vector2 middle = UiTestPointer::Center(RectOf(Object("LayerView")));
    ClickTab(Tab::FoundationOfProduction);
    UiTestPointer::Frame(2);
    ASSERT_EQ(content.AnchoredPosition().y, 0.0f);
    UiTestPointer::Scroll(middle, -1);
    // One notch is 110 units; the tolerance covers rounding only.
    EXPECT_NEAR(content.AnchoredPosition().y, 110.0f, 0.5f);
    UiTestPointer::Scroll(middle, -1);
    const float foundation = content.AnchoredPosition().y;
    Engine::GameObject& row = Row("NebulaGenerator").GetGameObject();
    // Remembered so that the row itself, and not just the content's offset, can be shown to return
    // to the same height.
    const Engine::Vector2 seen = UiTestPointer::Center(RectOf(row));

    ClickTab(Tab::Zero);
    UiTestPointer::Frame(2);
    EXPECT_EQ(content.AnchoredPosition().y, 0.0f) << "the hub was never scrolled";
    // Opening the settings adds their content to the hub, which gives the notch something to
    // scroll.
    UiTestPointer::Click(RectOf(Object("SettingsFoldout").GetChild(0)));
    UiTestPointer::Scroll(middle, -1);
    UiTestPointer::Frame(2);
    const float hub = content.AnchoredPosition().y;
    EXPECT_GT(hub, 0.0f);

    ClickTab(Tab::FoundationOfProduction);
    UiTestPointer::Frame(2);
    EXPECT_EQ(content.AnchoredPosition().y, foundation);
    EXPECT_EQ(UiTestPointer::Center(RectOf(row)).y, seen.y);
    ClickTab(Tab::Zero);
    UiTestPointer::Frame(2);
    // Coming back a second time shows that the two tabs keep separate offsets and that neither
    // overwrites the other.
    EXPECT_EQ(content.AnchoredPosition().y, hub);
}

// A landscape window shows the portrait design as a centred column at its full height, as wide as the column may
// grow.
TEST_F(GameSceneTest, ALandscapeWindowShowsThePortraitDesignAsACentredColumn)
{
    // The full height of 720 stands for 1920 design units, a factor of 0.375, and the centre of
    // the 1280 wide window is at 640.
    Engine::Screen::SetSize(1280, 720);
    UiTestPointer::Frame(2);
    const Engine::Rect frame = RectOf(Object("Frame")).WorldRect();
    EXPECT_NEAR(frame.height, 720.0f, 0.5f);
    EXPECT_NEAR(frame.Center().x, 640.0f, 0.5f);
    const float limit = Corvanta::Utilities::InterfaceContent::Loaded()->columnMaxWidth;
    // The limit is in design units, so dividing it by the design height of 1920 gives the column's
    // proportions at any window size. A limit of 1200, for example, would give 0.625, or 450 of
    // the 720 pixels.
    EXPECT_NEAR(frame.width / frame.height, limit / 1920.0f, 0.001f);
    const Engine::Rect header = RectOf(Object("TimelineBar")).WorldRect();
    // A quarter of the height is 180 pixels here. A header scaled by the window's width would grow
    // far taller than its portrait share.
    EXPECT_LT(header.height / 720.0f, 0.25f) << "the header takes its portrait share of the height";
    EXPECT_GE(header.XMin(), frame.XMin());
    EXPECT_LE(header.XMax(), frame.XMax());
}

TEST_F(GameSceneTest, SceneIdsNameTheSharedPieces)
{
    // Only a fresh build hands out the context; the ids it registered are the objects found here by name.
    for (Tab tab : AllTabs)
    {
        // Object throws for an unknown name, so not throwing proves that the tab exists.
        EXPECT_NO_THROW(Object(SceneContext::TabId(tab)));
        // The highlights exist but are hidden, because OpenEveryUnlock switched them off after the
        // start.
        EXPECT_FALSE(Object(SceneContext::TabHighlightId(tab)).ActiveSelf());
    }
    Engine::GameObject& settings = Object("SettingsFoldout");
    // Fold-outs are reached by child index throughout these tests, with the header at 0 and the
    // content at 1; this pins down that order.
    EXPECT_EQ(settings.GetChild(1).Name(), "Content");
    EXPECT_NE(Scene().Find("Logic"), nullptr);
    EXPECT_NE(Object("Logic").FindChild("Oracle"), nullptr);
}

} // namespace
