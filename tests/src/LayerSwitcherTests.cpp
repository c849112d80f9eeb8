/*
 * Builds a small scene with a tab bar, presses its buttons or calls the switcher directly, and
 * checks which panels are active, which button is disabled, which tab is stored and how often the
 * timescale signal fires. LoadGame wires the scene and fills the panels map that ExpectOpen reads,
 * so it has to run before any check. The signal counter starts in SetUp, before the scene exists,
 * and therefore includes the signal raised while loading. The stored tab lives outside the scene,
 * which lets a test set it before loading or find it again after a restart.
 */
#include "src/LayerSwitcher.h"

#include "engine/platform/StoreReview.h"
#include "tests/src/TimeManagement/ClockFixture.h"

#include <map>

namespace TimelineTests
{
namespace
{

using Corvanta::LayerSwitcher;
using Engine::LogLevel;

// The loops below press or check these in order, and totals such as 1 + 7 signals depend on the
// seven entries. A further tab needs a case in LoadGame's switch too, since slot and objects start
// as null and are dereferenced after it.
constexpr Tab AllTabs[] = {Tab::Zero,
                           Tab::RealmOfResearch,
                           Tab::FoundationOfProduction,
                           Tab::CollapseOfTime,
                           Tab::EnginesOfExpansion,
                           Tab::TemporalRifts,
                           Tab::ChronicleArchives};

// The clock plus a tab bar with one button and one panel per layer; the hub's array also holds a shared object
// that the Foundation shows as well.
class LayerSwitcherTest : public ClockTest
{
protected:
    void SetUp() override
    {
        ClockTest::SetUp();
        // The review permission is shared by the whole process, so it is cleared here and again in
        // TearDown; otherwise the test that allows reviews could affect the next one.
        Engine::StoreReview::SetReviewAllowed(false);
        timescaleSignals = 0;
        Corvanta::OverlordEvents::UpdateTimescale.Subscribe(this, [this] { ++timescaleSignals; });
    }

    void TearDown() override
    {
        // The handler captures this fixture, so it has to be gone before the fixture is destroyed.
        Corvanta::OverlordEvents::UpdateTimescale.Unsubscribe(this);
        Engine::StoreReview::SetReviewAllowed(false);
        ClockTest::TearDown();
    }

    LayerSwitcher& LoadGame()
    {
        LoadClock(
            [this](Engine::Scene& scene)
            {
                auto& bar = scene.CreateObject<Engine::RectTransform>("TabBar");
                auto& switcher = bar.AddComponent<LayerSwitcher>();
                auto& shared = scene.CreateObject("SharedPanel");
                // The shared object is listed once among the things to hide but in the object
                // lists of two tabs. Hiding has to come before showing, or opening the Foundation
                // would hide what it had just shown.
                switcher.toDisable.push_back(&shared);
                for (Tab tab : AllTabs)
                {
                    const std::string name = std::to_string(static_cast<int>(tab));
                    auto& button =
                        scene.CreateObject<Engine::RectTransform>("Tab" + name, &bar).AddComponent<Engine::Button>();
                    auto& panel = scene.CreateObject("Panel" + name);
                    // A second LoadGame overwrites each entry, so after a restart the map points
                    // at the new scene's panels.
                    panels[tab] = &panel;
                    switcher.toDisable.push_back(&panel);
                    LayerSwitcher::Objects* objects = nullptr;
                    Engine::Ref<Engine::Button>* slot = nullptr;
                    // The switcher names its fields by number and the tabs by layer; this switch
                    // pairs them. A wrong pairing would show up as ButtonOf returning a button
                    // that opens another panel.
                    switch (tab)
                    {
                    case Tab::Zero:
                        slot = &switcher.zero, objects = &switcher.zeroObjects;
                        break;
                    case Tab::FoundationOfProduction:
                        slot = &switcher.one, objects = &switcher.oneObjects;
                        break;
                    case Tab::EnginesOfExpansion:
                        slot = &switcher.five, objects = &switcher.fiveObjects;
                        break;
                    case Tab::ChronicleArchives:
                        slot = &switcher.twenty, objects = &switcher.twentyObjects;
                        break;
                    case Tab::RealmOfResearch:
                        slot = &switcher.minusOne, objects = &switcher.minusOneObjects;
                        break;
                    case Tab::CollapseOfTime:
                        slot = &switcher.minusFive, objects = &switcher.minusFiveObjects;
                        break;
                    case Tab::TemporalRifts:
                        slot = &switcher.minusTwenty, objects = &switcher.minusTwentyObjects;
                        break;
                    }
                    *slot = &button;
                    objects->push_back(&panel);
                    if (tab == Tab::Zero || tab == Tab::FoundationOfProduction)
                        objects->push_back(&shared);
                }
            });
        return *Switcher();
    }

    // Searched for on each call instead of being kept, because a restart builds a new scene and a
    // stored pointer would dangle.
    static LayerSwitcher* Switcher() { return Engine::SceneManager::ActiveScene().FindObjectOfType<LayerSwitcher>(); }

    // What the player sees: the open panels and the buttons that cannot be pressed.
    void ExpectOpen(Tab open)
    {
        int notInteractable = 0;
        for (Tab tab : AllTabs)
        {
            Engine::Button* button = Switcher()->ButtonOf(tab);
            notInteractable += button->Interactable() ? 0 : 1;
            EXPECT_EQ(button->Interactable(), tab != open) << static_cast<int>(tab);
            EXPECT_EQ(panels[tab]->ActiveSelf(), tab == open) << static_cast<int>(tab);
        }
        EXPECT_EQ(notInteractable, 1);
        // The check relies on Find passing over inactive objects: the shared panel still exists
        // when hidden, yet the lookup has to return null.
        EXPECT_EQ(Engine::SceneManager::ActiveScene().Find("SharedPanel") != nullptr,
                  open == Tab::Zero || open == Tab::FoundationOfProduction);
    }

