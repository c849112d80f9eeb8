/*
 * Exercises the upgrade card end to end: each test puts one or more cards on a real canvas, runs
 * frames by hand and checks what the card shows, charges and stores. The card works from three
 * shared sources, namely the upgrade asset, the level saved under the asset's guid and the
 * fragment stock, and it redraws them on a timer. Tests therefore change a source first and then
 * either run enough frames for a refresh or deliberately click before one. What is set before the
 * scene loads is already in the first drawing; what is set later shows only after a refresh or a
 * purchase.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/DataAssets.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTestPointer.h"
#include "src/RealmOfResearchNamespace/RealmOfResearchStaticReferences.h"
#include "src/StaticReferences.h"
#include "src/TimeManagement/TimeManager.h"
#include "src/UpgradeSystem/CurrencyManager.h"
#include "src/UpgradeSystem/UpgradeManager.h"
#include "src/UpgradeSystem/UpgradeReferences.h"
#include "src/UpgradeSystem/UpgradeSo.h"
#include "src/Utilities/CalcUtils.h"

namespace
{

using ::Corvanta::SaveData::SaveData;
using ::Corvanta::SaveData::StaticReferences;
using ::Corvanta::Utilities::CalcUtils;
using BuyMode = SaveData::BuyMode;
using Engine::UiTestPointer;
using RealmOfResearchNamespace::RealmOfResearchStaticReferences;
using TimeManagement::TimeManager;
using UpgradeSystem::CurrencyManager;
using UpgradeSystem::StatType;
using UpgradeSystem::UpgradableStat;
using UpgradeSystem::UpgradeManager;
using UpgradeSystem::UpgradeReferences;
using UpgradeSystem::UpgradeSo;

// Seven of these frames make about 0.117 s, just past the card's 0.1 s refresh, which is why
// Refresh runs seven and not six.
constexpr double FrameSeconds = 1.0 / 60.0;
// Each level costs twice the one before, so bulk prices and affordable counts are exact.
constexpr double BaseCost = 10.0;
// With base 10 a level costs 10 * 2^level, so n levels from level L cost 10 * 2^L * (2^n - 1).
// These are whole numbers that a double holds exactly, so the tests can compare the remaining
// stock with EXPECT_EQ.
constexpr double Ratio = 2.0;
// The clock's stat starts at 1 and the modifier is additive, so level 10 gives 1 + 10 * 0.5 = 6.
constexpr double TimeScalePerLevel = 0.5;

// One card on a real canvas with the upgrade registry and the clock (whose TimeScale stat the upgrade raises), as
// the game scene holds them; the player reaches the card through the event system.
class UpgradeReferencesTests : public testing::Test
{
protected:
    // Builds the state that outlives a scene, before any scene exists. The asset is added after
    // the clear, which would otherwise drop it, and a fresh save is installed so that levels,
    // stock and buy mode don't carry over from the test before. Tests may change the save or the
    // asset between this and Load.
    void SetUp() override
    {
        Engine::Application::Reset();
        Engine::DataAssets::Clear();
        Engine::Screen::SetSize(1080, 1920);
        StaticReferences::InstallTree(std::make_unique<SaveData>());
        // The tab decides which way the clock runs. The click test relies on this one when it
        // expects a negative time scale.
        StaticReferences::SetLayerTab(SaveData::Tab::RealmOfResearch);
        asset = &AddAsset("Temporal Flow", "card-test-flow", -1);
    }
    // Cards point at the upgrade asset, so the application is reset before the assets are cleared.
    void TearDown() override
    {
        Engine::Application::Reset();
        Engine::DataAssets::Clear();
    }

    // Registers an upgrade and returns a reference to the stored asset, whose ownership has gone
    // to DataAssets. A maxPurchases of -1 means no limit, which the card shows as ∞.
    static UpgradeSo& AddAsset(std::string name, std::string guid, int maxPurchases)
    {
        auto upgrade = std::make_unique<UpgradeSo>();
        // The name is used twice, so this copy has to come before the move into upgradeName below.
        upgrade->SetName(name);
        upgrade->guid = std::move(guid);
        upgrade->upgradeName = std::move(name);
        upgrade->description = "The clock runs faster.";
        upgrade->baseCost = BaseCost;
        upgrade->costMultiplier = Ratio;
        upgrade->maxPurchases = maxPurchases;
        UpgradeSystem::EffectGroup group;
        group.tags = {"Timeline"};
        group.modifications.push_back({StatType::TimeScale, UpgradeSystem::ModifierType::Additive, TimeScalePerLevel});
        upgrade->effectGroups.push_back(group);
        return Engine::DataAssets::Add(std::move(upgrade));
    }

    // Plain pointers into the scene, which owns the objects; they are good only while that scene
    // is loaded. They let a test read the widgets without going through the component under test.
    struct Card
    {
        UpgradeReferences* references = nullptr;
        Engine::Button* button = nullptr;
        Engine::Text* name = nullptr;
        Engine::Text* description = nullptr;
        Engine::Text* level = nullptr;
        Engine::Text* cost = nullptr;
        Engine::Text* buyText = nullptr;
    };

    // Builds the scene with one card per entry of setUps, each set up by its entry before the scene starts.
    void Load(std::vector<std::function<void(UpgradeReferences&)>> setUps = {{}})
    {
        // The lambda captures locals by reference and fills cards, so the load has to run it
        // before returning; the tests read cards[0] straight after Load.
        Engine::SceneManager::LoadSceneWith(
            [&](Engine::Scene& scene)
            {
                Engine::GameObject& logic = scene.CreateObject("Logic");
                scene.CreateObject("UpgradeManager", &logic).AddComponent<UpgradeManager>();
                auto& clock = scene.CreateObject("TimeManager", &logic).AddComponent<TimeManager>();
                // TimeScale has the base value 1, so the tests expect 1 + level * 0.5 once the
                // upgrade has been applied.
                clock.UpgradableStats = {{StatType::MaxTime, UpgradableStat(300)},
                                         {StatType::MaxForwardsTime, UpgradableStat(0)},
                                         {StatType::MaxBackwardsTime, UpgradableStat(0)},
                                         {StatType::TimeScale, UpgradableStat(1)}};
                Engine::GameObject& canvas = Engine::UiFactory::CreateCanvas(scene);
                Engine::UiFactory::CreateEventSystem(scene);
                for (size_t i = 0; i < setUps.size(); ++i)
                {
                    cards.push_back(MakeCard(canvas, "Card" + std::to_string(i)));
                    // The default argument is a single empty function, which gives one card with
                    // default flags. Calling an empty std::function throws, hence the check.
                    if (setUps[i])
                        setUps[i](*cards.back().references);
                }
            },
            "test");
        // One frame lets the components start and the cards draw for the first time, so tests can
        // check texts right after Load.
        Steps(1);
    }

    // Creates the widgets as children of the card's root and then wires them into the component,
    // as a scene author would. Being children matters to the copy test, which expects a copied
    // card to refer to its own widgets.
    Card MakeCard(Engine::GameObject& canvas, std::string name)
    {
        Card card;
        Engine::GameObject& root = Engine::UiFactory::CreateRect(canvas, std::move(name));
        card.references = &root.AddComponent<UpgradeReferences>();
        const auto text = [&](const char* part)
        {
            Engine::Text& t = Engine::UiFactory::CreateText(root, part, "", 30, {1, 1, 1, 1});
            // A text that took raycasts could catch the click meant for the button.
            t.SetRaycastTarget(false);
            return &t;
        };
        card.name = text("Name");
        card.description = text("Description");
        card.level = text("Level");
        card.cost = text("Cost");
        card.button = &Engine::UiFactory::CreateButton(root, "Buy", "");
        card.buyText = Engine::UiFactory::LabelOf(card.button->GetGameObject());
        UpgradeReferences& references = *card.references;
        references.upgradeName = card.name;
        references.description = card.description;
        references.level = card.level;
        references.cost = card.cost;
        references.buyButton = card.button;
        references.buyButtonText = card.buyText;
        // Every card gets the same asset and so shares one saved level. Buying through one card
        // moves them all, which the maxed and the copy tests use.
        references.upgrade = asset;
        return card;
    }

    static void Steps(int count)
    {
        for (int i = 0; i < count; ++i)
            Engine::Application::Step(FrameSeconds);
    }
    // Long enough for every card's 0.1 s refresh to come round.
    static void Refresh() { Steps(7); }
    // Runs frames until the card has just refreshed, so the next refresh is a full interval away.
    static void WaitForRefresh(const Card& card)
    {
        // The marker is a text the card never writes itself, so its disappearance proves a
        // refresh. Twelve frames are 0.2 s, twice the interval, so a card whose timer has stopped
        // fails the assertion instead of looping for ever.
        card.buyText->SetText("(stale)");
        for (int i = 0; i < 12 && card.buyText->GetText() == "(stale)"; ++i)
            Steps(1);
        ASSERT_NE(card.buyText->GetText(), "(stale)") << "the card stopped refreshing";
    }
    // Presses at the button's place on the screen instead of calling the handler, so raycasts and
    // the button's interactable state take part in the result.
    static void Click(const Card& card)
    {
        UiTestPointer::Click(static_cast<Engine::RectTransform&>(card.button->GetTransform()));
    }

    int Level() const { return StaticReferences::UpgradeLevels()[asset->guid]; }
    // Writes the saved level directly, without paying or redrawing. It stands for level changes
    // that come from elsewhere in the game.
    void SetLevel(int value) const { StaticReferences::UpgradeLevels()[asset->guid] = value; }
    static double Stock() { return CurrencyManager::EntropyFragments(); }
    // The expected price of count levels starting at level: Price(3, 2) is 40 + 80 + 160 = 280.
    static double Price(int count, int level) { return CalcUtils::BuyXCost(count, BaseCost, Ratio, level); }
    static TimeManager& Clock() { return *TimeManager::timeManager.Get(); }
    static double TimeScaleStat() { return Clock().GetStat(StatType::TimeScale)->CachedValue(); }
    static std::string Blue() { return "<color=#B6FFFF>"; }
    static std::string Red() { return "<color=#C56260>"; }

    UpgradeSo* asset = nullptr;
    std::vector<Card> cards;
};

// One card is driven through every case, so each case must set all the inputs; anything left out
// would leak in from the case before.
TEST_F(UpgradeReferencesTests, ThePurchaseCountFollowsTheBuyModeCappedAtThePurchasesLeft)
{
    Load();
    const Card& card = cards[0];
    struct Case
    {
        int maxPurchases;
        int level;
        BuyMode mode;
        bool rounded;
        double stock;
        int count;
    };
    // Rounded buying goes up to the next multiple of the mode: from 23 with Buy10 it is 7 levels
    // to 30, from 37 with Buy50 it is 13 to 50, and from 40 with Buy100 it is 60 to 100. Unrounded
    // buying takes the full 10. The purchases left cap both, so 5 - 3 leaves 2. BuyMax takes what
    // the stock pays for, 280 buying 3 levels from level 2, but offers 1 when it pays for none.
    const std::vector<Case> cases = {
        {5, 3, BuyMode::Buy10, true, 1e9, 2},           {5, 3, BuyMode::Buy10, false, 1e9, 2},
        {-1, 23, BuyMode::Buy10, true, 0, 7},           {-1, 23, BuyMode::Buy10, false, 0, 10},
        {-1, 37, BuyMode::Buy50, true, 0, 13},          {-1, 40, BuyMode::Buy100, true, 0, 60},
        {-1, 7, BuyMode::Buy1, true, 1e9, 1},           {-1, 0, BuyMode::BuyMax, true, 0, 1},
        {-1, 2, BuyMode::BuyMax, true, Price(3, 2), 3}, {4, 0, BuyMode::BuyMax, true, 1e12, 4},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("max " + std::to_string(c.maxPurchases) + " level " + std::to_string(c.level) + " mode " +
                     std::to_string(static_cast<int>(c.mode)));
        asset->maxPurchases = c.maxPurchases;
        SetLevel(c.level);
        StaticReferences::SetPurchaseMode(c.mode);
        StaticReferences::SetRoundedBulkBuy(c.rounded);
        CurrencyManager::SetEntropyFragments(c.stock);
        // The button's text changes only on a refresh, whereas the count, the cost and the
        // affordable flag are asked of the card directly.
        Refresh();

        EXPECT_EQ(card.references->PurchaseAmount(false), c.count);
        EXPECT_EQ(card.buyText->GetText(), "Buy (" + std::to_string(c.count) + ")");
        // The cost covers the capped count, not the mode's: two levels from level 3 are 80 + 160 =
        // 240, even though the mode is Buy10. It is reported whether or not the stock can pay it.
        EXPECT_DOUBLE_EQ(card.references->Cost(), Price(c.count, c.level));
        EXPECT_EQ(card.references->Affordable(), c.stock >= Price(c.count, c.level));
    }

    // At the maximum nothing is left to buy, and a level stored above it (card level-ups may do that) buys none.
    asset->maxPurchases = 5;
    // Level 8 of 5 would leave -3 purchases, so the count has to stop at zero. The argument of
    // PurchaseAmount makes no difference here.
    for (int level : {5, 8})
    {
        SetLevel(level);
        EXPECT_EQ(card.references->PurchaseAmount(false), 0);
        EXPECT_EQ(card.references->PurchaseAmount(true), 0);
    }
}

TEST_F(UpgradeReferencesTests, TheTextsShowTheUpgradeAndAnAffordableCostLineInHighlight)
{
    // Level, mode and stock are set before the scene loads, so the first drawing already has them
    // and no refresh is needed.
    SetLevel(3);
    StaticReferences::SetPurchaseMode(BuyMode::Buy1);
    CurrencyManager::SetEntropyFragments(500);
    Load();
    const Card& card = cards[0];

    EXPECT_EQ(card.name->GetText(), "<b>Temporal Flow</b>");
    EXPECT_EQ(card.description->GetText(), "The clock runs faster.");
    EXPECT_EQ(card.level->GetText(), "<b>Level</b> | <color=#98C560>3</color> / ∞");
    // The stock comes first and the price second, each in its own colour tag and behind a minus
    // sign. At level 3 one level costs 10 * 2^3 = 80, which 500 covers, so both are in the
    // highlight colour.
    EXPECT_EQ(card.cost->GetText(), "<b>Cost</b> | " + Blue() + "-" + CalcUtils::FormatNumber(500) + "</color>/ " +
                                        Blue() + "-" + CalcUtils::FormatNumber(80) + "</color> Entropy Fragments");
    EXPECT_EQ(card.references->AffordableString(), Blue());
    EXPECT_EQ(card.buyText->GetText(), "Buy (1)");
    EXPECT_TRUE(card.button->Interactable());

    // A limit changed on the asset reaches the card at its next refresh, and a number then
    // replaces the ∞.
    asset->maxPurchases = 12;
    Refresh();
    EXPECT_EQ(card.level->GetText(), "<b>Level</b> | <color=#98C560>3</color> / 12");
}

// The stock of 9 is one short of the first level's price of 10, so the affordable count is zero.
// The card still offers one level, so the player sees a price to save for.
TEST_F(UpgradeReferencesTests, BuyMaxWithNothingAffordableOffersOneLevelInRedThatCannotBeBought)
{
    StaticReferences::SetPurchaseMode(BuyMode::BuyMax);
    CurrencyManager::SetEntropyFragments(9);
    Load();
    const Card& card = cards[0];

    EXPECT_EQ(card.buyText->GetText(), "Buy (1)");
    EXPECT_EQ(card.cost->GetText(), "<b>Cost</b> | " + Red() + "-" + CalcUtils::FormatNumber(9) + "</color>/ " + Red() +
                                        "-" + CalcUtils::FormatNumber(10) + "</color> Entropy Fragments");
    EXPECT_FALSE(card.button->Interactable());

    // A click on the closed button must change neither the level nor the stock.
    Click(card);
    EXPECT_EQ(Level(), 0);
    EXPECT_EQ(Stock(), 9);

    // The refresh follows the stock: once one level is paid for, the button opens and the line turns highlight.
    CurrencyManager::SetEntropyFragments(10);
    Refresh();
    EXPECT_TRUE(card.button->Interactable());
    EXPECT_EQ(card.references->AffordableString(), Blue());
}

TEST_F(UpgradeReferencesTests, AClickBuysTheBuyModeCountPaysItAndRaisesTheStat)
{
    StaticReferences::SetPurchaseMode(BuyMode::Buy10);
    // Ten levels from zero cost 10 * 1023 = 10230. The 5 on top must be left over, which shows
    // that exactly the price is taken.
    CurrencyManager::SetEntropyFragments(Price(10, 0) + 5);
    Load();
    const Card& card = cards[0];
    ASSERT_TRUE(card.button->Interactable());

    Click(card);
    EXPECT_EQ(Level(), 10);
    EXPECT_EQ(Stock(), 5);
    EXPECT_DOUBLE_EQ(TimeScaleStat(), 1 + 10 * TimeScalePerLevel);
    EXPECT_EQ(card.level->GetText(), "<b>Level</b> | <color=#98C560>10</color> / ∞") << "redrawn at once";
    // The next ten levels cost 10475520 and only 5 is left, so the same redraw that shows the new
    // level also closes the button.
    EXPECT_FALSE(card.button->Interactable());
    EXPECT_EQ(Clock().TempTimeScale(), 0.0f) << "this card leaves the clock's scale to the next tab switch";

    // A card that changes the time scale has the clock take it again after the purchase.
    card.references->updateTimeScale = true;
    CurrencyManager::SetEntropyFragments(Price(10, 10));
    // The purchase closed the button, so the new stock has to reach the card through a refresh
    // before a click can work again.
    Refresh();
    Click(card);
    EXPECT_EQ(Level(), 20);
    EXPECT_EQ(Stock(), 0);
    // The stat is 1 + 20 * 0.5 = 11, and the clock takes it as -11 because the research tab is
    // selected.
    EXPECT_FLOAT_EQ(Clock().TempTimeScale(), -(1 + 20 * TimeScalePerLevel)) << "backward on the research tab";
}

// The button's state is only as fresh as the last refresh, so the purchase itself has to check the
// stock and the limit again. Both halves wait for a refresh first, which leaves the most time to
// click before the next one corrects the button.
TEST_F(UpgradeReferencesTests, AClickOnAButtonLeftOpenByTheLastRefreshBuysNothingThatCannotBePaidOrIsMaxed)
{
    StaticReferences::SetPurchaseMode(BuyMode::Buy10);
    asset->maxPurchases = 20;
    CurrencyManager::SetEntropyFragments(Price(10, 0));
    Load();
    const Card& card = cards[0];

    // The stock falls between two refreshes: the button still says it can be bought.
    WaitForRefresh(card);
    ASSERT_TRUE(card.button->Interactable());
    // One fragment below the price of 10230 is enough to make the purchase impossible, while the
    // button stays open.
    CurrencyManager::SetEntropyFragments(Price(10, 0) - 1);
    Click(card);
    EXPECT_EQ(Level(), 0);
    EXPECT_EQ(Stock(), Price(10, 0) - 1);

    // The upgrade maxes between two refreshes (a card level-up elsewhere).
    CurrencyManager::SetEntropyFragments(1e9);
    WaitForRefresh(card);
    ASSERT_TRUE(card.button->Interactable());
    // No purchases are left now, but the button was drawn at level 0. The huge stock rules out a
    // lack of fragments as the reason why nothing is bought.
    SetLevel(20);
    Click(card);
    EXPECT_EQ(Level(), 20);
    EXPECT_EQ(Stock(), 1e9);
}

TEST_F(UpgradeReferencesTests, AMaxedCardSaysMaxedStopsRefreshingAndHidesUnlessItIsKept)
{
    asset->maxPurchases = 2;
    SetLevel(2);
    CurrencyManager::SetEntropyFragments(1e9);
    ASSERT_TRUE(RealmOfResearchStaticReferences::HideMaxedResearches()) << "a new game hides maxed research";
    // Three cards on one maxed upgrade differ only in their flags: the first hides, the second
    // stays and stops its timer, the third stays and keeps its timer. The flags are set before the
    // scene starts, so they already count at the first refresh.
    Load({{},
          [](UpgradeReferences& r) { r.dontHideMaxed = true; },
          [](UpgradeReferences& r)
          {
              r.dontHideMaxed = true;
              r.continueInvoke = true;
          }});
    Refresh();
    const Card& hidden = cards[0];
    const Card& kept = cards[1];
    const Card& refreshing = cards[2];

    EXPECT_FALSE(hidden.references->GetGameObject().ActiveSelf());
    EXPECT_TRUE(kept.references->GetGameObject().ActiveSelf());
    EXPECT_EQ(kept.cost->GetText(), "<b>Cost</b> | Maxed");
    EXPECT_EQ(kept.buyText->GetText(), "Maxed");
    EXPECT_FALSE(kept.button->Interactable());
    // Nothing on a maxed card changes by itself, so its timer ends unless continueInvoke asks for
    // it to go on.
    EXPECT_FALSE(kept.references->IsInvoking(UpgradeReferences::RefreshTimer));
    EXPECT_TRUE(refreshing.references->IsInvoking(UpgradeReferences::RefreshTimer));

    // Hidden only while maxed: a level below the maximum shows it, the maximum hides it again.
    SetLevel(1);
    // A hidden card has no running timer and can't notice the change itself, so someone has to
    // call SetActive for it.
    hidden.references->SetActive();
    EXPECT_TRUE(hidden.references->GetGameObject().ActiveSelf());
    SetLevel(2);
    hidden.references->SetActive();
    EXPECT_FALSE(hidden.references->GetGameObject().ActiveSelf());

    // Shown again once the player shows maxed research; its timer starts again and stops at its next refresh.
    RealmOfResearchStaticReferences::SetHideMaxedResearches(false);
    hidden.references->SetActive();
    EXPECT_TRUE(hidden.references->GetGameObject().ActiveSelf());
    // Showing the card enables it, and that starts the timer even though the upgrade is maxed.
    // Only the refresh that follows finds this out and stops it, hence the opposite check after
    // Refresh.
    EXPECT_TRUE(hidden.references->IsInvoking(UpgradeReferences::RefreshTimer));
    Refresh();
    EXPECT_FALSE(hidden.references->IsInvoking(UpgradeReferences::RefreshTimer));
    EXPECT_EQ(hidden.buyText->GetText(), "Maxed");
}

// Buy10 with one purchase left buys a single level for 10 * 2^2 = 40. The card must hide as part
// of that click, without waiting for a refresh.
TEST_F(UpgradeReferencesTests, BuyingTheLastLevelHidesTheCard)
{
    asset->maxPurchases = 3;
    SetLevel(2);
    StaticReferences::SetPurchaseMode(BuyMode::Buy10);
    CurrencyManager::SetEntropyFragments(1e9);
    Load();
    const Card& card = cards[0];
    ASSERT_EQ(card.buyText->GetText(), "Buy (1)");

    Click(card);
    EXPECT_EQ(Level(), 3);
    EXPECT_EQ(Stock(), 1e9 - Price(1, 2));
    EXPECT_FALSE(card.references->GetGameObject().ActiveSelf());
}

TEST_F(UpgradeReferencesTests, TheClickHandlerAndTheRefreshLiveOnlyWhileTheCardIsEnabled)
{
    Load();
    const Card& card = cards[0];
    EXPECT_EQ(card.button->onClick.RuntimeListenerCount(), 1);
    EXPECT_TRUE(card.references->IsInvoking(UpgradeReferences::RefreshTimer));

    // Disabling has to undo what enabling did, both the button's listener and the timer. A
    // listener left behind would add up with each enabling and make one click buy several times.
    card.references->GetGameObject().SetActive(false);
    EXPECT_EQ(card.button->onClick.RuntimeListenerCount(), 0);
    EXPECT_FALSE(card.references->IsInvoking(UpgradeReferences::RefreshTimer));

    card.references->GetGameObject().SetActive(true);
    card.references->GetGameObject().SetActive(false);
    card.references->GetGameObject().SetActive(true);
    EXPECT_EQ(card.button->onClick.RuntimeListenerCount(), 1) << "one handler however often it is enabled";

    // The refresh runs at once on enabling, not a full interval later.
    card.buyText->SetText("(stale)");
    card.references->GetGameObject().SetActive(false);
    card.references->GetGameObject().SetActive(true);
    // One frame is a sixth of the refresh interval, so the new text can only come from a refresh
    // made on enabling.
    Steps(1);
    EXPECT_EQ(card.buyText->GetText(), "Buy (1)");
}

// Calls the purchase directly, with no button in between. Buy1 is set to show that the mode is
// ignored, and updateTimeScale to show that this path doesn't pass the scale on to the clock.
TEST_F(UpgradeReferencesTests, AutomaticPurchaseBuysTheMostAffordableLevelsWhateverTheMode)
{
    StaticReferences::SetPurchaseMode(BuyMode::Buy1);
    Load({[](UpgradeReferences& r) { r.updateTimeScale = true; }});
    UpgradeReferences& card = *cards[0].references;

    // Here nothing affordable means nothing bought, unlike the BuyMax offer on the button, which
    // still names one level.
    card.AutoPurchaseUpgrade();
    EXPECT_EQ(Level(), 0) << "nothing with an empty stock";

    SetLevel(3);
    // Four levels from level 3 cost 80 + 160 + 320 + 640 = 1200, so the stock is used up exactly
    // and the level goes from 3 to 7.
    CurrencyManager::SetEntropyFragments(Price(4, 3));
    card.AutoPurchaseUpgrade();
    EXPECT_EQ(Level(), 7);
    EXPECT_EQ(Stock(), 0);
    EXPECT_LT(Stock(), Price(1, 7));
    EXPECT_DOUBLE_EQ(TimeScaleStat(), 1 + 7 * TimeScalePerLevel);
    EXPECT_EQ(Clock().TempTimeScale(), 0.0f) << "automatic buying leaves the time scale alone";
    EXPECT_EQ(cards[0].level->GetText(), "<b>Level</b> | <color=#98C560>7</color> / ∞");

    // Bounded by the purchases left; a maxed upgrade buys nothing more.
    asset->maxPurchases = 9;
    CurrencyManager::SetEntropyFragments(1e12);
    // Two purchases are left up to 9, and they cost 1280 + 2560 = 3840, however much more the
    // stock could pay for. The second call finds none left and takes nothing.
    card.AutoPurchaseUpgrade();
    EXPECT_EQ(Level(), 9);
    EXPECT_EQ(Stock(), 1e12 - Price(2, 7));
    card.AutoPurchaseUpgrade();
    EXPECT_EQ(Level(), 9);
    EXPECT_EQ(Stock(), 1e12 - Price(2, 7));
}

// A copied card must have its references turned to the copied children. If they still pointed at
// the original's widgets, the copy would redraw the wrong card and listen to the wrong button.
TEST_F(UpgradeReferencesTests, ACopiedCardSellsThroughItsOwnTextsAndButton)
{
    StaticReferences::SetPurchaseMode(BuyMode::Buy1);
    CurrencyManager::SetEntropyFragments(1e9);
    Load();
    const Card& original = cards[0];
    Engine::GameObject& copyObject = Engine::SceneManager::ActiveScene().Instantiate(
        original.references->GetGameObject(), original.references->GetGameObject().Parent());
    auto* copy = copyObject.GetComponent<UpgradeReferences>();
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->buyButton.Get(), original.button);
    EXPECT_EQ(copy->buyButton->GetGameObject().Parent(), &copyObject);
    EXPECT_EQ(copy->level->GetGameObject().Parent(), &copyObject);
    // Gives the copy time to start and draw before it is clicked.
    Refresh();

    // The copy is drawn over the original, so the click lands on its button and buys once.
    UiTestPointer::Click(static_cast<Engine::RectTransform&>(copy->buyButton->GetTransform()));
    // Both cards sell the same upgrade, so a click that reached both handlers would raise the
    // shared level to 2.
    EXPECT_EQ(Level(), 1);
    EXPECT_EQ(copy->level->GetText(), "<b>Level</b> | <color=#98C560>1</color> / ∞");
}

} // namespace
