#include "scene/ResearchScreen.h"

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "src/FoundationOfProgressNameSpace/BuildingReferences.h"
#include "src/FoundationOfProgressNameSpace/FoundationOfProductionStaticReferences.h"
#include "src/RealmOfResearchNamespace/RealmOfResearchStaticReferences.h"
#include "src/RealmOfResearchNamespace/ResearchContent.h"
#include "src/UpgradeSystem/UpgradeManager.h"
#include "src/UpgradeSystem/UpgradeReferences.h"
#include "src/UpgradeSystem/UpgradeSo.h"
#include "tests/scene/GameSceneFixture.h"

namespace
{

using Corvanta::SceneContext;
using Corvanta::SaveData::StaticReferences;
using Corvanta::SceneTests::Tab;
using Engine::UiTestPointer;
using FoundationOfProgressNameSpace::BuildingReferences;
using FopRefs = FoundationOfProgressNameSpace::FoundationOfProductionStaticReferences;
using RorRefs = RealmOfResearchNamespace::RealmOfResearchStaticReferences;
using UpgradeSystem::UpgradeReferences;

// The player reaches the Realm of Research and plays it through the pointer only.
class ResearchScreenTest : public Corvanta::SceneTests::GameSceneFixture
{
protected:
    static UpgradeReferences& Card(const std::string& upgradeName)
    {
        return *Object("UpgradeCard " + upgradeName).GetComponent<UpgradeReferences>();
    }
    static Engine::Dropdown& Dropdown() { return *Object("Dropdown").GetComponent<Engine::Dropdown>(); }

    static Engine::GameObject* FindBelow(Engine::GameObject& root, const std::string& name)
    {
        if (root.Name() == name)
            return &root;
        for (int i = 0; i < root.ChildCount(); ++i)
            if (Engine::GameObject* found = FindBelow(root.GetChild(i), name))
                return found;
        return nullptr;
    }

    // Runs the game at the engine's longest frame until the condition holds (or the time is up).
    template <class Condition> static bool RunUntil(Condition condition, double seconds)
    {
        for (double t = 0; t < seconds && !condition(); t += 1.0 / 3.0)
            Engine::Application::Step(1.0 / 3.0);
        return condition();
    }

    // The Foundation from a new game to the Void Lull at the forward limit, which opens the research tab.
    static void PlayToTheForwardLimit()
    {
        ClickTab(Tab::FoundationOfProduction);
        ScrollAndClick(Row("NebulaGenerator").buyButton->GetGameObject());
        ASSERT_TRUE(RunUntil(
            [] {
                return Object(SceneContext::TabId(Tab::RealmOfResearch)).ActiveSelf() &&
                       StaticReferences::TimeScale() == 0.0f;
            },
            400.0));
        EXPECT_GE(StaticReferences::CurrentTime(), Clock().MaxForwardTime() - 0.2f);
        EXPECT_EQ(StaticReferences::TimeScale(), 0.0f) << "the Foundation stands in the Void Lull";
    }

    // The research tab opened without playing the whole first run: the clock is put just short of the limit.
    static void OpenResearch()
    {
        ClickTab(Tab::FoundationOfProduction);
        StaticReferences::SetCurrentTime(Clock().MaxForwardTime() - 1.0f);
        ASSERT_TRUE(RunUntil([] { return Object(SceneContext::TabId(Tab::RealmOfResearch)).ActiveSelf(); }, 10.0));
        ClickTab(Tab::RealmOfResearch);
        UiTestPointer::Frame(2);
    }
};

} // namespace

