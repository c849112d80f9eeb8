/*
 * Reads the tier and layout documents into data assets and registers them only when neither
 * reading nor checking left a fault. Load runs the tier reader, the panel reader and then
 * CheckPanel, all appending to one fault list. The two document readers check what a document
 * shows by itself; CheckPanel compares the layout with the upgrades and unlock tree already
 * loaded, which is why those come first. The Loaded methods find the registered assets again by
 * name.
 */
#include "src/RealmOfResearchNamespace/ResearchContent.h"

#include <map>
#include <set>

#include "engine/core/DataAssets.h"
#include "src/ChronicleArchivesNamespace/ArchiveContent.h"
#include "src/RealmOfResearchNamespace/ResearchTierTable.h"
#include "src/UnlockNexus/UnlockTreeData.h"
#include "src/UpgradeSystem/CotUpgradeSO.h"
#include "src/UpgradeSystem/UpgradeSo.h"
#include "src/Utilities/ContentReader.h"

namespace RealmOfResearchNamespace
{

using ::Corvanta::Utilities::ContentAsset;
using ::Corvanta::Utilities::ContentReader;
using ResearchScriptables::ResearchData;
using ResearchScriptables::ResearchPanelData;

// Takes its order from the tier table; ReadResearchersDocument relies on index 0 being the
// producing tier.
const std::array<std::string_view, 5> ResearchContent::TierNames = ResearchTierTable::Names;

namespace
{

std::vector<std::unique_ptr<ResearchData>> ReadResearchersDocument(ContentReader& reader)
{
    std::vector<std::unique_ptr<ResearchData>> out;
    reader.NamedAssets("researchers", ResearchContent::TierNames, "not one of the five research tiers",
                       [&](ContentAsset& asset)
                       {
                           auto data = std::make_unique<ResearchData>();
                           data->SetName(asset.Name());
                           // ContentFields does not visit "name", which was taken from the asset
                           // above, so that key is passed separately.
                           asset.ReadFields(*data, {}, {"name"});
                           // Only the bottom tier produces currency; a creating bottom tier would create itself, and
                           // a producing upper tier has no currency to produce.
                           const bool producing = asset.Name() == ResearchContent::TierNames[0];
                           // Equal flags mean a contradiction: the bottom tier with creates true,
                           // or an upper tier with creates false.
                           if (data->creates == producing)
                               asset.Fault("creates", producing ? "must be false for the producing tier"
                                                                : "must be true for a creating tier");
                           // A tier with a fault is still collected, so reading goes on and later
                           // faults are reported too; Load discards the lot.
                           out.push_back(std::move(data));
                       });
    return out;
}

std::unique_ptr<ResearchPanelData> ReadPanelDocument(ContentReader& reader)
{
    auto panel = std::make_unique<ResearchPanelData>();
    // LoadedPanel finds the layout under this same name.
    panel->SetName(std::string(ResearchContent::PanelAsset));
    std::set<std::string> ids;
    // Categories, sub-panels, getters and locks all claim ids from one set, because they share the
    // scene's id space. A sub-panel "A" claims both "A" and "A.Getter", so a category called
    // "A.Getter" is a fault. Empty ids are passed over.
    const auto uniqueId = [&](ContentAsset& asset, std::string_view field, const std::string& id)
    {
        if (!id.empty() && !ids.insert(id).second)
            asset.Fault(field, "scene id '" + id + "' is used twice");
    };
    // Maps each lock to the id of the category that used it first. Like the other collections here
    // it lives outside the sub-panel loop, so the checks span the whole document.
    std::map<std::string, std::string> lockCategory;
    std::set<std::string> foldoutGuids;
    int categories = 0;
    // A card's lock is checked with its category, whose id is read by then. Cards of one category may share a
    // wrapper; a wrapper lives in one category.
    std::vector<std::pair<ContentAsset, std::string>> locks;
    const auto checks = Corvanta::Utilities::ContentChecks{
        [&](ContentAsset& asset, ResearchPanelData::Card& card)
        {
            if (!card.lock.empty())
                locks.emplace_back(asset, card.lock);
        },
        [&](ContentAsset& asset, ResearchPanelData::Category& category)
        {
            uniqueId(asset, "id", category.id);
            // Two categories under one key would open and close together.
            if (!foldoutGuids.insert(category.foldoutGuid).second)
                asset.Fault("foldoutGuid", "'" + category.foldoutGuid + "' is the key of another category too");
            for (auto& [cardAsset, lock] : locks)
            {
                // With lock "L" on two cards of category "c1", the first card claims the id and
                // the second finds "c1" and passes. A card in "c2" with "L" finds "c1" and is a
                // fault.
                const auto [found, added] = lockCategory.emplace(lock, category.id);
                if (added)
                    uniqueId(cardAsset, "lock", lock);
                else if (found->second != category.id)
                    cardAsset.Fault("lock", "scene id '" + lock + "' already locks cards of another category");
            }
            // Without this, the next category would take over these cards' locks and report them
            // as belonging to two categories.
            locks.clear();
            // Testing for exactly the tenth category reports the limit once, not again for each
            // category after it. The count runs across all sub-panels.
            if (++categories == ResearchPanelData::MaxCategories + 1)
                asset.Fault("name", "the research tab holds at most nine categories");
        },
        [&](ContentAsset& asset, ResearchPanelData::SubPanel& subPanel)
        {
            uniqueId(asset, "id", subPanel.id);
            uniqueId(asset, "id", ResearchPanelData::GetterId(subPanel));
        },
    };
    for (ContentAsset& subAsset : reader.Assets("subPanels"))
    {
        ResearchPanelData::SubPanel subPanel;
        subAsset.ReadFields(subPanel, checks);
        panel->subPanels.push_back(std::move(subPanel));
    }
    // Reported only when nothing else went wrong, since an earlier fault may itself be why the
    // list is empty.
    if (panel->subPanels.empty() && reader.Ok())
        reader.FileFault("'subPanels' must hold at least one sub-panel");
    return panel;
}

// Decides which upgrades need a card on the panel; CheckPanel uses it in both directions.
bool Sold(const UpgradeSystem::UpgradeSo& upgrade)
{
    // Upgrades levelled by collected cards are never sold.
    return upgrade.costCurrencyType == UpgradeSystem::CurrencyType::EntropyFragments &&
           !dynamic_cast<const UpgradeSystem::CotUpgradeSO*>(&upgrade) &&
           !ChronicleArchivesNamespace::ArchiveContent::LevelledByCard(upgrade.guid);
}

} // namespace

std::vector<std::unique_ptr<ResearchData>>
ResearchContent::ReadResearchers(std::string_view text, const std::string& file, std::vector<std::string>& faults)
{
    // Runs the same document reader as Load, but on text in memory, and registers nothing.
    return ContentReader::ReadText(text, file, faults, ReadResearchersDocument);
}

std::unique_ptr<ResearchPanelData> ResearchContent::ReadPanel(std::string_view text, const std::string& file,
                                                              std::vector<std::string>& faults)
{
    // Covers only the checks within the document; comparing the layout with upgrades and locks
    // takes a separate CheckPanel call.
    return ContentReader::ReadText(text, file, faults, ReadPanelDocument);
}

void ResearchContent::CheckPanel(const ResearchPanelData& panel, const UnlockNexus::UnlockTreeData* tree,
                                 const std::string& file, std::vector<std::string>& faults)
{
    // Keyed by guid, so the faults about unplaced upgrades at the end come out in guid order.
    std::map<std::string, const UpgradeSystem::UpgradeSo*> sold;
    for (const UpgradeSystem::UpgradeSo* upgrade : Engine::DataAssets::FindAll<UpgradeSystem::UpgradeSo>())
        if (Sold(*upgrade))
            sold.emplace(upgrade->guid, upgrade);

    // Gathers the objects of base and child unlocks alike, as either kind may show a card's
    // wrapper.
    std::set<std::string> shownByTree;
    if (tree)
        for (const auto* list : {&tree->BaseUnlocks, &tree->ChildUnlocksDict})
            for (const UnlockNexus::UnlockEntryData& entry : *list)
                shownByTree.insert(entry.UnlockedObjects.begin(), entry.UnlockedObjects.end());

    // Holds only guids that passed the sold check, so a repeated unknown guid is reported as
    // unknown each time and not as placed twice.
    std::set<std::string> placed;
    for (const ResearchPanelData::SubPanel& subPanel : panel.subPanels)
        for (const ResearchPanelData::Category& category : subPanel.categories)
            for (const ResearchPanelData::Card& card : category.cards)
            {
                const std::string where = file + ": asset '" + category.id + "', field 'cards': ";
                if (!sold.contains(card.guid))
                    faults.push_back(where + "'" + card.guid +
                                     "' is not an upgrade paid in Entropy Fragments on a buy card");
                else if (!placed.insert(card.guid).second)
                    faults.push_back(where + "'" + card.guid + "' is placed twice");
                // Checked apart from the guid, so one card can yield a fault for each.
                if (!card.lock.empty() && !shownByTree.contains(card.lock))
                    faults.push_back(where + "lock '" + card.lock +
                                     "' is shown by no unlock entry, so its cards would never show");
            }
    // The reverse check: the loop above finds cards without a sold upgrade, this one finds sold
    // upgrades without a card.
    for (const auto& [guid, upgrade] : sold)
        if (!placed.contains(guid))
            faults.push_back(file + ": asset '" + std::string(PanelAsset) + "', field 'subPanels': upgrade '" +
                             upgrade->upgradeName + "' (" + guid +
                             ") is paid in Entropy Fragments but has no place on the research tab");
}

bool ResearchContent::Load(const std::filesystem::path& contentDirectory)
{
    std::vector<std::string> faults;
    std::vector<std::unique_ptr<ResearchData>> tiers =
        ContentReader::ReadFile(contentDirectory, ResearchersFile, faults, ReadResearchersDocument);
    // Remembers the count so that tier faults do not hold back the panel's cross-check. With two
    // tier faults and a clean panel read, the count is 2 before and after, CheckPanel still runs,
    // and one load reports the faults of both files.
    const size_t beforePanel = faults.size();
    std::unique_ptr<ResearchPanelData> panel =
        ContentReader::ReadFile(contentDirectory, PanelFile, faults, ReadPanelDocument);
    if (panel && faults.size() == beforePanel)
        // The unlock tree is read first; a tree that did not load leaves the locks unchecked.
        CheckPanel(*panel, Corvanta::Utilities::LoadedAsset<UnlockNexus::UnlockTreeData>(),
                   "content/" + std::string(PanelFile), faults);

    // Nothing has been registered up to here, so a fault in either file keeps both out.
    if (!faults.empty())
    {
        ContentReader::LogFaults(faults);
        return false;
    }
    // Ownership of each tier moves to the asset registry.
    for (auto& tier : tiers)
        Engine::DataAssets::Add(std::move(tier));
    Engine::DataAssets::Add(std::move(panel));
    return true;
}

ResearchPanelData* ResearchContent::LoadedPanel()
{
    return Engine::DataAssets::Find<ResearchPanelData>(PanelAsset);
}

ResearchData* ResearchContent::LoadedResearcher(std::string_view tierName)
{
    return Engine::DataAssets::Find<ResearchData>(tierName);
}

} // namespace RealmOfResearchNamespace
