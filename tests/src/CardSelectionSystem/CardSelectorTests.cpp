/*
 * Tests how packs of cards are sold and how the copies bought are drawn by weight. Build turns a
 * short table of packs into upgrades, cards, buttons and a selector in a loaded scene; the tests
 * then set the buy mode and the stock of chronicles, buy, and read back copies, prices and
 * warnings. The selector keeps one running-total table per pack name, and both single draws and
 * grants depend on it, so packs have to be in place before the tables are built. Tests that loop
 * over purchases rebuild the whole fixture for each case.
 */
#include <map>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "src/CardSelectionSystem/CardSelector.h"
#include "src/StaticReferences.h"
#include "tests/src/ChronicleArchivesNamespace/ArchiveFixture.h"

namespace
{

using namespace ArchiveTests;
using Corvanta::CardSelectionSystem::Card;
using Corvanta::CardSelectionSystem::CardCollection;
using Corvanta::CardSelectionSystem::CardSelector;
using Corvanta::SaveData::SaveData;
using Corvanta::SaveData::StaticReferences;

// A rich text without its tags.
std::string Plain(const std::string& text)
{
    // A '<' opens a tag and the next '>' closes it, and neither is copied: "<b>5</b>" becomes "5".
    // A lone '>' is dropped as well.
    std::string out;
    bool inTag = false;
    for (char ch : text)
    {
        if (ch == '<')
            inTag = true;
        else if (ch == '>')
            inTag = false;
        else if (!inTag)
            out += ch;
    }
    return out;
}

// Input to Build for one entry of a pack; the name decides which card it is, so equal names in
// several packs share one card and one upgrade.
struct AuthoredCard
{
    std::string name;
    int rarity;
    float weight;
};
struct AuthoredPack
{
    std::string name;
    double cost;
    std::vector<AuthoredCard> cards;
};

// A card selector with its packs, buttons and price lines; every card's upgrade is priced far out of a purchase's
// reach unless a test says otherwise, so the copies drawn stay in the count.
class CardSelectorTests : public ArchiveTest
{
protected:
    // The fixed seed makes the random draws repeat from run to run, which the tolerances on drawn
    // counts rely on.
    void SetUp() override
    {
        ArchiveTest::SetUp();
        Engine::Random::Seed(20);
    }

    void Build(const std::vector<AuthoredPack>& packs, double cardCost = 1e15)
    {
        // One upgrade per distinct card name. The scene callback below borrows this map and the
        // packs by reference, so it has to finish before Build returns.
        std::map<std::string, UpgradeSystem::UpgradeSo*> upgrades;
        for (const AuthoredPack& pack : packs)
            for (const AuthoredCard& card : pack.cards)
                if (!upgrades.contains(card.name))
                    upgrades[card.name] = &AddUpgrade(card.name, cardCost, 1.5);
        LoadWithRegistry(
            [&](Engine::Scene& scene)
            {
                Engine::GameObject& grid = scene.CreateObject<Engine::RectTransform>("Grid");
                // Cards come before the packs because each pack entry stores a pointer to its
                // card.
                for (auto& [name, upgrade] : upgrades)
                    cards[name] = &AddCard(scene, grid, *upgrade);
                selector = &Logic(scene).AddComponent<CardSelector>();
                for (const AuthoredPack& authored : packs)
                {
                    CardCollection pack;
                    pack.collectionName = authored.name;
                    pack.purchaseCost = authored.cost;
                    Engine::GameObject& row = scene.CreateObject<Engine::RectTransform>("Pack " + authored.name, &grid);
                    pack.purchaseButton =
                        &scene.CreateObject<Engine::RectTransform>("Buy", &row).AddComponent<Engine::Button>();
                    pack.purchaseCostText = &AddText(row, "Cost");
                    for (const AuthoredCard& card : authored.cards)
                        pack.Cards.push_back(Card{cards[card.name], card.rarity, card.weight});
                    // Packs are added before the first step that LoadWithRegistry runs, so
                    // collectionData is ready once Build returns.
                    selector->cardCollections.push_back(std::move(pack));
                }
            });
    }

    // Copies not yet spent on levels. An unknown name throws instead of quietly adding an empty
    // entry, as operator[] would.
    std::int64_t Count(const std::string& card) const { return cards.at(card)->cardSaveData->CardCount; }
    // The reference points into the selector's vector, so it does not survive adding another pack.
    CardCollection& Pack(size_t i) { return selector->cardCollections.at(i); }

