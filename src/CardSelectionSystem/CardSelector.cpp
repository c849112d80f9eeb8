/*
 * Sells card packs for Chronicles and hands the drawn copies to the cards on screen. At start, a
 * pack with cards gets a rarity-ordered copy of them and a running sum of their weights in
 * collectionData, and both grant paths draw from that copy. A click on a pack's button leads to
 * PurchaseMassCards, which fixes the amount from the buy mode, takes the price from the stock,
 * refreshes the price lines and then grants through GrantByLoop or GrantByWeight. Both finish with
 * EarnCards on the drawn cards. The tables must exist before a purchase, because a pack without
 * one grants nothing.
 */
#include "src/CardSelectionSystem/CardSelector.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "src/ChronicleArchivesNamespace/ChronicleArchiveStaticReferences.h"
#include "src/StaticReferences.h"
#include "src/TextColourStrings.h"
#include "src/Utilities/CalcUtils.h"
#include "src/Utilities/TextPieces.h"

namespace Corvanta::CardSelectionSystem
{

namespace
{

using Colours = ::Corvanta::SaveData::TextColourStrings;

using ::ChronicleArchivesNamespace::ChronicleArchiveStaticReferences;
using ::Corvanta::SaveData::SaveData;
using ::Corvanta::SaveData::StaticReferences;
using ::Corvanta::Utilities::CalcUtils;
using ::Corvanta::Utilities::TextPieces;

// A price in Chronicles, truncated; a product beyond the 64-bit range (only a stock near 2^63 affords one) stays
// at the largest count instead of converting out of range.
std::int64_t ToChronicles(double price)
{
    constexpr double Beyond = 9223372036854775808.0;
    // Negated so that NaN, which fails every comparison, takes the cap too and never reaches the
    // cast.
    if (!(price < Beyond))
        return INT64_MAX;
    return static_cast<std::int64_t>(price);
}

} // namespace

void CardSelector::Awake()
{
    // PurchaseCards starts the routine by this same string, so the two must stay equal and the
    // registration must come first.
    RegisterCoroutine("PurchaseMassCards", &CardSelector::PurchaseMassCards);
}

void CardSelector::OnEnable()
{
    // Each listener holds a reference to its element of cardCollections, so the vector must not
    // grow, shrink or be reordered while the component is enabled.
    for (CardCollection& collection : cardCollections)
        if (collection.purchaseButton)
            collection.purchaseButton->onClick.AddListener([this, &collection] { PurchaseCards(collection); });
}

void CardSelector::OnDisable()
{
    // Undoes OnEnable; without it, disabling and enabling again would leave two listeners on a
    // button and one click would buy twice. It clears the whole click list, including listeners
    // added elsewhere.
    for (CardCollection& collection : cardCollections)
        if (collection.purchaseButton)
            collection.purchaseButton->onClick.RemoveAllListeners();
}

void CardSelector::Start()
{
    InitializeCollections();
    UpdateCosts();
}

void CardSelector::InitializeCollections()
{
    // Pointers handed out by SelectCardFromCollection point into these tables and dangle once they
    // are cleared.
    collectionData.clear();
    for (CardCollection& collection : cardCollections)
    {
        if (collection.Cards.empty())
        {
            Engine::Log::Warning("Collection '" + collection.collectionName + "' has no cards.");
            continue;
        }
        // A negative weight is mended in the authored record itself, as the table reads it.
        for (Card& card : collection.Cards)
            if (card.Weight < 0.0f)
                card.Weight = 0.0f;
        // Sorting a copy leaves the authored order of collection.Cards alone. The copy is taken
        // after the weights are mended, so the table sums never decrease.
        std::vector<Card> ordered = collection.Cards;
        // The binary searches in LowerBound and UpperBound depend on this order; stability keeps
        // cards of equal rarity in authored order.
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](const Card& a, const Card& b) { return a.Rarity < b.Rarity; });
        std::vector<float> table;
        table.reserve(ordered.size() + 1);
        // The leading 0 lets table[hi] - table[lo] give the weight of cards lo to hi - 1 even when
        // lo is 0. Weights 5, 0, 3 give the table 0, 5, 5, 8.
        table.push_back(0.0f);
        for (const Card& card : ordered)
            table.push_back(table.back() + card.Weight);
        collectionData.insert_or_assign(collection.collectionName, DrawTable{std::move(ordered), std::move(table)});
    }
}

