#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"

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
        // The upgrade the card levels, which no other card levels (owned by the asset registry).
        UpgradeSystem::UpgradeSo* upgrade = nullptr;
        bool updateTimeScale = false;
    };
    struct PackCard
    {
        std::string card;
        std::int32_t Rarity = 0;
        float Weight = 0.0f;
    };
    struct Pack
    {
        std::string collectionName;
        double purchaseCost = 1.0;
        std::vector<PackCard> cards;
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
