#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "src/Utilities/ContentFields.h"

namespace UpgradeSystem
{
class UpgradeSo;
}

namespace ChronicleArchivesNamespace
{

// The archive's authored cards and packs, as loaded from content/archives/.
class ArchiveData : public Engine::DataAsset
{
public:
    struct CardEntry
    {
        // Packs name the card by it; the scene names its object after it.
        std::string name;
        // Keys the copies held in the save tree.
        std::string guid;
        // The guid of the upgrade the card levels, which no other card levels.
        std::string upgradeGuid;
        // The clock takes its scale again after each grant (the upgrade changes it).
        bool updateTimeScale = false;
        // The asset under upgradeGuid, found once the upgrades are loaded (owned by the asset registry).
        UpgradeSystem::UpgradeSo* upgrade = nullptr;

        template <class Self, class Visit> static void ContentFields(Self& self, Visit& visit)
        {
            visit.Text("name", self.name,
                       Corvanta::Utilities::TextCheck{"missing", "must not be empty: packs name the card by it"});
            visit.Text("guid", self.guid,
                       Corvanta::Utilities::TextCheck{"missing: the guid keys the copies the player holds",
                                                      "must not be empty"});
            visit.Text("upgrade", self.upgradeGuid,
                       Corvanta::Utilities::TextCheck{"missing: a card levels one upgrade", "must not be empty"});
            visit.Flag("updateTimeScale", self.updateTimeScale);
        }
    };
    struct PackCard
    {
        std::string card;
        std::int32_t Rarity = 0;
        // Below 0 reads as 0 when the draw tables are built.
        float Weight = 0.0f;

        template <class Self, class Visit> static void ContentFields(Self& self, Visit& visit)
        {
            visit.Text("card", self.card);
            visit.WholeNumber("Rarity", self.Rarity);
            visit.Number("Weight", self.Weight);
        }
    };
    struct Pack
    {
        std::string collectionName;
        // Chronicles per card.
        double purchaseCost = 1.0;
        std::vector<PackCard> cards;

        template <class Self, class Visit> static void ContentFields(Self& self, Visit& visit)
        {
            visit.Text("name", self.collectionName,
                       Corvanta::Utilities::TextCheck{"missing", "must not be empty: it keys the pack's draw table"});
            visit.Number("purchaseCost", self.purchaseCost, Corvanta::Utilities::Above(0.0));
            visit.List("cards", self.cards);
        }
    };

    std::vector<CardEntry> cards;
    std::vector<Pack> packs;

    const CardEntry* FindCard(const std::string& cardName) const
    {
        for (const CardEntry& card : cards)
            if (card.name == cardName)
                return &card;
        return nullptr;
    }
};

} // namespace ChronicleArchivesNamespace