int CardSelector::PurchaseAmount(double collectionCost) const
{
    switch (StaticReferences::PurchaseMode())
    {
    case SaveData::BuyMode::Buy10:
        return 10;
    case SaveData::BuyMode::Buy50:
        return 50;
    case SaveData::BuyMode::Buy100:
        return 100;
    case SaveData::BuyMode::BuyMax:
    {
        // At least one card is quoted even when the stock buys none; UpdateCosts then disables the
        // button. With 1050 Chronicles at 100 per card the quotient is 10.5, and the cast below
        // makes it 10.
        const double most =
            std::max(1.0, static_cast<double>(ChronicleArchiveStaticReferences::Chronicles()) / collectionCost);
        // Converting a double beyond the int range is undefined, so the amount is capped before
        // the cast.
        return most >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(most);
    }
    default:
        return 1;
    }
}

double CardSelector::Cost(double baseCost) const
{
    return PurchaseAmount(baseCost) * baseCost;
}

void CardSelector::UpdateCosts()
{
    const double chronicles = static_cast<double>(ChronicleArchiveStaticReferences::Chronicles());
    for (CardCollection& collection : cardCollections)
    {
        // In BuyMax the amount follows the stock, so this must run again after each change of
        // Chronicles or the line and the button go stale.
        const int amount = PurchaseAmount(collection.purchaseCost);
        const double price = collection.purchaseCost * amount;
        if (collection.purchaseCostText)
        {
            TextPieces::Assign(_text, "<b>Purchase</b> | ", Colours::ColourGreen);
            CalcUtils::AppendNumber(_text, amount, true);
            TextPieces::Append(_text, Colours::EndColour, " Costing ", Colours::ColourHighlight);
            CalcUtils::AppendNumber(_text, price, false);
            collection.purchaseCostText->SetText(TextPieces::Append(_text, Colours::EndColour, " Chronicles"));
        }
        if (collection.purchaseButton)
            collection.purchaseButton->SetInteractable(price <= chronicles);
    }
}

void CardSelector::PurchaseCards(CardCollection& collection)
{
    StartCoroutine("PurchaseMassCards", &collection);
}

Engine::Routine CardSelector::PurchaseMassCards(CardCollection* collection)
{
    // Amount and price are fixed before the stock is touched: in BuyMax, asking again after the
    // deduction would give a different amount from the one paid for.
    const int amount = PurchaseAmount(collection->purchaseCost);
    const double price = collection->purchaseCost * amount;
    // The button's own test again: a click that arrives on a stale button state must not run the stock negative.
    if (!(price <= static_cast<double>(ChronicleArchiveStaticReferences::Chronicles())))
        co_return;
    ChronicleArchiveStaticReferences::SetChronicles(ChronicleArchiveStaticReferences::Chronicles() -
                                                    ToChronicles(price));
    // Comes after the deduction so that prices and buttons reflect what is left.
    UpdateCosts();
    // Exactly 100000 cards still go through the loop. The fixed modes stop at 100, so only BuyMax
    // can reach the share path.
    if (amount > BruteForceThreshold)
        GrantByWeight(*collection, amount);
    else
        GrantByLoop(*collection, amount);
    co_return;
}

// Needs cards sorted by rarity. For rarities 1, 2, 2, 5 a target of 2 gives 1 here and 3 from
// UpperBound, so the range covers indices 1 and 2.
int CardSelector::LowerBound(const std::vector<Card>& cards, int targetRarity)
{
    return static_cast<int>(
        std::partition_point(cards.begin(), cards.end(), [&](const Card& card) { return card.Rarity < targetRarity; }) -
        cards.begin());
}

int CardSelector::UpperBound(const std::vector<Card>& cards, int targetRarity)
{
    return static_cast<int>(std::partition_point(cards.begin(), cards.end(),
                                                 [&](const Card& card) { return card.Rarity <= targetRarity; }) -
                            cards.begin());
}

const Card* CardSelector::SelectCardFromCollection(const std::string& collectionName, int minRarity,
                                                   int maxRarity) const
{
    const auto found = collectionData.find(collectionName);
    if (found == collectionData.end())
    {
        Engine::Log::Warning("Collection '" + collectionName + "' not found.");
        return nullptr;
    }
    const auto& [cards, table] = found->second;
    int lo = LowerBound(cards, minRarity);
    int hi = UpperBound(cards, maxRarity);
    // The range is half-open, so lo equal to hi means no card: rarities 1, 2, 2, 5 asked for 3 to
    // 4 give 3 for both.
    if (hi - 1 < lo || lo >= static_cast<int>(cards.size()))
    {
        Engine::Log::Warning("No cards found in '" + collectionName + "' within rarity " + std::to_string(minRarity) +
                             "-" + std::to_string(maxRarity) + ".");
        return nullptr;
    }
    const float total = table[hi] - table[lo];
    if (total <= 0.0f)
    {
        Engine::Log::Warning("Total weight is zero or negative in '" + collectionName + "' for rarity " +
                             std::to_string(minRarity) + "-" + std::to_string(maxRarity) + ".");
        return nullptr;
    }
    // The random part covers only the chosen range; adding table[lo] moves it past the cards
    // before lo. With the table 0, 5, 5, 8, lo 1 and hi 3, a random 1 becomes 6, which falls to
    // card 2.
    const float target = Engine::Random::Range(0.0f, total) + table[lo];
    return &cards[DrawIndex(table, lo, hi, target)];
}

