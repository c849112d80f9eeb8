#include "src/FoundationOfProgressNameSpace/FoundationContent.h"

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/DataAssets.h"
#include "engine/core/Log.h"
#include "engine/platform/Json.h"
#include "src/UnlockNexus/UnlockKeyNames.h"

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

// Reads the fields of one asset object, noting each fault with the file, asset and field it concerns.
class AssetReader
{
public:
    AssetReader(const nlohmann::json& object, const std::string& file, std::string asset,
                std::vector<std::string>& faults)
        : object(object), file(file), asset(std::move(asset)), faults(faults)
    {
    }

    void Fault(std::string_view field, std::string_view what) const
    {
        faults.push_back(file + ": asset '" + asset + "', field '" + std::string(field) + "': " + std::string(what));
    }

    // Every field the object holds must be one the asset has, so a misspelt field is not silently ignored.
    void OnlyFields(std::initializer_list<std::string_view> known) const
    {
        for (auto it = object.begin(); it != object.end(); ++it)
        {
            bool found = false;
            for (std::string_view k : known)
                found = found || it.key() == k;
            if (!found)
                Fault(it.key(), "unknown field");
        }
    }

    const nlohmann::json* Field(std::string_view field, bool required) const
    {
        const auto it = object.find(std::string(field));
        if (it == object.end())
        {
            if (required)
                Fault(field, "missing");
            return nullptr;
        }
        return &*it;
    }

    void Text(std::string_view field, std::string& out, bool allowEmpty = false) const
    {
        const nlohmann::json* value = Field(field, true);
        if (!value)
            return;
        if (!value->is_string())
        {
            Fault(field, "must be a text");
            return;
        }
        out = value->get<std::string>();
        if (!allowEmpty && out.empty())
            Fault(field, "must not be empty");
    }

    // A finite number no lower than `minimum` (above it when `strictly`).
    void Number(std::string_view field, double& out, double minimum, bool strictly) const
    {
        const nlohmann::json* value = Field(field, true);
        if (!value)
            return;
        if (!value->is_number())
        {
            Fault(field, "must be a number");
            return;
        }
        const double number = value->get<double>();
        if (!std::isfinite(number) || (strictly ? !(number > minimum) : !(number >= minimum)))
        {
            std::ostringstream what;
            what << "must be " << (strictly ? "above " : "at least ") << minimum;
            Fault(field, what.str());
            return;
        }
        out = number;
    }

    void Flag(std::string_view field, bool& out) const
    {
        const nlohmann::json* value = Field(field, false);
        if (!value)
            return;
        if (!value->is_boolean())
        {
            Fault(field, "must be true or false");
            return;
        }
        out = value->get<bool>();
    }

    void Integer(std::string_view field, int& out) const
    {
        const nlohmann::json* value = Field(field, false);
        if (!value)
            return;
        if (!value->is_number_integer() || value->get<long long>() < INT32_MIN || value->get<long long>() > INT32_MAX)
        {
            Fault(field, "must be a whole number");
            return;
        }
        out = value->get<int>();
    }

private:
    const nlohmann::json& object;
    const std::string& file;
    std::string asset;
    std::vector<std::string>& faults;
};

// Parses the file's text and hands each object of the array `section` with its asset name to `read`; checks that
// every expected name comes exactly once.
template <class Read>
void ReadSection(const nlohmann::json& root, std::string_view section, const std::string& file,
                 const std::array<std::string_view, 8>& expected, std::vector<std::string>& faults, Read read)
{
    const auto it = root.find(std::string(section));
    if (it == root.end() || !it->is_array())
    {
        faults.push_back(file + ": '" + std::string(section) + "' must be a list of assets");
        return;
    }
    std::set<std::string> seen;
    int index = 0;
    for (const nlohmann::json& object : *it)
    {
        const std::string position = std::string(section) + " #" + std::to_string(index++);
        if (!object.is_object())
        {
            faults.push_back(file + ": asset '" + position + "': must be an object");
            continue;
        }
        const auto name = object.find("name");
        if (name == object.end() || !name->is_string())
        {
            faults.push_back(file + ": asset '" + position + "', field 'name': missing");
            continue;
        }
        const std::string assetName = name->get<std::string>();
        bool known = false;
        for (std::string_view e : expected)
            known = known || assetName == e;
        if (!known)
        {
            faults.push_back(file + ": asset '" + assetName + "', field 'name': not one of the eight " +
                             std::string(section));
            continue;
        }
        if (!seen.insert(assetName).second)
        {
            faults.push_back(file + ": asset '" + assetName + "', field 'name': duplicate");
            continue;
        }
        read(AssetReader(object, file, assetName, faults), assetName);
    }
    for (std::string_view e : expected)
    {
        if (!seen.contains(std::string(e)))
            faults.push_back(file + ": asset '" + std::string(e) + "': missing");
    }
}

