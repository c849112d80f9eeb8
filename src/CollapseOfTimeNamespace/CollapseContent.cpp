/*
 * Turns the two content files into an EntropyNexusData and a list of CotResearchCardData and hands
 * them to DataAssets. One document function per file does the parsing and the checks, and both the
 * text readers and Load go through it, so the same rules hold for either source. The card check
 * compares against the CotUpgradeSO assets already in DataAssets, which is why those must be there
 * first. Load reads both files before it looks at the faults, and adds nothing if either has one.
 */
#include "src/CollapseOfTimeNamespace/CollapseContent.h"

#include <map>
#include <set>

#include "engine/core/DataAssets.h"
#include "src/UpgradeSystem/CotUpgradeSO.h"
#include "src/Utilities/ContentReader.h"

namespace CollapseOfTimeNamespace
{

namespace
{

using Corvanta::Utilities::ContentAsset;
using Corvanta::Utilities::ContentReader;

std::unique_ptr<EntropyNexusData> ReadNexusDocument(ContentReader& reader)
{
    ContentAsset root = reader.RootAsset();
    root.AllowFields({"name", "entropyTiers"});
    auto data = std::make_unique<EntropyNexusData>();
    data->SetName(root.String("name", "EntropyNexus"));
    std::vector<ContentAsset> rows = reader.Assets("entropyTiers");
    // An empty list is reported only while the reader has no other fault, so a list that failed to
    // read does not draw a second message.
    if (rows.empty() && reader.Ok())
        reader.Fault(data->Name(), "entropyTiers", "must list at least one tier");
    for (std::size_t index = 0; index < rows.size(); ++index)
    {
        ContentAsset& row = rows[index];
        const bool last = index + 1 == rows.size();
        EntropyTier tier;
        row.ReadFields(tier);
        // A negative chance marks the maxed tier: below the last row it would stop the climb there, and a last row
        // without one would let the tier index run past the table.
        if (last && !(tier.UpgradeChance < 0.0))
            row.Fault("UpgradeChance", "must be below 0 on the last tier, which is maxed");
        else if (!last && tier.UpgradeChance < 0.0)
            row.Fault("UpgradeChance", "must not be below 0 except on the last tier");
        data->entropyTiers.push_back(std::move(tier));
    }
    // Checked after the loop, so one read gathers the faults of all the rows; a faulty table is
    // then dropped whole.
    if (!reader.Ok())
        return nullptr;
    return data;
}

std::vector<std::unique_ptr<CotResearchCardData>> ReadCardsDocument(ContentReader& reader)
{
    // Keyed by guid to resolve the cards' references, and walked again at the end to find the
    // upgrades no card named.
    std::map<std::string, const UpgradeSystem::CotUpgradeSO*> upgrades;
    for (const UpgradeSystem::UpgradeSo* upgrade : Engine::DataAssets::FindAll<UpgradeSystem::UpgradeSo>())
        if (const auto* timeInvested = dynamic_cast<const UpgradeSystem::CotUpgradeSO*>(upgrade))
            upgrades.emplace(timeInvested->guid, timeInvested);

    ContentAsset root = reader.RootAsset();
    root.AllowFields({"cards"});
    std::vector<std::unique_ptr<CotResearchCardData>> cards;
    std::set<std::string> guids;
    std::set<std::string> carded;
    for (ContentAsset& asset : reader.Assets("cards"))
    {
        auto card = std::make_unique<CotResearchCardData>();
        card->SetName(asset.Name());
        asset.ReadFields(*card, {}, {"name"});
        // The insertion reports false for a guid already in the set, so of two cards sharing one
        // the second is faulted.
        if (!card->guid.empty() && !guids.insert(card->guid).second)
            asset.Fault("guid", "duplicate of another card's guid");
        if (!card->upgrade.empty())
        {
            // Only a known upgrade enters carded: with upgrades A and B and cards naming A, A and
            // C, the second card is a duplicate, the third is unknown, and the loop below reports
            // B as having no card.
            if (!upgrades.contains(card->upgrade))
                asset.Fault("upgrade", "no CotUpgradeSO upgrade has the guid '" + card->upgrade + "'");
            else if (!carded.insert(card->upgrade).second)
                asset.Fault("upgrade", "another card already levels this upgrade");
        }
        cards.push_back(std::move(card));
    }
    for (const auto& [guid, upgrade] : upgrades)
        if (!carded.contains(guid))
            reader.Fault(upgrade->Name(), "upgrade", "the CotUpgradeSO upgrade has no research card");
    // One fault empties the whole list, so a caller tells failure by the faults and not by the
    // list's size.
    if (!reader.Ok())
        cards.clear();
    return cards;
}

} // namespace

std::unique_ptr<EntropyNexusData> CollapseContent::ReadNexus(std::string_view text, const std::string& file,
                                                             std::vector<std::string>& faults)
{
    return ContentReader::ReadText(text, file, faults, ReadNexusDocument);
}

std::vector<std::unique_ptr<CotResearchCardData>>
CollapseContent::ReadCards(std::string_view text, const std::string& file, std::vector<std::string>& faults)
{
    return ContentReader::ReadText(text, file, faults, ReadCardsDocument);
}

bool CollapseContent::Load(const std::filesystem::path& contentDirectory)
{
    std::vector<std::string> faults;
    std::unique_ptr<EntropyNexusData> nexus =
        ContentReader::ReadFile(contentDirectory, NexusFile, faults, ReadNexusDocument);
    std::vector<std::unique_ptr<CotResearchCardData>> cards =
        ContentReader::ReadFile(contentDirectory, CardsFile, faults, ReadCardsDocument);
    if (!faults.empty())
    {
        ContentReader::LogFaults(faults);
        return false;
    }
    Engine::DataAssets::Add(std::move(nexus));
    for (std::unique_ptr<CotResearchCardData>& card : cards)
        Engine::DataAssets::Add(std::move(card));
    return true;
}

EntropyNexusData* CollapseContent::LoadedNexus()
{
    return Corvanta::Utilities::LoadedAsset<EntropyNexusData>();
}

// The pointers are borrowed, as Load moved the cards themselves into DataAssets.
std::vector<CotResearchCardData*> CollapseContent::LoadedCards()
{
    return Engine::DataAssets::FindAll<CotResearchCardData>();
}

} // namespace CollapseOfTimeNamespace
