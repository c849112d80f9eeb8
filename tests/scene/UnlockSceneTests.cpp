/*
 * Plays the full game scene and checks what the unlock tree shows and hides: tabs, rows, panels,
 * the cards of locked features, the header and the goal line. Some tests write the clock's time, a
 * building count or a currency straight into the game's state and run frames until the unlock is
 * noticed. Others call the unlock manager directly to skip the conditions. One test alters the
 * loaded tree itself and starts the game again, so it has to put the tree back for the tests that
 * follow.
 */
#include "scene/GameScene.h"

#include "engine/ui/Button.h"
#include "src/FoundationOfProgressNameSpace/FoundationOfProductionStaticReferences.h"
#include "src/UnlockNexus/UnlockCardReferences.h"
#include "src/UnlockNexus/UnlockContent.h"
#include "src/UnlockNexus/UnlockKeyNames.h"
#include "src/UnlockNexus/UnlockManager.h"
#include "tests/scene/GameSceneFixture.h"

#include <algorithm>
#include <vector>

namespace
{

using Corvanta::SceneContext;
using Corvanta::SaveData::StaticReferences;
using Corvanta::SceneTests::AllTabs;
using Corvanta::SceneTests::Tab;
using Engine::UiTestPointer;
using Keys = UnlockNexus::UnlockManager::UnlockKeys;

// The real game scene with the real content and unlock tree, driven through the pointer.
class UnlockSceneTest : public Corvanta::SceneTests::GameSceneFixture
{
protected:
    // Fetched anew on each call, so it also holds after a restart has built another scene.
    static UnlockNexus::UnlockManager& Unlocks() { return *UnlockNexus::UnlockManager::Instance.Get(); }

    // Every entry of the tree unlocked, as by a player who has come all the way.
    static void UnlockAll()
    {
        // Unlocking a key can bring up further entries, so one pass over the pending keys may not
        // be enough. The loop ends when a pass leaves nothing to process.
        while (Unlocks().UnlocksToProcess.Count() > 0)
            for (Keys key : Unlocks().UnlocksToProcess.Keys())
                Unlocks().Unlock(key);
    }

    // The names on the cards of locked features under a panel.
    static std::vector<std::string> CardsOn(Tab tab)
    {
        // Names are kept in the order the search finds the cards, and tests that compare whole
        // lists depend on that order. The result is a snapshot, to be taken again after an unlock.
        std::vector<std::string> names;
        for (const auto* card :
             Object(SceneContext::PanelId(tab)).GetComponentsInChildren<UnlockNexus::UnlockCardReferences>(true))
            if (Engine::Ref<const UnlockNexus::UnlockCardReferences>(card))
                names.push_back(card->unlockName->GetText());
        return names;
    }

    // Asks for the hierarchy, so a tab under a hidden parent counts as not shown.
    static bool TabShown(Tab tab) { return Object(SceneContext::TabId(tab)).ActiveInHierarchy(); }
    static Engine::Button& ButtonOf(const std::string& name) { return *Object(name).GetComponent<Engine::Button>(); }
    static std::string GoalText() { return TextOf("GoalText"); }
};

TEST_F(UnlockSceneTest, ANewGameShowsTheHubAndFoundationTabsAndTheFirstGoal)
{
    // Comparing the two truth values checks both directions: the hub and Foundation tabs must be
    // shown, and each other tab must be hidden.
    for (Tab tab : AllTabs)
        EXPECT_EQ(TabShown(tab), tab == Tab::Zero || tab == Tab::FoundationOfProduction) << SceneContext::TabName(tab);
    EXPECT_EQ(GoalText(), "Reach maximum forwards time!") << "the line is filled before its first refresh";
    // The first check shows that the goal is there without waiting, the one after these frames
    // that a refresh leaves it unchanged.
    UiTestPointer::Frame(30);
    EXPECT_EQ(GoalText(), "Reach maximum forwards time!");
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 0);
}

TEST_F(UnlockSceneTest, LockedFeaturesShowTheirCardsOnTheirRealmsPanel)
{
    EXPECT_EQ(CardsOn(Tab::FoundationOfProduction),
              (std::vector<std::string>{"Celestial Foundry", "Resurgence", "Realm of Research"}));
    EXPECT_TRUE(CardsOn(Tab::Zero).empty());
    EXPECT_FALSE(Object("UnlockCardTemplate").ActiveSelf());
    EXPECT_FALSE(Object("OfflineControls").ActiveSelf()) << "nothing banked yet";
}