    CardSelector* selector = nullptr;
    std::map<std::string, CardReferences*> cards;
};

TEST_F(CardSelectorTests, TheTableSearchPicksTheUpperCardOnABoundaryAndSkipsZeroWeights)
{
    // Cards of weights 1, 0, 2 and 1: the second owns an empty interval.
    const std::vector<float> table{0, 1, 1, 3, 4};
    // Card i owns the interval from table[i] up to but not including table[i + 1], and a search
    // over lo..hi may return cards lo to hi - 1. Target 2.99 lies between 1 and 3 and gives card
    // 2; 3.0 opens the next interval and gives card 3, unless hi is 3 and card 2 is the last
    // allowed.
    struct Case
    {
        float target;
        int lo, hi;
        int card;
    };
    const Case cases[] = {
        {0.0f, 0, 4, 0},  {0.5f, 0, 4, 0}, {1.0f, 0, 4, 2},
        {2.99f, 0, 4, 2}, {3.0f, 0, 4, 3}, {4.0f, 0, 4, 3}, // the range's total itself: the last card
        {3.0f, 0, 3, 2},                                    // the same value as the end of a shorter range
        {1.0f, 1, 3, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CardSelector::DrawIndex(table, c.lo, c.hi, c.target), c.card)
            << c.target << " in " << c.lo << ".." << c.hi;
}

TEST_F(CardSelectorTests, DrawsFollowRarityRangesAndNeverPickAZeroWeightCardBeforeTheEnd)
{
    // In rarity order the weights are 3, 0, 2, 1 and 50, which gives the running totals 0, 3, 3,
    // 5, 6, 56 checked below. Common stays ahead of Ghost because equal rarities keep their
    // authored order.
    Build({{"Set", 1, {{"Rare", 5, 1}, {"Common", 1, 3}, {"Ghost", 1, 0}, {"Outside", 150, 50}, {"Uncommon", 2, 2}}}});
    // Ordered by rarity, stable: Common, Ghost, Uncommon, Rare, Outside.
    const auto& [ordered, table] = selector->collectionData.at("Set");
    ASSERT_EQ(ordered.size(), 5u);
    EXPECT_EQ(ordered[1].cardReferences.Get(), cards["Ghost"]);
    EXPECT_EQ(table, (std::vector<float>{0, 3, 3, 5, 6, 56}));

    std::map<const CardReferences*, int> drawn;
    // Rarities 0 to 99 cover the first four cards with a total weight of 6, so Common expects 3/6
    // of 6000 draws and Uncommon 2/6.
    for (int i = 0; i < 6000; ++i)
        if (const Card* card = selector->SelectCardFromCollection("Set", 0, 99))
            ++drawn[card->cardReferences.Get()];
    EXPECT_EQ(drawn[cards["Ghost"]], 0);
    EXPECT_EQ(drawn[cards["Outside"]], 0) << "rarity 150 lies outside every card-by-card draw";
    EXPECT_NEAR(drawn[cards["Common"]], 3000, 200);
    EXPECT_NEAR(drawn[cards["Uncommon"]], 2000, 200);

    // Both rarity bounds are inclusive, so 2 to 2 leaves exactly one card.
    const Card* ranged = selector->SelectCardFromCollection("Set", 2, 2);
    ASSERT_TRUE(ranged);
    EXPECT_EQ(ranged->cardReferences.Get(), cards["Uncommon"]);

    struct Refused
    {
        const char* pack;
        int min, max;
        const char* warning;
    };
    // The refusals are an unknown pack and two ranges that fall into gaps: 6-99 lies between Rare
    // at 5 and Outside at 150, 3-4 between Uncommon at 2 and Rare at 5.
    for (const Refused& r : {Refused{"Nope", 0, 99, "Collection 'Nope' not found."},
                             Refused{"Set", 6, 99, "No cards found in 'Set' within rarity 6-99."},
                             Refused{"Set", 3, 4, "No cards found in 'Set' within rarity 3-4."}})
    {
        // Without this, a warning left by an earlier case could satisfy the check.
        log->Clear();
        EXPECT_EQ(selector->SelectCardFromCollection(r.pack, r.min, r.max), nullptr);
        EXPECT_TRUE(log->Contains(Engine::LogLevel::Warning, r.warning)) << r.warning;
    }
}

TEST_F(CardSelectorTests, PurchaseAmountsPricesAndChargesFollowTheBuyMode)
{
    struct Case
    {
        SaveData::BuyMode mode;
        std::int64_t chronicles;
        double cost;
        int amount;
        const char* price;
        bool interactable;
        std::int64_t left; // after a click; unchanged when the purchase is refused
    };
    // Fixed modes keep their amount even when it can't be paid: 10 copies against a stock of 5
    // disables the button and charges nothing. BuyMax divides and rounds down, 1000 / 3 giving 333
    // for 999, but never goes below 1, so 2 / 3 still offers one copy that can't be bought. A mode
    // outside the enum counts as 1.
    const Case cases[] = {
        {SaveData::BuyMode::Buy1, 5, 1, 1, "1.00", true, 4},
        {SaveData::BuyMode::Buy10, 5, 1, 10, "10.0", false, 5},
        {SaveData::BuyMode::Buy50, 60, 1, 50, "50.0", true, 10},
        {SaveData::BuyMode::Buy100, 100, 1, 100, "100", true, 0},
        {SaveData::BuyMode::BuyMax, 1000, 3, 333, "999", true, 1},
        {SaveData::BuyMode::BuyMax, 2, 3, 1, "3.00", false, 2},
        {SaveData::BuyMode::BuyMax, 8, 2.5, 3, "7.50", true, 1}, // shows 7.5, charges 7
        {SaveData::BuyMode::BuyMax, 7, 2.5, 2, "5.00", true, 2},
        {static_cast<SaveData::BuyMode>(9), 5, 1, 1, "1.00", true, 4},
    };
    for (const Case& c : cases)
    {
        // Every case starts from zero copies. The framework has already called SetUp once and
        // calls TearDown again at the end, so both must bear being repeated.
        SetUp();
        Build({{"Set", c.cost, {{"Only", 1, 1}}}});
        StaticReferences::SetPurchaseMode(c.mode);
        Archive::SetChronicles(c.chronicles);
        // No frame runs after the mode and stock change, so the text and button state are
        // refreshed by hand.
        selector->UpdateCosts();
        EXPECT_EQ(selector->PurchaseAmount(c.cost), c.amount) << c.chronicles << " / " << c.cost;
        EXPECT_EQ(Plain(Pack(0).purchaseCostText->GetText()),
                  "Purchase | " + std::to_string(c.amount) + " Costing " + c.price + " Chronicles");
        EXPECT_EQ(Pack(0).purchaseButton->Interactable(), c.interactable) << c.chronicles << " / " << c.cost;
        // The purchase tests the stock itself, also when a click reaches a button whose state is stale.
        selector->PurchaseCards(Pack(0));
        EXPECT_EQ(Archive::Chronicles(), c.left) << c.chronicles << " / " << c.cost;
        // An unchanged stock marks a refused purchase, which must grant nothing; this works
        // because every price here takes at least 1 chronicle.
        EXPECT_EQ(Count("Only"), c.left == c.chronicles ? 0 : c.amount);
        TearDown();
    }
}

TEST_F(CardSelectorTests, LargeGrantsLandOnRoundCountsAndShareByWeightAboveTheThreshold)
{
    // At a price of 1, cards is both the stock and the number paid for, while received is what
    // arrives: 12347 lands as 12345 and 99999 as 99995, but 9999 arrives whole.
    struct Case
    {
        std::int64_t cards;
        std::int64_t received;
    };
    // One card takes every draw: up to 100,000 drawn one by one with the cuts, above that by share.
    const Case cases[] = {{9999, 9999}, {12347, 12345}, {100000, 100000}, {100001, 100001}, {99999, 99995}};
    for (const Case& c : cases)
    {
        SetUp();
        Build({{"Solo", 1, {{"Only", 1, 1}}}});
        StaticReferences::SetPurchaseMode(SaveData::BuyMode::BuyMax);
        Archive::SetChronicles(c.cards);
        selector->UpdateCosts(); // as the archive's controller does every frame
        Pack(0).purchaseButton->Press();
        EXPECT_EQ(Count("Only"), c.received) << c.cards;
        EXPECT_EQ(Archive::Chronicles(), 0) << "the copies cut away stay paid for";
        TearDown();
    }

    SetUp();
    // The weights add up to 4, so 100001 copies split into 25000.25, 25000.25 and 50000.5. Rounded
    // down these make 100000, and the one copy left over is drawn separately.
    Build({{"Trio", 1, {{"A", 1, 1}, {"B", 1, 1}, {"C", 1, 2}, {"Ghost", 1, 0}}}});
    StaticReferences::SetPurchaseMode(SaveData::BuyMode::BuyMax);
    Archive::SetChronicles(100001 * 50);
    selector->GrantByWeight(Pack(0), 100001);
    EXPECT_EQ(Count("A") + Count("B") + Count("C") + Count("Ghost"), 100001);
    EXPECT_GE(Count("A"), 25000);
    EXPECT_GE(Count("B"), 25000);
    EXPECT_GE(Count("C"), 50000);
    EXPECT_LE(Count("A") + Count("B") + Count("C"), 100001);
    // The remainders are drawn among every card: over many grants the zero-weight card gets some.
    std::int64_t ghost = Count("Ghost");
    // 100003 copies leave two over after rounding down (25000 + 25000 + 50001), so each round
    // gives the zero-weight card two more chances; the loop ends at its first copy.
    for (int i = 0; i < 200 && ghost == 0; ++i)
    {
        selector->GrantByWeight(Pack(0), 100003);
        ghost = Count("Ghost");
    }
    EXPECT_GT(ghost, 0);
}

TEST_F(CardSelectorTests, DrawnCardsLevelTheirUpgradesAndTwinPacksDrawFromTheLaterTable)
{
    // Tables are keyed by pack name, so the second "Twin" replaces the first one's table while
    // both packs keep their own button and price.
    Build({{"Twin", 1, {{"Early", 1, 1}}}, {"Twin", 2, {{"Late", 1, 1}}}}, 4);
    StaticReferences::SetPurchaseMode(SaveData::BuyMode::Buy10);
    Archive::SetChronicles(100);
    selector->UpdateCosts();
    Pack(0).purchaseButton->Press();
    EXPECT_EQ(Archive::Chronicles(), 90) << "each pack charges its own price";
    EXPECT_EQ(Count("Early"), 0);
    // 10 copies of a card priced 4 x 1.5^level: levels of 4 and 6, nothing left.
    EXPECT_EQ(cards["Late"]->upgrade->GetCurrentLevel(), 2);
    EXPECT_EQ(Count("Late"), 0);
    Pack(1).purchaseButton->Press();
    EXPECT_EQ(Archive::Chronicles(), 70);

    // Disabled, the selector lets go of its buttons.
    selector->SetEnabled(false);
    Pack(0).purchaseButton->Press();
    EXPECT_EQ(Archive::Chronicles(), 70);
}

TEST_F(CardSelectorTests, APackWithoutCardsStillSellsButGrantsNothing)
{
    Build({{"Set", 1, {{"Only", 1, 1}}}});
    // The new pack borrows the first pack's button and text. The argument is built in full before
    // the vector can grow, so reading Pack(0) inside it is fine.
    selector->cardCollections.push_back(
        CardCollection{"Empty", Pack(0).purchaseButton, Pack(0).purchaseCostText, 2, {}});
    // The tables were built on load, so a pack added later needs this second pass; having no
    // cards, it gets a warning and no table.
    selector->InitializeCollections();
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Warning, "Collection 'Empty' has no cards."));
    StaticReferences::SetPurchaseMode(SaveData::BuyMode::Buy10);
    Archive::SetChronicles(100);
    log->Clear();
    // Two packs now share one button, so the direct call is what singles out the empty one. Ten
    // copies at 2 take 20 of the 100 chronicles.
    selector->PurchaseCards(Pack(1));
    EXPECT_EQ(Archive::Chronicles(), 80) << "the price is charged";
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Warning, "Collection 'Empty' not found."));
    EXPECT_EQ(Count("Only"), 0);
    // 200000 lies above the 100,000 threshold, so the split by share has to cope with the missing
    // table too, not only the single draws.
    selector->GrantByWeight(Pack(1), 200000);
    EXPECT_EQ(Count("Only"), 0);
}

} // namespace