bool ParseRoot(std::string_view text, const std::string& file, nlohmann::json& root, std::vector<std::string>& faults)
{
    std::string error;
    if (!Engine::Json::TryParse(text, root, &error))
    {
        faults.push_back(file + ": not valid JSON: " + error);
        return false;
    }
    if (!root.is_object())
    {
        faults.push_back(file + ": must hold an object");
        return false;
    }
    return true;
}

bool ReadFile(const std::filesystem::path& path, std::string& text)
{
    std::ifstream stream(path, std::ios::binary);
    if (!stream)
        return false;
    std::ostringstream buffer;
    buffer << stream.rdbuf();
    text = buffer.str();
    return true;
}

} // namespace

void FoundationContent::ReadBuildings(std::string_view text, const std::string& file, Assets& out,
                                      std::vector<std::string>& faults)
{
    nlohmann::json root;
    if (!ParseRoot(text, file, root, faults))
        return;
    ReadSection(root, "buildings", file, TierNames, faults,
                [&](const AssetReader& reader, const std::string& name)
                {
                    reader.OnlyFields({"name", "buildingName", "costExponent", "baseCost", "baseProduction",
                                       "baseCreation", "creates", "producedCurrencyName", "requiredCurrencyName",
                                       "producedBuildingName", "pluralProducedCurrencyName",
                                       "pluralRequiredCurrencyName", "pluralProducedBuildingName", "sortOrder"});
                    auto asset = std::make_unique<BuildingData>();
                    asset->SetName(name);
                    reader.Text("buildingName", asset->buildingName);
                    // A ratio of 1 or below breaks the price list: it divides by zero or never grows.
                    reader.Number("costExponent", asset->costExponent, 1.0, true);
                    reader.Number("baseCost", asset->baseCost, 0.0, true);
                    reader.Number("baseProduction", asset->baseProduction, 0.0, false);
                    reader.Number("baseCreation", asset->baseCreation, 0.0, false);
                    reader.Flag("creates", asset->creates);
                    reader.Text("producedCurrencyName", asset->producedCurrencyName);
                    reader.Text("requiredCurrencyName", asset->requiredCurrencyName);
                    reader.Text("producedBuildingName", asset->producedBuildingName);
                    reader.Text("pluralProducedCurrencyName", asset->pluralProducedCurrencyName);
                    reader.Text("pluralRequiredCurrencyName", asset->pluralRequiredCurrencyName);
                    reader.Text("pluralProducedBuildingName", asset->pluralProducedBuildingName);
                    reader.Integer("sortOrder", asset->sortOrder);
                    out.buildings.push_back(std::move(asset));
                });
    ReadSection(root, "rows", file, TierNames, faults,
                [&](const AssetReader& reader, const std::string& name)
                {
                    reader.OnlyFields({"name", "buildingUnlockKey", "lore"});
                    auto asset = std::make_unique<BuildingRowData>();
                    asset->SetName(name);
                    std::string key;
                    reader.Text("buildingUnlockKey", key);
                    reader.Text("lore", asset->lore);
                    if (!key.empty() && !UnlockNexus::UnlockKeyNames::TryParse(key, asset->buildingUnlockKey))
                        reader.Fault("buildingUnlockKey", "'" + key + "' is not an unlock key");
                    out.rows.push_back(std::move(asset));
                });
}

void FoundationContent::ReadResurgenceEntries(std::string_view text, const std::string& file, Assets& out,
                                              std::vector<std::string>& faults)
{
    nlohmann::json root;
    if (!ParseRoot(text, file, root, faults))
        return;
    ReadSection(root, "entries", file, EntryNames, faults,
                [&](const AssetReader& reader, const std::string& name)
                {
                    reader.OnlyFields({"name", "cost", "upgradeText"});
                    auto asset = std::make_unique<ResurgenceUnlockData>();
                    asset->SetName(name);
                    reader.Number("cost", asset->cost, 0.0, false);
                    reader.Text("upgradeText", asset->upgradeText);
                    out.entries.push_back(std::move(asset));
                });
}

bool FoundationContent::Load(const std::filesystem::path& contentDirectory)
{
    Assets assets;
    std::vector<std::string> faults;
    const auto readOne = [&](std::string_view relative, auto reader)
    {
        const std::string file = "content/" + std::string(relative);
        std::string text;
        if (!ReadFile(contentDirectory / relative, text))
        {
            faults.push_back(file + ": cannot be read");
            return;
        }
        reader(text, file, assets, faults);
    };
    readOne(BuildingsFile, &FoundationContent::ReadBuildings);
    readOne(ResurgenceFile, &FoundationContent::ReadResurgenceEntries);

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