TEST_F(UnlockSceneTest, ReachingTheForwardLimitOpensTheRealmOfResearchTab)
{
    Click(SceneContext::TabId(Tab::FoundationOfProduction));
    // One second short of the limit. At sixty frames a second the 90 frames below make 1.5
    // seconds, so at normal speed the clock arrives after about 60 and the rest are left for the
    // unlock to be noticed.
    StaticReferences::SetCurrentTime(Clock().MaxForwardTime() - 1.0f);
    UiTestPointer::Frame(90);
    EXPECT_EQ(StaticReferences::TimeScale(), 0.0f) << "the clock stands at the limit";
    EXPECT_TRUE(TabShown(Tab::RealmOfResearch));
    EXPECT_TRUE(Object(SceneContext::TabHighlightId(Tab::RealmOfResearch)).ActiveSelf());
    EXPECT_TRUE(StaticReferences::LiveTree().Unlocks.at(Keys::FoundationOfResearch));
    const std::vector<std::string> cards = CardsOn(Tab::FoundationOfProduction);
    // Counts this one name and leaves the panel's other cards out of the check.
    EXPECT_EQ(std::count(cards.begin(), cards.end(), "Realm of Research"), 0);
    EXPECT_EQ(CardsOn(Tab::RealmOfResearch), (std::vector<std::string>{"Chrono Aperture", "Dark Architect"}));
    // The goal line may change later than the tab, so it gets frames of its own.
    UiTestPointer::Frame(60);
    EXPECT_EQ(GoalText(), "Reach maximum backwards time!");

    // Looking at the realm clears its highlight, and the clock runs back.
    Click(SceneContext::TabId(Tab::RealmOfResearch));
    EXPECT_FALSE(Object(SceneContext::TabHighlightId(Tab::RealmOfResearch)).ActiveSelf());
    EXPECT_EQ(StaticReferences::LayerTab(), Tab::RealmOfResearch);
    UiTestPointer::Frame(2);
    EXPECT_LT(StaticReferences::TimeScale(), 0.0f);

    // The realm stays open after a restart, without a highlight.
    Restart();
    EXPECT_TRUE(TabShown(Tab::RealmOfResearch));
    EXPECT_FALSE(Object(SceneContext::TabHighlightId(Tab::RealmOfResearch)).ActiveSelf());
    // A realm not yet reached must stay closed, which shows that the restart restored the unlocks
    // and did not simply open everything.
    EXPECT_FALSE(TabShown(Tab::EnginesOfExpansion));
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 0);
}

// The offline controls wait for their key; until then the header is no taller than what it shows.
TEST_F(UnlockSceneTest, TheHeaderClosesUpOverTheLockedOfflineControls)
{
    // What the header shows ends at the last row's text; below it only the bar's bottom padding and the row's own
    // share of the bar (a hidden row of 84 units would leave twice the room).
    const auto gapBelow = [](const char* text)
    {
        // The text's box can be taller than its lines, so the lower edge is worked out from the
        // centre and the preferred height. A centre at 1500 with a height of 40 gives 1480; with
        // the goal line's top at 1440 the gap is 40, within the limit of 56.
        const float bottom = RectOf(Object(text)).WorldRect().Center().y -
                             Object(text).GetComponent<Engine::Text>()->PreferredHeight() / 2;
        return bottom - RectOf(Object("GoalLine")).WorldRect().YMax();
    };
    ASSERT_FALSE(Object("OfflineControls").ActiveSelf());
    EXPECT_LE(gapBelow("MaxForwardTimeText"), 56.0f);
    // The goal line's lower edge must meet the top of the layer view, so the room saved in the
    // header goes to the view and leaves no hole. Half a unit allows for rounding.
    EXPECT_NEAR(RectOf(Object("GoalLine")).WorldRect().YMin(), RectOf(Object("LayerView")).WorldRect().YMax(), 0.5f);

    Unlocks().Unlock(Keys::OfflineTime);
    UiTestPointer::Frame(2);
    ASSERT_TRUE(Object("OfflineControls").ActiveInHierarchy());
    // Y grows upwards, so a negative gap would mean that the text runs into the goal line.
    EXPECT_GE(gapBelow("OfflineTimeText"), 0.0f);
    EXPECT_LE(gapBelow("OfflineTimeText"), 56.0f);
    EXPECT_NEAR(RectOf(Object("GoalLine")).WorldRect().YMin(), RectOf(Object("LayerView")).WorldRect().YMax(), 0.5f);
}

