#include "src/FoundationOfProgressNameSpace/FoundationContent.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/DataAssets.h"
#include "engine/core/Log.h"
#include "src/UnlockNexus/UnlockKeyNames.h"
#include "src/Utilities/ContentReader.h"

namespace FoundationOfProgressNameSpace
{

using BuildingScriptables::BuildingData;
using BuildingScriptables::BuildingRowData;
using Prestige::ResurgenceUnlockData;

const std::array<std::string_view, 8> FoundationContent::TierNames = {
    "StarCradle",    "NebulaGenerator", "CelestialFoundry", "NovaSpire",
    "GalacticNexus", "SingularityLoom", "EternityBeacon",   "InfinityCrucible",
};

const std::array<std::string_view, 8> FoundationContent::EntryNames = {
    "additionalBuildings",  "autoBuyNebulaGenerator", "autoBuyCelestialFoundry", "autoBuyNovaSpire",
    "autoBuyGalacticNexus", "autoBuySingularityLoom", "autoBuyEternityBeacon",   "autoBuyInfinityCrucible",
};

namespace
{

using Corvanta::Utilities::ContentAsset;
using Corvanta::Utilities::ContentReader;

// A text the asset must hold, never empty.
void Text(ContentAsset& asset, std::string_view field, std::string& out)
{
    if (!asset.Require(field))
        return;
    const bool isText = asset.Object()->find(field)->is_string();
    out = asset.String(field, out);
    if (isText && out.empty())
        asset.Fault(field, "must not be empty");
}

// A finite number the asset must hold, no lower than `minimum` (above it when `strictly`).
void Number(ContentAsset& asset, std::string_view field, double& out, double minimum, bool strictly)
{
    if (!asset.Require(field))
        return;
    const double number = asset.Number(field, std::numeric_limits<double>::quiet_NaN());
    if (std::isnan(number))
        return;
    if (strictly ? !(number > minimum) : !(number >= minimum))
    {
        std::ostringstream what;
        what << "must be " << (strictly ? "above " : "at least ") << minimum;
        asset.Fault(field, what.str());
        return;
    }
    out = number;
}

// An optional whole number; written as a whole number in the file, so 3.0 is refused like any other fraction.
void Integer(ContentAsset& asset, std::string_view field, int& out)
{
    const auto value = asset.Object()->find(field);
    if (value == asset.Object()->end())
        return;
    if (!value->is_number_integer())
    {
        asset.Fault(field, "must be a whole number from " + std::to_string(INT_MIN) + " to " + std::to_string(INT_MAX));
        return;
    }
    out = asset.Int(field, out);
}

// Hands each asset of the list `section` with its name to `read`; checks that every expected name comes exactly
// once.
template <class Read>
void ReadSection(ContentReader& reader, std::string_view section, const std::array<std::string_view, 8>& expected,
                 Read read)
{
    const auto list = reader.Root().find(section);
    const bool isList = list != reader.Root().end() && list->is_array();
    std::vector<ContentAsset> assets = reader.Assets(section);
    if (!isList)
        return;
    std::set<std::string> seen;
    for (ContentAsset& asset : assets)
    {
        const auto name = asset.Object()->find("name");
        if (name == asset.Object()->end() || !name->is_string())
        {
            asset.Fault("name", "missing");
            continue;
        }
        const std::string assetName = name->get<std::string>();
        if (std::find(expected.begin(), expected.end(), assetName) == expected.end())
        {
            asset.Fault("name", "not one of the eight " + std::string(section));
            continue;
        }
        if (!seen.insert(assetName).second)
        {
            asset.Fault("name", "duplicate");
            continue;
        }
        read(asset, assetName);
    }
    for (std::string_view e : expected)
    {
        if (!seen.contains(std::string(e)))
            reader.FileFault("asset '" + std::string(e) + "': missing");
    }
}

void ReadBuildingsFile(ContentReader& reader, FoundationContent::Assets& out)
{
    if (!reader.RootAsset().Object())
        return;
    ReadSection(reader, "buildings", FoundationContent::TierNames,
                [&](ContentAsset& asset, const std::string& name)
                {
                    asset.AllowFields({"name", "buildingName", "costExponent", "baseCost", "baseProduction",
                                       "baseCreation", "creates", "producedCurrencyName", "requiredCurrencyName",
                                       "producedBuildingName", "pluralProducedCurrencyName",
                                       "pluralRequiredCurrencyName", "pluralProducedBuildingName", "sortOrder"});
                    auto data = std::make_unique<BuildingData>();
                    data->SetName(name);
                    Text(asset, "buildingName", data->buildingName);
                    // A ratio of 1 or below breaks the price list: it divides by zero or never grows.
                    Number(asset, "costExponent", data->costExponent, 1.0, true);
                    Number(asset, "baseCost", data->baseCost, 0.0, true);
                    Number(asset, "baseProduction", data->baseProduction, 0.0, false);
                    Number(asset, "baseCreation", data->baseCreation, 0.0, false);
                    data->creates = asset.Bool("creates", data->creates);
                    Text(asset, "producedCurrencyName", data->producedCurrencyName);
                    Text(asset, "requiredCurrencyName", data->requiredCurrencyName);
                    Text(asset, "producedBuildingName", data->producedBuildingName);
                    Text(asset, "pluralProducedCurrencyName", data->pluralProducedCurrencyName);
                    Text(asset, "pluralRequiredCurrencyName", data->pluralRequiredCurrencyName);
                    Text(asset, "pluralProducedBuildingName", data->pluralProducedBuildingName);
                    Integer(asset, "sortOrder", data->sortOrder);
                    out.buildings.push_back(std::move(data));
                });
    ReadSection(reader, "rows", FoundationContent::TierNames,
                [&](ContentAsset& asset, const std::string& name)
                {
                    asset.AllowFields({"name", "buildingUnlockKey", "lore"});
                    auto data = std::make_unique<BuildingRowData>();
                    data->SetName(name);
                    std::string key;
                    Text(asset, "buildingUnlockKey", key);
                    Text(asset, "lore", data->lore);
                    if (!key.empty() && !UnlockNexus::UnlockKeyNames::TryParse(key, data->buildingUnlockKey))
                        asset.Fault("buildingUnlockKey", "'" + key + "' is not an unlock key");
                    out.rows.push_back(std::move(data));
                });
}

void ReadResurgenceFile(ContentReader& reader, FoundationContent::Assets& out)
{
    if (!reader.RootAsset().Object())
        return;
    ReadSection(reader, "entries", FoundationContent::EntryNames,
                [&](ContentAsset& asset, const std::string& name)
                {
                    asset.AllowFields({"name", "cost", "upgradeText"});
                    auto data = std::make_unique<ResurgenceUnlockData>();
                    data->SetName(name);
                    Number(asset, "cost", data->cost, 0.0, false);
                    Text(asset, "upgradeText", data->upgradeText);
                    out.entries.push_back(std::move(data));
                });
}

void ReadText(std::string_view text, const std::string& file, FoundationContent::Assets& out,
              std::vector<std::string>& faults, void (*read)(ContentReader&, FoundationContent::Assets&))
{
    ContentReader reader(file);
    if (reader.LoadText(text))
        read(reader, out);
    faults.insert(faults.end(), reader.Faults().begin(), reader.Faults().end());
}

} // namespace

void FoundationContent::ReadBuildings(std::string_view text, const std::string& file, Assets& out,
                                      std::vector<std::string>& faults)
{
    ReadText(text, file, out, faults, &ReadBuildingsFile);
}

void FoundationContent::ReadResurgenceEntries(std::string_view text, const std::string& file, Assets& out,
                                              std::vector<std::string>& faults)
{
    ReadText(text, file, out, faults, &ReadResurgenceFile);
}

bool FoundationContent::Load(const std::filesystem::path& contentDirectory)
{
    Assets assets;
    std::vector<std::string> faults;
    const auto readOne = [&](std::string_view relative, void (*read)(ContentReader&, Assets&))
    {
        ContentReader reader("content/" + std::string(relative));
        if (reader.LoadFile(contentDirectory / relative))
            read(reader, assets);
        faults.insert(faults.end(), reader.Faults().begin(), reader.Faults().end());
    };
    readOne(BuildingsFile, &ReadBuildingsFile);
    readOne(ResurgenceFile, &ReadResurgenceFile);

    if (!faults.empty())
    {
        for (const std::string& fault : faults)
            Engine::Log::Error(fault);
        return false;
    }
    for (auto& asset : assets.buildings)
        Engine::DataAssets::Add(std::move(asset));
    for (auto& asset : assets.rows)
        Engine::DataAssets::Add(std::move(asset));
    for (auto& asset : assets.entries)
        Engine::DataAssets::Add(std::move(asset));
    return true;
}

} // namespace FoundationOfProgressNameSpace
