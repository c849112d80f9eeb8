#include "src/RealmOfResearchNamespace/ResearchContent.h"

#include <map>
#include <set>

#include "engine/core/DataAssets.h"
#include "engine/core/Log.h"
#include "src/UnlockNexus/UnlockContent.h"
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

const std::array<std::string_view, 5> ResearchContent::TierNames = {
    "VoidScribe", "FractureLoom", "DarkArchitect", "CollapseEngine", "SingularityVault",
};

namespace
{

void ReadText(ContentAsset& asset, std::string_view field, std::string& out)
{
    if (!asset.Require(field))
        return;
    out = asset.String(field, out);
    if (out.empty())
        asset.Fault(field, "must not be empty");
}

void ReadNumber(ContentAsset& asset, std::string_view field, double& out, double minimum, bool strictly)
{
    if (!asset.Require(field))
        return;
    const double value = asset.Number(field, out);
    if (strictly ? !(value > minimum) : !(value >= minimum))
    {
        asset.Fault(field,
                    std::string("must be ") + (strictly ? "above " : "at least ") + (minimum == 0.0 ? "0" : "1"));
        return;
    }
    out = value;
}

std::vector<std::unique_ptr<ResearchData>> ReadResearchersDocument(ContentReader& reader)
{
    std::vector<std::unique_ptr<ResearchData>> out;
    std::set<std::string> seen;
    for (ContentAsset& asset : reader.Assets("researchers"))
    {
        asset.AllowFields({"name", "researcherName", "baseCost", "costExponent", "baseProduction", "baseCreation",
                           "creates", "producedCurrencyName", "pluralProducedCurrencyName", "requiredCurrencyName",
                           "pluralRequiredCurrencyName", "producedBuildingName", "pluralProducedBuildingName",
                           "sortOrder"});
        const std::string name = asset.String("name");
        bool known = false;
        for (std::string_view tier : ResearchContent::TierNames)
            known = known || name == tier;
        if (!known)
        {
            asset.Fault("name", "not one of the five research tiers");
            continue;
        }
        if (!seen.insert(name).second)
        {
            asset.Fault("name", "duplicate");
            continue;
        }
        auto data = std::make_unique<ResearchData>();
        data->SetName(name);
        ReadText(asset, "researcherName", data->researcherName);
        ReadNumber(asset, "baseCost", data->baseCost, 0.0, true);
        // A ratio of 1 or below breaks the price list: it divides by zero or never grows.
        ReadNumber(asset, "costExponent", data->costExponent, 1.0, true);
        ReadNumber(asset, "baseProduction", data->baseProduction, 0.0, false);
        ReadNumber(asset, "baseCreation", data->baseCreation, 0.0, false);
        data->creates = asset.Bool("creates", data->creates);
        // Only the bottom tier produces currency; a creating bottom tier would create itself, and a producing upper
        // tier has no currency to produce.
        if (data->creates != (name != ResearchContent::TierNames[0]))
            asset.Fault("creates", name == ResearchContent::TierNames[0] ? "must be false for the producing tier"
                                                                         : "must be true for a creating tier");
        ReadText(asset, "producedCurrencyName", data->producedCurrencyName);
        ReadText(asset, "pluralProducedCurrencyName", data->pluralProducedCurrencyName);
        ReadText(asset, "requiredCurrencyName", data->requiredCurrencyName);
        ReadText(asset, "pluralRequiredCurrencyName", data->pluralRequiredCurrencyName);
        ReadText(asset, "producedBuildingName", data->producedBuildingName);
        ReadText(asset, "pluralProducedBuildingName", data->pluralProducedBuildingName);
        data->sortOrder = asset.Int("sortOrder", data->sortOrder);
        out.push_back(std::move(data));
    }
    for (std::string_view tier : ResearchContent::TierNames)
        if (!seen.contains(std::string(tier)))
            reader.Fault(std::string(tier), "name", "missing");
    return out;
}

std::unique_ptr<ResearchPanelData> ReadPanelDocument(ContentReader& reader)
{
    auto panel = std::make_unique<ResearchPanelData>();
    panel->SetName(std::string(ResearchContent::PanelAsset));
    std::set<std::string> ids;
    const auto uniqueId = [&](ContentAsset& asset, std::string_view field, const std::string& id)
    {
        if (!id.empty() && !ids.insert(id).second)
            asset.Fault(field, "scene id '" + id + "' is used twice");
    };
    std::map<std::string, std::string> lockCategory;
    int categories = 0;
    for (ContentAsset& subAsset : reader.Assets("subPanels"))
    {
        subAsset.AllowFields({"name", "id", "categories"});
        ResearchPanelData::SubPanel subPanel;
        ReadText(subAsset, "name", subPanel.name);
        ReadText(subAsset, "id", subPanel.id);
        uniqueId(subAsset, "id", subPanel.id);
        uniqueId(subAsset, "id", ResearchPanelData::GetterId(subPanel));
        for (ContentAsset& categoryAsset : subAsset.Objects("categories"))
        {
            categoryAsset.AllowFields({"name", "id", "cards"});
            ResearchPanelData::Category category;
            ReadText(categoryAsset, "name", category.name);
            ReadText(categoryAsset, "id", category.id);
            uniqueId(categoryAsset, "id", category.id);
            for (ContentAsset& cardAsset : categoryAsset.Objects("cards"))
            {
                cardAsset.AllowFields({"guid", "lock"});
                ResearchPanelData::Card card;
                ReadText(cardAsset, "guid", card.guid);
                card.lock = cardAsset.String("lock");
                if (!card.lock.empty())
                {
                    // Cards of one category may share a wrapper; a wrapper lives in one category.
                    const auto [found, added] = lockCategory.emplace(card.lock, category.id);
                    if (added)
                        uniqueId(cardAsset, "lock", card.lock);
                    else if (found->second != category.id)
                        cardAsset.Fault("lock", "scene id '" + card.lock + "' already locks cards of another category");
                }
                category.cards.push_back(std::move(card));
            }
            if (++categories == ResearchPanelData::MaxCategories + 1)
                categoryAsset.Fault("name", "the research tab holds at most nine categories");
            subPanel.categories.push_back(std::move(category));
        }
        panel->subPanels.push_back(std::move(subPanel));
    }
    if (panel->subPanels.empty() && reader.Ok())
        reader.FileFault("'subPanels' must hold at least one sub-panel");
    return panel;
}

bool Sold(const UpgradeSystem::UpgradeSo& upgrade)
{
    return upgrade.costCurrencyType == UpgradeSystem::CurrencyType::EntropyFragments &&
           !dynamic_cast<const UpgradeSystem::CotUpgradeSO*>(&upgrade);
}

} // namespace