// Needs table[lo] <= target, or the result is lo - 1, outside the range. With the table 0, 5, 5,
// 8, lo 0, hi 3 and target 5, mid is 1, then 2; neither entry is above 5, so lo ends at 3 and card
// 2 is returned, skipping the weightless card 1.
int CardSelector::DrawIndex(const std::vector<float>& table, int lo, int hi, float target)
{
    // The upper bound of the target among the entries lo .. hi - 1, less one.
    while (lo < hi)
    {
        const int mid = lo + (hi - lo) / 2;
        if (table[mid] > target)
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo - 1;
}

void CardSelector::GrantByLoop(const CardCollection& collection, int numToPurchase)
{
    // In the order of first draw.
    std::vector<std::pair<const Card*, std::int32_t>> counts;
    // Maps a card to its slot in counts, so that each card gets one EarnCards call with its total
    // rather than a level check and text refresh per copy.
    std::unordered_map<const Card*, size_t> index;
    // The cap limits only the memory reserved up front; the vector still grows if more different
    // cards are drawn.
    counts.reserve(static_cast<size_t>(std::clamp(numToPurchase, 0, 256)));
    for (int i = 0; i < numToPurchase; ++i)
    {
        const Card* card = SelectCardFromCollection(collection.collectionName, 0, 99);
        if (!card)
            continue;
        // The current size of counts is the slot a new card is about to take; for a card already
        // seen, try_emplace ignores it and returns the old slot.
        const auto [at, added] = index.try_emplace(card, counts.size());
        if (added)
            counts.emplace_back(card, 0);
        ++counts[at->second].second;
    }
    for (const auto& [card, drawn] : counts)
    {
        // A count of 12347 loses 12347 % 5 = 2 and is granted as 12345; counts below 10000 are
        // granted in full.
        std::int32_t c = drawn;
        // Large grants land on round counts; the copies cut away stay paid for.
        if (c >= 1000000)
            c -= c % 100;
        else if (c >= 100000)
            c -= c % 25;
        else if (c >= 10000)
            c -= c % 5;
        if (card->cardReferences)
            card->cardReferences->EarnCards(c);
    }
}

// Each card gets its share of the amount, cut to a whole number, and the copies lost to the cut
// are dealt out at random. For 100001 cards at weights 5, 0, 3 the shares are 62500, 0 and 37500,
// which leaves one copy to deal.
void CardSelector::GrantByWeight(const CardCollection& collection, int amount)
{
    const auto found = collectionData.find(collection.collectionName);
    if (found == collectionData.end())
        return;
    const auto& [cards, table] = found->second;
    const double total = table.back();
    std::vector<std::int32_t> shares(cards.size(), 0);
    std::int64_t sum = 0;
    for (size_t i = 0; i < cards.size(); ++i)
    {
        // Neighbouring sums differ by the card's own weight.
        const float weight = table[i + 1] - table[i];
        const double share = amount * static_cast<double>(weight) / total;
        // 0 / 0 is no share at all.
        shares[i] = std::isnan(share) ? 0 : static_cast<std::int32_t>(share);
        sum += shares[i];
    }
    // Each leftover copy goes to a card picked evenly from the whole pack, so the shares add up to
    // the amount paid for.
    for (std::int64_t remainder = amount - sum; remainder > 0; --remainder)
        ++shares[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(cards.size())))];
    for (size_t i = 0; i < cards.size(); ++i)
        if (shares[i] >= 1 && cards[i].cardReferences)
            cards[i].cardReferences->EarnCards(shares[i]);
}

void CardSelector::TestDrawCard()
{
    const Card* card = SelectCardFromCollection("Set One", 1, 3);
    if (!card)
        return;
    // Either reference may be unset, so both are tested before the text is read; the log then
    // shows an empty name.
    const std::string name =
        card->cardReferences && card->cardReferences->cardName ? card->cardReferences->cardName->GetText() : "";
    Engine::Log::Info("Selected card: " + name + " (Rarity: " + std::to_string(card->Rarity) + ")");
    if (card->cardReferences)
        card->cardReferences->EarnCards(1);
}

} // namespace Corvanta::CardSelectionSystem