TEST_F(UnlockSceneTest, TheDeveloperOptionsWorkFromEveryTab)
{
    // Their opener is the last control of the hub's settings.
    Engine::GameObject& opener = Object("DevOptionsButton");
    Engine::GameObject& settings = Object("SettingsFoldout").GetChild(1);
    // Compares addresses, so another object of the same name would not pass.
    EXPECT_EQ(&settings.GetChild(settings.ChildCount() - 1), &opener);

    // The loop below clicks every tab, so each of them has to be shown first.
    UnlockAll();
    for (Tab tab : AllTabs)
        ASSERT_TRUE(TabShown(tab)) << SceneContext::TabName(tab);
    for (Tab tab : AllTabs)
    {
        SCOPED_TRACE(SceneContext::TabName(tab));
        // Opened before the change of tab, because the check below is that the panel survives it.
        OpenDevOptions();
        Click(SceneContext::TabId(tab));
        // The previous round left the clock near its backward limit. Starting from zero makes each
        // button move it.
        StaticReferences::SetCurrentTime(0);
        ASSERT_TRUE(Object("DevOptionsPanel").ActiveInHierarchy()) << "the panel stays over the tab the player opens";
        // The click's own frame may step the clock once more, away from the limit on a realm running the other way.
        const float step = 1.5f / 60.0f;
        Click("SetMaxForwards");
        EXPECT_NEAR(StaticReferences::CurrentTime(), Clock().MaxForwardTime(), step);
        Click("SetMaxBackwards");
        EXPECT_NEAR(StaticReferences::CurrentTime(), Clock().MaxBackwardTime(), step);
        Click("Close");
        EXPECT_FALSE(Object("DevOptionsPanel").ActiveInHierarchy());
    }

    OpenDevOptions();
    const std::string label = "Label";
    EXPECT_EQ(Object("DevSpeed").FindChild(label)->GetComponent<Engine::Text>()->GetText(), "Inactive");
    Click("DevSpeed");
    EXPECT_TRUE(StaticReferences::DevSpeed());
    EXPECT_EQ(Object("DevSpeed").FindChild(label)->GetComponent<Engine::Text>()->GetText(), "Active");
    Click("Close");
    Click(SceneContext::TabId(Tab::FoundationOfProduction));
    // Away from both limits, because a clock standing at a limit has a time scale of zero whatever
    // its speed.
    StaticReferences::SetCurrentTime(0);
    UiTestPointer::Frame(1);
    EXPECT_EQ(StaticReferences::TimeScale(), 10.0f);
}

TEST_F(UnlockSceneTest, ATreeNamingAnUnknownSceneIdStopsTheGame)
{
    UnlockNexus::UnlockTreeData* tree = UnlockNexus::UnlockContent::Loaded();
    ASSERT_NE(tree, nullptr);
    UnlockNexus::UnlockEntryData& entry = tree->ChildUnlocksDict.front();
    // A copy is needed, since `entry` refers into the loaded tree and the next line changes it
    // there.
    const std::vector<std::string> authored = entry.UnlockedObjects;
    entry.UnlockedObjects.push_back("Tab.Nowhere");
    Engine::Application::Reset();
    // Cleared between the reset and the start, so the error found below must come from the start
    // with the altered tree.
    log->Clear();
    Start();
    // Restored before the checks, so the shared tree is whole again whatever they find.
    entry.UnlockedObjects = authored;

    EXPECT_TRUE(Engine::Application::QuitRequested());
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Error, "content/unlocks.json: asset '" +
                                                           UnlockNexus::UnlockKeyNames::Name(entry.key) +
                                                           "', field 'UnlockedObjects': 'Tab.Nowhere' is not a "
                                                           "scene id"));
}

TEST_F(UnlockSceneTest, FoundationRowsAndPanelsAppearAsTheirKeysUnlock)
{
    using Fop = FoundationOfProgressNameSpace::FoundationOfProductionStaticReferences;
    Click(SceneContext::TabId(Tab::FoundationOfProduction));
    EXPECT_TRUE(Object("Row StarCradle").ActiveInHierarchy());
    EXPECT_TRUE(Object("Row NebulaGenerator").ActiveInHierarchy());
    // Hidden rows are checked by their own flag. ActiveInHierarchy would also be false if just a
    // parent were hidden, and would prove less.
    EXPECT_FALSE(Object("Row CelestialFoundry").ActiveSelf());
    EXPECT_FALSE(Object("Resurgence").ActiveSelf());

    // Written straight into the building's data, with no purchase made. The frames below let the
    // unlock manager find the condition met.
    Fop::FopBuildings().NebulaGenerator.NumberPurchased = 100;
    UiTestPointer::Frame(15);
    EXPECT_TRUE(Object("Row CelestialFoundry").ActiveInHierarchy());
    EXPECT_FALSE(Object("Row NovaSpire").ActiveSelf());
    std::vector<std::string> cards = CardsOn(Tab::FoundationOfProduction);
    EXPECT_EQ(std::count(cards.begin(), cards.end(), "Celestial Foundry"), 0);
    // Opening one feature brings up the card of the next, while that feature's own row is still
    // hidden.
    EXPECT_EQ(std::count(cards.begin(), cards.end(), "Nova Spire"), 1);

    // The same pattern by way of a currency: Resurgence opens, its card goes, and the card for
    // Engines of Expansion takes its turn.
    Fop::FopCurrencies().StellarParticles = 7000000;
    UiTestPointer::Frame(15);
    EXPECT_TRUE(Object("Resurgence").ActiveInHierarchy());
    EXPECT_FALSE(Object("Ascendancy").ActiveSelf());
    cards = CardsOn(Tab::FoundationOfProduction);
    EXPECT_EQ(std::count(cards.begin(), cards.end(), "Resurgence"), 0);
    EXPECT_EQ(std::count(cards.begin(), cards.end(), "Engines of Expansion"), 1);
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 0);
}

} // namespace
