#include "src/ChronicleArchivesNamespace/ArchiveContent.h"

#include <map>
#include <set>

#include "engine/core/DataAssets.h"
#include "engine/core/Log.h"
#include "src/UpgradeSystem/UpgradeSo.h"
#include "src/Utilities/ContentReader.h"

namespace ChronicleArchivesNamespace
{

using ::Corvanta::Utilities::ContentAsset;
using ::Corvanta::Utilities::ContentReader;

namespace
{

// The card-by-card draws take rarities 0 to 99 only.
constexpr int LowestDrawnRarity = 0;
constexpr int HighestDrawnRarity = 99;

void ReadCardsDocument(ContentReader& reader, ArchiveData& out)
{
    std::map<std::string, UpgradeSystem::UpgradeSo*> upgrades;
    for (UpgradeSystem::UpgradeSo* upgrade : Engine::DataAssets::FindAll<UpgradeSystem::UpgradeSo>())
        upgrades.emplace(upgrade->guid, upgrade);
    std::set<std::string> names;
    std::map<std::string, std::string> guids;
    std::map<std::string, std::string> levelled;
    for (ContentAsset& asset : reader.Assets("cards"))
    {
        asset.AllowFields({"name", "guid", "upgrade", "updateTimeScale"});
        ArchiveData::CardEntry card;
        if (asset.Require("name"))
        {
            card.name = asset.String("name");
            if (card.name.empty())
                asset.Fault("name", "must not be empty: packs name the card by it");
            else if (!names.insert(card.name).second)
                asset.Fault("name", "duplicate: packs could not tell the two cards apart");
        }
        card.guid = asset.String("guid");
        if (card.guid.empty())
            asset.Fault("guid", "missing: the guid keys the copies the player holds");
        else if (const auto [known, added] = guids.emplace(card.guid, asset.Name()); !added)
            asset.Fault("guid", "duplicate of the guid of card '" + known->second + "'");
        const std::string upgradeGuid = asset.String("upgrade");
        if (upgradeGuid.empty())
            asset.Fault("upgrade", "missing: a card levels one upgrade");
        else if (const auto found = upgrades.find(upgradeGuid); found == upgrades.end())
            asset.Fault("upgrade", "no upgrade asset has the guid '" + upgradeGuid + "'");
        else if (const auto [other, added] = levelled.emplace(upgradeGuid, asset.Name()); !added)
            asset.Fault("upgrade", "card '" + other->second + "' levels the same upgrade");
        else if (!(found->second->baseCost >= 1.0))
            // Copies are counted whole: a price below one copy would level without any.
            asset.Fault("upgrade", "upgrade '" + found->second->Name() + "' costs below 1 copy (baseCost " +
                                       std::to_string(found->second->baseCost) + ")");
        else
            card.upgrade = found->second;
        card.updateTimeScale = asset.Bool("updateTimeScale", card.updateTimeScale);
        out.cards.push_back(std::move(card));
    }
    if (out.cards.empty() && reader.Ok())
        reader.FileFault("'cards' must hold at least one card");
}

void ReadPacksDocument(ContentReader& reader, ArchiveData& out)
{
    for (ContentAsset& asset : reader.Assets("packs"))
    {
        asset.AllowFields({"name", "purchaseCost", "cards"});
        ArchiveData::Pack pack;
        pack.collectionName = asset.String("name");
        if (pack.collectionName.empty())
            asset.Fault("name", "must not be empty: it keys the pack's draw table");
        if (asset.Require("purchaseCost"))
        {
            pack.purchaseCost = asset.Number("purchaseCost", pack.purchaseCost);
            if (!(pack.purchaseCost > 0.0))
                asset.Fault("purchaseCost", "must be above 0");
        }
        bool drawable = false;
        for (ContentAsset& entry : asset.Objects("cards"))
        {
            entry.AllowFields({"card", "Rarity", "Weight"});
            ArchiveData::PackCard card;
            entry.Require("card");
            card.card = entry.String("card");
            if (entry.Has("card") && !out.FindCard(card.card))
                entry.Fault("card",
                            "names no card of " + std::string(ArchiveContent::CardsFile) + ": '" + card.card + "'");
            entry.Require("Rarity");
            card.Rarity = entry.Int("Rarity", card.Rarity);
            entry.Require("Weight");
            card.Weight = static_cast<float>(entry.Number("Weight", card.Weight));
            drawable = drawable ||
                       (card.Rarity >= LowestDrawnRarity && card.Rarity <= HighestDrawnRarity && card.Weight > 0.0f);
            pack.cards.push_back(std::move(card));
        }
        if (!drawable)
            asset.Fault("cards", "no card of rarity 0-99 weighs above 0, so a purchase would draw nothing");
        out.packs.push_back(std::move(pack));
    }
    if (out.packs.empty() && reader.Ok())
        reader.FileFault("'packs' must hold at least one pack");
}

} // namespace

void ArchiveContent::ReadCards(std::string_view text, const std::string& file, ArchiveData& out,
                               std::vector<std::string>& faults)
{
    ContentReader reader(file);
    if (reader.LoadText(text))
        ReadCardsDocument(reader, out);
    faults.insert(faults.end(), reader.Faults().begin(), reader.Faults().end());
}

void ArchiveContent::ReadPacks(std::string_view text, const std::string& file, ArchiveData& out,
                               std::vector<std::string>& faults)
{
    ContentReader reader(file);
    if (reader.LoadText(text))
        ReadPacksDocument(reader, out);
    faults.insert(faults.end(), reader.Faults().begin(), reader.Faults().end());
}

bool ArchiveContent::Load(const std::filesystem::path& contentDirectory)
{
    auto data = std::make_unique<ArchiveData>();
    data->SetName(std::string(AssetName));
    std::vector<std::string> faults;
    ContentReader cards("content/" + std::string(CardsFile));
    if (cards.LoadFile(contentDirectory / CardsFile))
        ReadCardsDocument(cards, *data);
    faults.insert(faults.end(), cards.Faults().begin(), cards.Faults().end());
    ContentReader packs("content/" + std::string(PacksFile));
    if (packs.LoadFile(contentDirectory / PacksFile))
        ReadPacksDocument(packs, *data);
    faults.insert(faults.end(), packs.Faults().begin(), packs.Faults().end());
    if (!faults.empty())
    {
        for (const std::string& fault : faults)
            Engine::Log::Error(fault);
        return false;
    }
    Engine::DataAssets::Add(std::move(data));
    return true;
}

ArchiveData* ArchiveContent::Loaded()
{
    return Engine::DataAssets::Find<ArchiveData>(AssetName);
}

bool ArchiveContent::LevelledByCard(const std::string& upgradeGuid)
{
    if (const ArchiveData* data = Loaded())
        for (const ArchiveData::CardEntry& card : data->cards)
            if (card.upgrade && card.upgrade->guid == upgradeGuid)
                return true;
    return false;
}

} // namespace ChronicleArchivesNamespace