// Reach the forward limit, open the Realm of Research, buy researchers, watch Entropy Fragments grow while the clock
// runs backward and drains the Foundation, buy a research upgrade that widens the timeline, switch back; all of it
// survives a restart.
TEST_F(ResearchScreenTest, TheTwoRealmsPlayTogetherThroughThePointer)
{
    PlayToTheForwardLimit();
    ClickTab(Tab::RealmOfResearch);
    UiTestPointer::Frame(2);
    EXPECT_TRUE(Object("Panel.RealmOfResearch").ActiveInHierarchy());
    EXPECT_LT(StaticReferences::TimeScale(), 0.0f) << "the clock runs backward";

    const float limitTime = StaticReferences::CurrentTime();
    const double particles = FopRefs::FopCurrencies().StellarParticles;
    ASSERT_GT(particles, 0.0);
    ASSERT_TRUE(RunUntil([] { return RorRefs::Currencies().EntropyFragments() >= 10.0; }, 120.0));
    EXPECT_LT(StaticReferences::CurrentTime(), limitTime);
    EXPECT_LT(FopRefs::FopCurrencies().StellarParticles, particles) << "the research tab drains the Foundation";

    BuildingReferences& loom = Row("FractureLoom");
    ASSERT_TRUE(loom.buyButton->Interactable());
    ScrollAndClick(loom.buyButton->GetGameObject());
    const double looms = RorRefs::RorBuildings().FractureLoom.NumberPurchased;
    EXPECT_GE(looms, 1.0);
    EXPECT_EQ(loom.owned->GetText().rfind("<color=#98C560>-", 0), 0u) << loom.owned->GetText();

    const double before = RorRefs::Currencies().EntropyFragments();
    Engine::Application::Step(1.0 / 3.0);
    EXPECT_GT(RorRefs::Currencies().EntropyFragments(), before) << "Entropy Fragments grow while the clock runs back";

    UpgradeReferences& reach = Card("Receding Past");
    OpenFoldout("Category Reach");
    ASSERT_TRUE(RunUntil([&] { return reach.Affordable(); }, 300.0));
    UiTestPointer::Frame(7);
    const float backward = Clock().MaxBackwardTime();
    ScrollAndClick(reach.buyButton->GetGameObject());
    const int level = reach.upgrade->GetCurrentLevel();
    EXPECT_GE(level, 1);
    EXPECT_LT(Clock().MaxBackwardTime(), backward) << "the upgrade pulls the backward limit further back";

    ClickTab(Tab::FoundationOfProduction);
    UiTestPointer::Frame(2);
    EXPECT_GT(StaticReferences::TimeScale(), 0.0f);
    const double fragments = RorRefs::Currencies().EntropyFragments();
    const float time = StaticReferences::CurrentTime();
    Engine::Application::Step(1.0 / 3.0);
    EXPECT_EQ(RorRefs::Currencies().EntropyFragments(), fragments) << "research stands while the Foundation runs";
    EXPECT_GT(StaticReferences::CurrentTime(), time);

    const float widened = Clock().MaxBackwardTime();
    Restart();
    EXPECT_EQ(RorRefs::RorBuildings().FractureLoom.NumberPurchased, looms);
    EXPECT_NEAR(RorRefs::Currencies().EntropyFragments(), fragments, 1.0);
    EXPECT_EQ(Card("Receding Past").upgrade->GetCurrentLevel(), level);
    EXPECT_FLOAT_EQ(Clock().MaxBackwardTime(), widened);
    EXPECT_TRUE(Object(SceneContext::TabId(Tab::RealmOfResearch)).ActiveSelf());
}

