#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "src/CardSelectionSystem/Card.h"
#include "src/CardSelectionSystem/CardCollection.h"

namespace Corvanta::CardSelectionSystem
{

// Sells the card packs for Chronicles and draws the cards bought: card by card in proportion to their weights, or,
// for purchases above BruteForceThreshold, by weight share with a random remainder. Random numbers come from the
// engine's generator, so a seeded generator repeats a purchase exactly.
class CardSelector : public Engine::Component
{
public:
    // Per pack: its cards ordered by rarity and the cumulative weight table (one entry more than cards, from 0).
    using DrawTable = std::pair<std::vector<Card>, std::vector<float>>;

    static constexpr std::int32_t BruteForceThreshold = 100000;

    // The packs in authored order.
    std::vector<CardCollection> cardCollections;
    // Built when the component starts and not rebuilt later; a later pack of the same name replaces an earlier.
    std::map<std::string, DrawTable> collectionData;

    void InitializeCollections();
    // Every pack's price line and button state.
    void UpdateCosts();
    // The pack button's action: the whole purchase is done when it returns.
    void PurchaseCards(CardCollection& collection);
    // Cards per purchase for the buy mode (packs ignore rounded bulk buying).
    int PurchaseAmount(double collectionCost) const;
    double Cost(double baseCost) const;

    // One weighted draw from the pack's cards of rarity minRarity..maxRarity; null (with a warning) when the pack
    // has no table or the range no card or no weight. The card returned belongs to the table.
    const Card* SelectCardFromCollection(const std::string& collectionName, int minRarity, int maxRarity) const;
    // The card index i in lo .. hi - 1 with table[i] <= target < table[i + 1]: a target on a boundary picks the
    // upper card, zero-weight cards are passed over, and a target equal to table[hi] picks the last card.
    static int DrawIndex(const std::vector<float>& table, int lo, int hi, float target);
    // First index whose rarity is at least / above the target; cards.size() when none.
    static int LowerBound(const std::vector<Card>& cards, int targetRarity);
    static int UpperBound(const std::vector<Card>& cards, int targetRarity);

    void GrantByWeight(const CardCollection& collection, int amount);
    void GrantByLoop(const CardCollection& collection, int numToPurchase);

    // Developer hook: one card of "Set One" within rarity 1 to 3, granted without charge.
    void TestDrawCard();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    Engine::Routine PurchaseMassCards(CardCollection* collection);

    // Where the pack prices are put together before each is handed to its widget.
    std::string _text;
};

} // namespace Corvanta::CardSelectionSystem