std::vector<std::unique_ptr<ResearchData>>
ResearchContent::ReadResearchers(std::string_view text, const std::string& file, std::vector<std::string>& faults)
{
    std::vector<std::unique_ptr<ResearchData>> out;
    ContentReader reader(file);
    if (reader.LoadText(text))
        out = ReadResearchersDocument(reader);
    faults.insert(faults.end(), reader.Faults().begin(), reader.Faults().end());
    return out;
}

std::unique_ptr<ResearchPanelData> ResearchContent::ReadPanel(std::string_view text, const std::string& file,
                                                              std::vector<std::string>& faults)
{
    std::unique_ptr<ResearchPanelData> panel;
    ContentReader reader(file);
    if (reader.LoadText(text))
        panel = ReadPanelDocument(reader);
    faults.insert(faults.end(), reader.Faults().begin(), reader.Faults().end());
    return panel;
}

void ResearchContent::CheckPanel(const ResearchPanelData& panel, const UnlockNexus::UnlockTreeData* tree,
                                 const std::string& file, std::vector<std::string>& faults)
{
    std::map<std::string, const UpgradeSystem::UpgradeSo*> sold;
    for (const UpgradeSystem::UpgradeSo* upgrade : Engine::DataAssets::FindAll<UpgradeSystem::UpgradeSo>())
        if (Sold(*upgrade))
            sold.emplace(upgrade->guid, upgrade);

    std::set<std::string> shownByTree;
    if (tree)
        for (const auto* list : {&tree->BaseUnlocks, &tree->ChildUnlocksDict})
            for (const UnlockNexus::UnlockEntryData& entry : *list)
                shownByTree.insert(entry.UnlockedObjects.begin(), entry.UnlockedObjects.end());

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
                if (!card.lock.empty() && !shownByTree.contains(card.lock))
                    faults.push_back(where + "lock '" + card.lock +
                                     "' is shown by no unlock entry, so its cards would never show");
            }
    for (const auto& [guid, upgrade] : sold)
        if (!placed.contains(guid))
            faults.push_back(file + ": asset '" + std::string(PanelAsset) + "', field 'subPanels': upgrade '" +
                             upgrade->upgradeName + "' (" + guid +
                             ") is paid in Entropy Fragments but has no place on the research tab");
}

bool ResearchContent::Load(const std::filesystem::path& contentDirectory)
{
    std::vector<std::string> faults;
    ContentReader researchers("content/" + std::string(ResearchersFile));
    std::vector<std::unique_ptr<ResearchData>> tiers;
    if (researchers.LoadFile(contentDirectory / ResearchersFile))
        tiers = ReadResearchersDocument(researchers);
    faults.insert(faults.end(), researchers.Faults().begin(), researchers.Faults().end());

    const std::string panelFile = "content/" + std::string(PanelFile);
    ContentReader layout(panelFile);
    std::unique_ptr<ResearchPanelData> panel;
    if (layout.LoadFile(contentDirectory / PanelFile))
        panel = ReadPanelDocument(layout);
    faults.insert(faults.end(), layout.Faults().begin(), layout.Faults().end());
    if (panel && layout.Ok())
        CheckPanel(*panel, UnlockNexus::UnlockContent::Loaded(), panelFile, faults);

    if (!faults.empty())
    {
        for (const std::string& fault : faults)
            Engine::Log::Error(fault);
        return false;
    }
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