// The tab's pieces as a new player finds them: five rows of which the locked three wait hidden, the consumption
// texts, the categories with their cards, the dropdown with the open sub-panels, and the two buttons.
TEST_F(ResearchScreenTest, TheTabShowsItsRowsCategoriesDropdownAndButtons)
{
    OpenResearch();
    UiTestPointer::Frame(30);

    for (const char* tier : {"VoidScribe", "FractureLoom"})
        EXPECT_TRUE(Row(tier).GetGameObject().ActiveInHierarchy()) << tier;
    for (const char* tier : {"DarkArchitect", "CollapseEngine", "SingularityVault"})
        EXPECT_FALSE(Row(tier).GetGameObject().ActiveSelf()) << tier << " waits for its unlock";
    EXPECT_NE(Row("VoidScribe").extraInfoUnderCost->GetText().find("Stellar Particles"), std::string::npos);
    EXPECT_NE(Row("FractureLoom").extraInfoUnderCost->GetText().find("Boosting Creation by"), std::string::npos);
    EXPECT_EQ(Row("VoidScribe").buyButton.Get(), nullptr) << "the producing tier is never bought";
    EXPECT_EQ(Row("FractureLoom").cost->GetText().rfind("<b>Cost</b> | ", 0), 0u);

    std::vector<std::string> options;
    for (const auto& option : Dropdown().Options())
        options.push_back(option.text);
    EXPECT_EQ(options, (std::vector<std::string>{"Timeline Research", "Foundation Research"}))
        << "Deep Research opens at the far end of the past";
    EXPECT_TRUE(Object("SubPanel Timeline Research").ActiveInHierarchy());
    EXPECT_FALSE(Object("SubPanel Foundation Research").ActiveSelf());
    EXPECT_TRUE(Object("Category Reach").ActiveInHierarchy());
    EXPECT_FALSE(Card("Stretched Horizon").GetGameObject().ActiveInHierarchy()) << "its category starts folded";
    OpenFoldout("Category Reach");
    EXPECT_TRUE(Card("Stretched Horizon").GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(Card("Stretched Horizon").upgradeName->GetText(), "<b>Stretched Horizon</b>");
    EXPECT_EQ(Object("MaxedButton").GetComponentInChildren<Engine::Text>()->GetText(), "Maxed Upgrades | Hidden");
}

// A category the player opens stays open through a restart, since its state travels with the save; wiping the save
// folds it again, as it was for the new player.
TEST_F(ResearchScreenTest, AnOpenedCategoryComesBackOpenAfterARestartAndAWipeFoldsIt)
{
    const std::string& guid =
        RealmOfResearchNamespace::ResearchContent::LoadedPanel()->subPanels.front().categories.front().foldoutGuid;
    OpenResearch();
    Engine::GameObject& content = Object("Category Reach").GetChild(1);
    EXPECT_FALSE(content.ActiveSelf()) << "a category never opened starts folded";
    EXPECT_FALSE(StaticReferences::Foldouts().at(guid));
    ScrollAndClick(Object("Category Reach").GetChild(0));
    EXPECT_TRUE(content.ActiveInHierarchy());
    EXPECT_TRUE(StaticReferences::Foldouts().at(guid));
    EXPECT_FALSE(Object("Category Flow").GetChild(1).ActiveSelf()) << "each category has a state of its own";

    Restart();
    ClickTab(Tab::RealmOfResearch);
    UiTestPointer::Frame(2);
    EXPECT_TRUE(Object("Category Reach").GetChild(1).ActiveInHierarchy());
    EXPECT_FALSE(Object("Category Reach").GetChild(0).FindChild("Arrow")->GetComponent<Engine::Image>()->FlipVertical())
        << "the arrow of an open category is not flipped";
    EXPECT_FALSE(Object("Category Flow").GetChild(1).ActiveSelf());

    WipeAllData();
    EXPECT_FALSE(StaticReferences::Foldouts().at(guid));
    OpenResearch();
    EXPECT_FALSE(Object("Category Reach").GetChild(1).ActiveSelf());
}

// Opening or closing a category leaves what is under the pointer where it was.
TEST_F(ResearchScreenTest, ACategoryOpensAndClosesUnderThePointer)
{
    OpenResearch();
    Engine::GameObject& header = Object("Category Reach").GetChild(0);
    ScrollAndClick(header);
    const Engine::Vector2 at = UiTestPointer::Center(RectOf(header));
    UiTestPointer::Frame(2);
    EXPECT_NEAR(UiTestPointer::Center(RectOf(header)).y, at.y, 0.5f);
    UiTestPointer::Click(RectOf(header));
    UiTestPointer::Frame(2);
    EXPECT_NEAR(UiTestPointer::Center(RectOf(header)).y, at.y, 0.5f);
}

// A category whose cards are all maxed and hidden leaves only its header: no empty strip below it. Showing the
// maxed cards brings the strip back with them.
TEST_F(ResearchScreenTest, ACategoryOfHiddenMaxedCardsLeavesNoEmptyStrip)
{
    OpenResearch();
    Engine::GameObject& category = Object("Category Reach");
    Engine::GameObject& header = category.GetChild(0);
    Engine::GameObject& content = category.GetChild(1);
    OpenFoldout("Category Reach");
    ASSERT_TRUE(content.ActiveInHierarchy());
    for (UpgradeReferences* card : content.GetComponentsInChildren<UpgradeReferences>(true))
    {
        UpgradeSystem::UpgradeManager::Instance->AddLevelsToUpgrade(*card->upgrade, card->upgrade->maxPurchases);
        card->SetActive();
    }
    UiTestPointer::Frame(2);
    EXPECT_TRUE(category.ActiveInHierarchy()) << "the header stays until the categories are evaluated again";
    EXPECT_FALSE(content.GetComponent<Engine::Image>()->Enabled());
    EXPECT_NEAR(RectOf(category).WorldRect().height, RectOf(header).WorldRect().height, 0.5f);

    ScrollAndClick(Object("MaxedButton"));
    UiTestPointer::Frame(2);
    EXPECT_TRUE(content.GetComponent<Engine::Image>()->Enabled());
    EXPECT_GT(RectOf(category).WorldRect().height, RectOf(header).WorldRect().height + 100);
}

// A maxed card hides and shows again with each press of the maxed-upgrades button; a card still locked behind its
// unlock stays out of sight through both presses.
TEST_F(ResearchScreenTest, TheMaxedButtonPressedTwiceRevealsNoLockedCard)
{
    UpgradeReferences& flow = Card("Quickened Flow");
    StaticReferences::UpgradeLevels()[flow.upgrade->guid] = flow.upgrade->maxPurchases;
    OpenResearch();
    UpgradeReferences& locked = Card("Architect's Blueprint");
    EXPECT_FALSE(locked.GetGameObject().ActiveInHierarchy());

    Engine::GameObject& button = Object("MaxedButton");
    Engine::Text& label = *button.GetComponentInChildren<Engine::Text>();
    ScrollAndClick(button);
    EXPECT_EQ(label.GetText(), "Maxed Upgrades | Shown");
    EXPECT_TRUE(flow.GetGameObject().ActiveSelf());
    EXPECT_FALSE(locked.GetGameObject().ActiveInHierarchy());
    ScrollAndClick(button);
    EXPECT_EQ(label.GetText(), "Maxed Upgrades | Hidden");
    EXPECT_FALSE(flow.GetGameObject().ActiveSelf());
    EXPECT_FALSE(locked.GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(Object("Lock Research.Lock.Blueprint").ActiveSelf());
}

// The fold-out and the dropdown keep the player's choices across a restart.
TEST_F(ResearchScreenTest, TheFoldoutAndTheDropdownChoiceSurviveATabTripAndARestart)
{
    OpenResearch();

    Engine::GameObject& header = Object("ResearchBuildings").GetChild(0);
    ScrollAndClick(header);
    EXPECT_FALSE(Row("VoidScribe").GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(RorRefs::ResearchBuildingFoldoutPreference());

    ScrollAndClick(Dropdown().GetGameObject());
    ASSERT_TRUE(Dropdown().IsExpanded());
    Engine::GameObject* item = FindBelow(*Dropdown().ListObject(), "Item 1: Foundation Research");
    ASSERT_NE(item, nullptr);
    UiTestPointer::Click(RectOf(*item));
    EXPECT_TRUE(Object("SubPanel Foundation Research").ActiveInHierarchy());
    EXPECT_FALSE(Object("SubPanel Timeline Research").ActiveSelf());
    EXPECT_EQ(RorRefs::UpgradeDropdownIndex(), 1);

    // A trip to the hub rebuilds the options; the caption still names the page shown, and the first page can
    // be chosen again.
    ClickTab(Tab::Zero);
    ClickTab(Tab::RealmOfResearch);
    UiTestPointer::Frame(2);
    EXPECT_EQ(Dropdown().CaptionText()->GetText(), "Foundation Research");
    EXPECT_TRUE(Object("SubPanel Foundation Research").ActiveInHierarchy());
    ScrollAndClick(Dropdown().GetGameObject());
    item = FindBelow(*Dropdown().ListObject(), "Item 0: Timeline Research");
    ASSERT_NE(item, nullptr);
    UiTestPointer::Click(RectOf(*item));
    EXPECT_EQ(Dropdown().CaptionText()->GetText(), "Timeline Research");
    EXPECT_TRUE(Object("SubPanel Timeline Research").ActiveInHierarchy());
    EXPECT_FALSE(Object("SubPanel Foundation Research").ActiveSelf());
    EXPECT_EQ(RorRefs::UpgradeDropdownIndex(), 0);
    ScrollAndClick(Dropdown().GetGameObject());
    UiTestPointer::Click(RectOf(*FindBelow(*Dropdown().ListObject(), "Item 1: Foundation Research")));

    Restart();
    ClickTab(Tab::RealmOfResearch);
    UiTestPointer::Frame(2);
    EXPECT_FALSE(Row("VoidScribe").GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(Object("SubPanel Foundation Research").ActiveInHierarchy());
    EXPECT_FALSE(Object("SubPanel Timeline Research").ActiveSelf());
    EXPECT_EQ(Dropdown().Value(), 1);
}