    std::map<Tab, Engine::GameObject*> panels;
    int timescaleSignals = 0;
};

TEST_F(LayerSwitcherTest, NewGameOpensTheHub)
{
    LoadGame();
    ExpectOpen(Tab::Zero);
    EXPECT_EQ(StaticReferences::LayerTab(), Tab::Zero);
    EXPECT_EQ(timescaleSignals, 1);
}

TEST_F(LayerSwitcherTest, EachButtonOpensItsOwnLayerAndStoresIt)
{
    LoadGame();
    for (Tab tab : AllTabs)
    {
        // Invoking the event directly bypasses the Interactable state, so the first round also
        // presses the button of the tab that is already open.
        Switcher()->ButtonOf(tab)->onClick.Invoke();
        ExpectOpen(tab);
        EXPECT_EQ(StaticReferences::LayerTab(), tab);
    }
    // One signal comes from the load and one from each of the seven presses, including the press
    // on the open tab.
    EXPECT_EQ(timescaleSignals, 1 + 7);
}

TEST_F(LayerSwitcherTest, SavedTabIsOpenAgainAfterARestartAndTheClockUsesItsScale)
{
    LoadGame();
    Switcher()->ButtonOf(Tab::CollapseOfTime)->onClick.Invoke();
    Steps(1);
    ASSERT_EQ(StaticReferences::TimeScale(), -2.0f);

    // A restart with the same tree: the scene is built again and the tab bar replays the stored tab.
    Engine::Application::Reset();
    // Clears the scale left from before the restart, so the -2 checked below can only come from
    // the replayed tab.
    StaticReferences::SetTimeScale(0.0f);
    LoadGame();
    ExpectOpen(Tab::CollapseOfTime);
    Steps(1);
    EXPECT_EQ(StaticReferences::TimeScale(), -2.0f);
}

TEST_F(LayerSwitcherTest, SceneControlsSwitchWithoutStoringTheChoice)
{
    LoadGame();
    Switcher()->ButtonOf(Tab::RealmOfResearch)->onClick.Invoke();
    // Opens the layer for the moment only: the stored tab stays at RealmOfResearch, the last one
    // chosen by button.
    Switcher()->SetLayerFive();
    ExpectOpen(Tab::EnginesOfExpansion);
    EXPECT_EQ(StaticReferences::LayerTab(), Tab::RealmOfResearch);

    // The minigame's completion opens the Chronicle Archives and stores it.
    Switcher()->SetTab(Tab::ChronicleArchives, true);
    ExpectOpen(Tab::ChronicleArchives);
    EXPECT_EQ(StaticReferences::LayerTab(), Tab::ChronicleArchives);
}

TEST_F(LayerSwitcherTest, OnlyCollapseOfTimeAsksForAReviewAndOnlyWhenAllowed)
{
    LoadGame();
    // The later counts are compared with this baseline because the request counter is not reset by
    // the fixture.
    const int before = Engine::StoreReview::RequestCount();
    for (Tab tab : AllTabs)
        Switcher()->ButtonOf(tab)->onClick.Invoke();
    EXPECT_EQ(Engine::StoreReview::RequestCount(), before) << "not allowed";

    Engine::StoreReview::SetReviewAllowed(true);
    for (Tab tab : AllTabs)
        Switcher()->ButtonOf(tab)->onClick.Invoke();
    // Seven presses add a single request, so the other six layers stay silent even with
    // permission.
    EXPECT_EQ(Engine::StoreReview::RequestCount(), before + 1);
    EXPECT_TRUE(log->Contains(LogLevel::Info, "Store review requested."));
}

TEST_F(LayerSwitcherTest, TabOutsideTheRangeHidesEverythingLogsTwiceAndStillSignals)
{
    LoadGame();
    log->Clear();
    // Drops the signal from loading, so the 1 expected below belongs to SetTab alone.
    timescaleSignals = 0;
    Switcher()->SetTab(static_cast<Tab>(8), true);
    int noTab = 0;
    for (const auto& entry : log->Entries())
        noTab += entry.message == "NoTab" ? 1 : 0;
    EXPECT_EQ(noTab, 2) << "once when shown, once when saving";
    EXPECT_EQ(StaticReferences::LayerTab(), Tab::Zero);
    EXPECT_EQ(timescaleSignals, 1);
    for (Tab tab : AllTabs)
    {
        // Everything is hidden and every button enabled before the tab is looked at, so an unknown
        // value leaves no panel open and no button disabled.
        EXPECT_TRUE(Switcher()->ButtonOf(tab)->Interactable());
        EXPECT_FALSE(panels[tab]->ActiveSelf());
    }
}

TEST_F(LayerSwitcherTest, SavedTabOutsideTheRangeOpensNothing)
{
    // Has to be stored before LoadGame, because the tab bar replays the stored tab while the scene
    // starts.
    StaticReferences::SetLayerTab(static_cast<Tab>(12));
    LoadGame();
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "NoTab"));
    for (Tab tab : AllTabs)
        EXPECT_TRUE(panels[tab]->ActiveSelf()) << "nothing was switched";
    Steps(5);
    // With no layer opened, the clock gets no scale to apply, even after several steps.
    EXPECT_EQ(StaticReferences::TimeScale(), 0.0f);
}

} // namespace
} // namespace TimelineTests
