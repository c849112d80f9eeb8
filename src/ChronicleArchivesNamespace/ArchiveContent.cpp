/*
 * Turns the two archive files into one ArchiveData asset and registers it only when neither file
 * has a fault. Both document readers fill the same object: cards come first and are tied to their
 * upgrade assets, then packs are checked against those cards. Checks append to a shared fault list
 * instead of stopping, so one load reports the problems of both files. Loaded and LevelledByCard
 * afterwards answer from the registered asset.
 */
#include "src/ChronicleArchivesNamespace/ArchiveContent.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/DataAssets.h"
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
// Must stay in step with the range GrantByLoop passes to its draws, or the pack check would accept
// packs that the loop cannot draw from.
constexpr int HighestDrawnRarity = 99;

void ReadCardsDocument(ContentReader& reader, ArchiveData& out)
{
    // Looks upgrades up by guid. The pointers belong to the asset registry, and if two upgrades
    // shared a guid, emplace would keep the first.
    std::map<std::string, UpgradeSystem::UpgradeSo*> upgrades;
    for (UpgradeSystem::UpgradeSo* upgrade : Engine::DataAssets::FindAll<UpgradeSystem::UpgradeSo>())
        upgrades.emplace(upgrade->guid, upgrade);
    // These three live outside the loop, and the checks capture them by reference, so a duplicate
    // is caught across the whole document.
    std::set<std::string> names;
    std::map<std::string, std::string> guids;
    std::map<std::string, std::string> levelled;
    const auto checks = Corvanta::Utilities::ContentChecks{
        [&](ContentAsset& asset, ArchiveData::CardEntry& card)
        {
            // An empty name has its own fault in the field's text check, so it is not reported as
            // a duplicate as well.
            if (!card.name.empty() && !names.insert(card.name).second)
                asset.Fault("name", "duplicate: packs could not tell the two cards apart");
            if (!card.guid.empty())
                if (const auto [known, added] = guids.emplace(card.guid, asset.Name()); !added)
                    asset.Fault("guid", "duplicate of the guid of card '" + known->second + "'");
            if (card.upgradeGuid.empty())
                return;
            // The order of the branches matters: the upgrade must be found before its price can be
            // read, and card.upgrade is set only when all the tests pass, so it stays null on a
            // faulted card.
            const auto found = upgrades.find(card.upgradeGuid);
            if (found == upgrades.end())
                asset.Fault("upgrade", "no upgrade asset has the guid '" + card.upgradeGuid + "'");
            else if (const auto [other, added] = levelled.emplace(card.upgradeGuid, asset.Name()); !added)
                asset.Fault("upgrade", "card '" + other->second + "' levels the same upgrade");
            else if (!(found->second->baseCost >= 1.0))
                // Copies are counted whole: a price below one copy would level without any.
                asset.Fault("upgrade", "upgrade '" + found->second->Name() + "' costs below 1 copy (baseCost " +
                                           std::to_string(found->second->baseCost) + ")");
            else
                card.upgrade = found->second;
        }};
    for (ContentAsset& asset : reader.Assets("cards"))
    {
        ArchiveData::CardEntry card;
        asset.ReadFields(card, checks);
        // A faulted card is kept too, so packs that name it do not raise a second, misleading
        // fault; Load discards the whole object anyway.
        out.cards.push_back(std::move(card));
    }
    if (out.cards.empty() && reader.Ok())
        reader.FileFault("'cards' must hold at least one card");
}

void ReadPacksDocument(ContentReader& reader, ArchiveData& out)
{
    const auto checks = Corvanta::Utilities::ContentChecks{
        [&](ContentAsset& asset, ArchiveData::PackCard& card)
        {
            // Searches the cards already in out, so ReadCardsDocument must have filled the same
            // object first.
            if (!card.card.empty() && !out.FindCard(card.card))
                asset.Fault("card",
                            "names no card of " + std::string(ArchiveContent::CardsFile) + ": '" + card.card + "'");
        },
        [&](ContentAsset& asset, ArchiveData::Pack& pack)
        {
            // One card has to meet all three conditions. A pack with rarity 120 at weight 5 and
            // rarity 3 at weight 0 is refused, as neither card could be drawn.
            const bool drawable = std::any_of(pack.cards.begin(), pack.cards.end(),
                                              [](const ArchiveData::PackCard& card) {
                                                  return card.Rarity >= LowestDrawnRarity &&
                                                         card.Rarity <= HighestDrawnRarity && card.Weight > 0.0f;
                                              });
            if (!drawable)
                asset.Fault("cards", "no card of rarity 0-99 weighs above 0, so a purchase would draw nothing");
        }};
    for (ContentAsset& asset : reader.Assets("packs"))
    {
        ArchiveData::Pack pack;
        asset.ReadFields(pack, checks);
        out.packs.push_back(std::move(pack));
    }
    if (out.packs.empty() && reader.Ok())
        reader.FileFault("'packs' must hold at least one pack");
}

} // namespace

// Runs the same document reader as Load, so text passed in directly meets the same checks as the
// file.
void ArchiveContent::ReadCards(std::string_view text, const std::string& file, ArchiveData& out,
                               std::vector<std::string>& faults)
{
    ContentReader::ReadText(text, file, faults, ReadCardsDocument, out);
}

void ArchiveContent::ReadPacks(std::string_view text, const std::string& file, ArchiveData& out,
                               std::vector<std::string>& faults)
{
    ContentReader::ReadText(text, file, faults, ReadPacksDocument, out);
}

bool ArchiveContent::Load(const std::filesystem::path& contentDirectory)
{
    // Held locally until both files have been read; on a fault it is destroyed on return and the
    // registry never sees half-read content.
    auto data = std::make_unique<ArchiveData>();
    data->SetName(std::string(AssetName));
    std::vector<std::string> faults;
    ContentReader::ReadFile(contentDirectory, CardsFile, faults, ReadCardsDocument, *data);
    // Read even when the cards had faults, so that both files are reported together.
    ContentReader::ReadFile(contentDirectory, PacksFile, faults, ReadPacksDocument, *data);
    if (!faults.empty())
    {
        ContentReader::LogFaults(faults);
        return false;
    }
    Engine::DataAssets::Add(std::move(data));
    return true;
}

ArchiveData* ArchiveContent::Loaded()
{
    return Engine::DataAssets::Find<ArchiveData>(AssetName);
}

// Before the content is loaded the answer is false for every guid, so ask only after Load has
// succeeded.
bool ArchiveContent::LevelledByCard(const std::string& upgradeGuid)
{
    if (const ArchiveData* data = Loaded())
        for (const ArchiveData::CardEntry& card : data->cards)
            if (card.upgrade && card.upgrade->guid == upgradeGuid)
                return true;
    return false;
}

} // namespace ChronicleArchivesNamespace
