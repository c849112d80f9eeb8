#include "src/UpgradeSystem/UpgradeSoLoader.h"

#include "engine/core/DataAssets.h"
#include "engine/core/Log.h"
#include "src/UpgradeSystem/CotUpgradeSO.h"
#include "src/UpgradeSystem/EtrUpgradeSO.h"
#include "src/UpgradeSystem/QvrUpgradeSO.h"
#include "src/UpgradeSystem/RorUpgradeSO.h"
#include "src/UpgradeSystem/TrUpgradeSO.h"
#include "src/UpgradeSystem/UpgradeSo.h"
#include "src/Utilities/ContentReader.h"

#include <algorithm>
#include <array>
#include <functional>
#include <iterator>
#include <system_error>

namespace UpgradeSystem
{

namespace
{

using Corvanta::Utilities::ContentAsset;
using Corvanta::Utilities::ContentReader;

enum class Kind
{
    UpgradeSo,
    CotUpgradeSO,
    QvrUpgradeSO,
    RorUpgradeSO,
    TrUpgradeSO,
    EtrUpgradeSO,
};

constexpr std::array<std::pair<std::string_view, Kind>, 6> KindNames{{
    {"UpgradeSo", Kind::UpgradeSo},
    {"CotUpgradeSO", Kind::CotUpgradeSO},
    {"QvrUpgradeSO", Kind::QvrUpgradeSO},
    {"RorUpgradeSO", Kind::RorUpgradeSO},
    {"TrUpgradeSO", Kind::TrUpgradeSO},
    {"EtrUpgradeSO", Kind::EtrUpgradeSO},
}};

std::unique_ptr<UpgradeSo> Make(Kind kind)
{
    switch (kind)
    {
    case Kind::CotUpgradeSO:
        return std::make_unique<CotUpgradeSO>();
    case Kind::QvrUpgradeSO:
        return std::make_unique<QvrUpgradeSO>();
    case Kind::RorUpgradeSO:
        return std::make_unique<RorUpgradeSO>();
    case Kind::TrUpgradeSO:
        return std::make_unique<TrUpgradeSO>();
    case Kind::EtrUpgradeSO:
        return std::make_unique<EtrUpgradeSO>();
    case Kind::UpgradeSo:
        break;
    }
    return std::make_unique<UpgradeSo>();
}

Modification ReadModification(ContentAsset& entry)
{
    entry.AllowFields({"statType", "modifierType", "baseValue"});
    Modification modification;
    entry.Require("statType");
    entry.Require("modifierType");
    entry.Require("baseValue");
    modification.statType = entry.Enum("statType", modification.statType, StatTypeNames);
    modification.modifierType = entry.Enum("modifierType", modification.modifierType, ModifierTypeNames);
    modification.baseValue = entry.Number("baseValue", modification.baseValue);
    return modification;
}

EffectGroup ReadEffectGroup(ContentAsset& entry)
{
    entry.AllowFields({"tags", "modifications"});
    EffectGroup group;
    group.tags = entry.Strings("tags");
    for (ContentAsset& modification : entry.Objects("modifications"))
        group.modifications.push_back(ReadModification(modification));
    return group;
}

std::unique_ptr<UpgradeSo> ReadUpgrade(ContentAsset& asset, Kind fileKind, const std::string& file,
                                       std::map<std::string, std::string>& knownGuids)
{
    asset.AllowFields({"name", "kind", "guid", "upgradeName", "description", "costCurrencyType", "baseCost",
                       "costMultiplier", "maxPurchases", "effectGroups", "isUnlocked"});
    std::unique_ptr<UpgradeSo> upgrade = Make(asset.Enum("kind", fileKind, KindNames));
    if (asset.Require("name"))
    {
        const std::string name = asset.String("name");
        if (name.empty())
            asset.Fault("name", "must not be empty: cards show it");
        upgrade->SetName(name);
    }

    upgrade->guid = asset.String("guid");
    if (upgrade->guid.empty())
    {
        // NOTE: a guid made up at load would change at every start and the player's saved level would be lost.
        asset.Fault("guid", "missing: every upgrade carries its guid from authoring, it keys the saved level");
    }
    else if (auto [known, added] = knownGuids.emplace(upgrade->guid, file + ", upgrade '" + asset.Name() + "'"); !added)
    {
        asset.Fault("guid", "duplicate of the guid of " + known->second);
    }

    upgrade->upgradeName = asset.String("upgradeName", upgrade->upgradeName);
    upgrade->description = asset.String("description", upgrade->description);
    upgrade->costCurrencyType = asset.Enum("costCurrencyType", upgrade->costCurrencyType, CurrencyTypeNames);
    upgrade->baseCost = asset.Number("baseCost", upgrade->baseCost);
    if (!(upgrade->baseCost > 0.0))
        asset.Fault("baseCost", "must be above 0");
    upgrade->costMultiplier = asset.Number("costMultiplier", upgrade->costMultiplier);
    // The bulk price divides by costMultiplier - 1, and a ratio below 1 would make levels cheaper forever.
    if (!(upgrade->costMultiplier > 1.0))
        asset.Fault("costMultiplier", "must be above 1");
    upgrade->maxPurchases = asset.Int("maxPurchases", upgrade->maxPurchases);
    upgrade->isUnlocked = asset.Bool("isUnlocked", upgrade->isUnlocked);
    for (ContentAsset& group : asset.Objects("effectGroups"))
        upgrade->effectGroups.push_back(ReadEffectGroup(group));
    return upgrade;
}

// The upgrades of a loaded file; none when the file has any fault.
std::vector<std::unique_ptr<UpgradeSo>> ReadDocument(ContentReader& reader,
                                                     std::map<std::string, std::string>& knownGuids)
{
    std::vector<std::unique_ptr<UpgradeSo>> upgrades;
    ContentAsset root = reader.RootAsset();
    root.AllowFields({"kind", "upgrades"});
    const Kind fileKind = root.Enum("kind", Kind::UpgradeSo, KindNames);
    for (ContentAsset& asset : reader.Assets("upgrades"))
        upgrades.push_back(ReadUpgrade(asset, fileKind, reader.File(), knownGuids));
    if (!reader.Ok())
        upgrades.clear();
    return upgrades;
}

} // namespace

std::vector<std::unique_ptr<UpgradeSo>> UpgradeSoLoader::Read(std::string_view text, const std::string& file,
                                                              std::map<std::string, std::string>& knownGuids,
                                                              std::vector<std::string>& faults)
{
    std::vector<std::unique_ptr<UpgradeSo>> upgrades;
    ContentReader reader(file);
    if (reader.LoadText(text))
        upgrades = ReadDocument(reader, knownGuids);
    faults.insert(faults.end(), reader.Faults().begin(), reader.Faults().end());
    return upgrades;
}

bool UpgradeSoLoader::Load(const std::filesystem::path& contentDirectory)
{
    const std::filesystem::path directory = contentDirectory / UpgradesDirectory;
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(directory, error))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path());
    // A content tree without upgrades simply has none.
    if (error && error != std::errc::no_such_file_or_directory)
    {
        Engine::Log::Error("content/" + std::string(UpgradesDirectory) + ": cannot be listed: " + error.message());
        return false;
    }
    std::sort(files.begin(), files.end());

    std::vector<std::string> faults;
    std::map<std::string, std::string> knownGuids;
    std::vector<std::unique_ptr<UpgradeSo>> upgrades;
    for (const std::filesystem::path& path : files)
    {
        ContentReader reader("content/" + std::string(UpgradesDirectory) + "/" + path.filename().string());
        std::vector<std::unique_ptr<UpgradeSo>> read;
        if (reader.LoadFile(path))
            read = ReadDocument(reader, knownGuids);
        faults.insert(faults.end(), reader.Faults().begin(), reader.Faults().end());
        std::move(read.begin(), read.end(), std::back_inserter(upgrades));
    }
    if (!faults.empty())
    {
        for (const std::string& fault : faults)
            Engine::Log::Error(fault);
        return false;
    }
    for (std::unique_ptr<UpgradeSo>& upgrade : upgrades)
        Engine::DataAssets::Add(std::move(upgrade));
    return true;
}

} // namespace UpgradeSystem
