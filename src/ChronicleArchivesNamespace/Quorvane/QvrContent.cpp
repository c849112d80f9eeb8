/*
 * Parses the two minigame files into building and minigame assets, checks them and registers them
 * with Engine::DataAssets. Load collects the faults of both files in one list and registers
 * nothing unless that list is empty and a minigame asset exists. Within a file, reading mostly
 * goes on after a fault and partly filled assets are kept, so that one run can report several
 * problems. ReadBuildings and ReadMinigame run the same readers on text already in memory and
 * leave registering to the caller.
 */
#include "src/ChronicleArchivesNamespace/Quorvane/QvrContent.h"

#include <algorithm>
#include <optional>
#include <set>
#include <span>

#include <nlohmann/json.hpp>

#include "engine/core/DataAssets.h"
#include "src/UpgradeSystem/StatMapContent.h"
#include "src/UpgradeSystem/UpgradeSo.h"
#include "src/Utilities/ContentReader.h"

namespace ChronicleArchivesNamespace::Quorvane
{

using Corvanta::Utilities::ContentAsset;
using Corvanta::Utilities::ContentReader;
using QvrScriptables::QvrBuildingData;
using QvrScriptables::QvrMinigameData;
using UpgradeSystem::StatMapContent;
using UpgradeSystem::StatType;
using UpgradeSystem::UpgradableStat;

const std::array<std::string_view, 5> QvrContent::BuildingRoles = {"AssemblyLine", "AiManager", "Server", "DataCenter",
                                                                   "Planet"};

namespace
{

// Serves both as the asset's registered name and as the name given to the root object that faults
// are reported on.
constexpr std::string_view MinigameAssetName = "Minigame";

// The minigame's stats carry no colour flag, so only "baseValue" and "Floored" are fields.
void Stats(ContentAsset& asset, std::span<const StatMapContent::Rule> rules, std::map<StatType, UpgradableStat>& out)
{
    StatMapContent::Read(asset, "UpgradableStats", rules, "not one of this component's stats",
                         StatMapContent::Fields::WithoutColourFlag, out);
}

constexpr const char* NotBelowZero = "must not be below 0";

// A value of 0 is accepted for these; only negative ones are refused.
constexpr StatMapContent::Rule ProductionManagerStats[] = {
    {"QvrAutoResearch", StatType::QvrAutoResearch, 0.0, false, NotBelowZero},
    {"StartingQvrAssemblyLines", StatType::StartingQvrAssemblyLines, 0.0, false, NotBelowZero},
    {"StartingQvrAiManagers", StatType::StartingQvrAiManagers, 0.0, false, NotBelowZero},
    {"StartingQvrServers", StatType::StartingQvrServers, 0.0, false, NotBelowZero},
    {"StartingQvrDataCenters", StatType::StartingQvrDataCenters, 0.0, false, NotBelowZero},
    {"StartingQvrPlanets", StatType::StartingQvrPlanets, 0.0, false, NotBelowZero},
};

// Every rate of the bots multiplies by these, so none may be 0.
constexpr const char* AboveZero = "must be above 0";
constexpr StatMapContent::Rule BotManagerStats[] = {
    {"QvrPanelLifetime", StatType::QvrPanelLifetime, 0.0, true, AboveZero},
    {"QvrResearchPerBot", StatType::QvrResearchPerBot, 0.0, true, AboveZero},
    {"QvrCashMultiplier", StatType::QvrCashMultiplier, 0.0, true, AboveZero},
    {"QvrScienceMultiplier", StatType::QvrScienceMultiplier, 0.0, true, AboveZero},
};

// Works in two passes: first the buildings are read, then their ProducedBuilding names are turned
// into pointers. A building may therefore name one that comes later in the file.
void ReadBuildingsFile(ContentReader& reader, QvrContent::Assets& out)
{
    if (!reader.RootAsset().Object())
        return;
    // Shared by the checks of all buildings through the lambda's capture, so a repeated name is
    // caught at its second use; an empty name is not compared.
    std::set<std::string> buildingNames;
    const auto checks = [&](ContentAsset& asset, QvrBuildingData& data)
    {
        if (!data.BuildingName.empty() && !buildingNames.insert(data.BuildingName).second)
            asset.Fault("BuildingName", "another building has this name");
        // An exponent of 1 divides the bulk price by zero.
        if (data.CostExponent == 1.0f)
            asset.Fault("CostExponent", "must not be 1");
        // The cases are ordered so that a building gets at most one fault here. A bot producer
        // must leave the field empty, another building must fill it, and naming itself, such as
        // Server producing Server, is refused last.
        if (data.producesBots && !data.producedBuildingName.empty())
            asset.Fault("ProducedBuilding", "a building that produces bots produces no building");
        else if (!data.producesBots && data.producedBuildingName.empty())
            asset.Fault("ProducedBuilding", "missing");
        else if (data.producedBuildingName == data.Name())
            asset.Fault("ProducedBuilding", "must name another building");
    };
    reader.NamedAssets("buildings", QvrContent::BuildingRoles,
                       "not one of the five buildings (AssemblyLine, AiManager, Server, DataCenter, Planet)",
                       [&](ContentAsset& asset)
                       {
                           auto data = std::make_unique<QvrBuildingData>();
                           // The name has to be set before the fields are read, because checks
                           // compares it with producedBuildingName.
                           data->SetName(asset.Name());
                           asset.ReadFields(*data, checks, {"name"});
                           out.buildings.push_back(std::move(data));
                       });
    const auto botProducers =
        std::count_if(out.buildings.begin(), out.buildings.end(), [](const auto& data) { return data->producesBots; });
    // None is refused just as two are, and the count includes buildings that had other faults.
    if (botProducers != 1)
        reader.FileFault("exactly one building must have 'producesBots', found " + std::to_string(botProducers));
    for (auto& data : out.buildings)
    {
        // Leaves out bot producers, which have nothing to link, and entries already faulted above,
        // so the same mistake is not reported twice.
        if (data->producesBots || data->producedBuildingName.empty() || data->producedBuildingName == data->Name())
            continue;
        // The pointer stored below aims at the asset itself, not at its unique_ptr, so it stays
        // valid when Load moves the owners into the registry.
        const auto found = std::find_if(out.buildings.begin(), out.buildings.end(),
                                        [&](const auto& other) { return other->Name() == data->producedBuildingName; });
        if (found == out.buildings.end())
            reader.Fault(data->Name(), "ProducedBuilding",
                         "'" + data->producedBuildingName + "' is not one of the buildings");
        else
            data->ProducedBuilding = found->get();
    }
}

// The guids of a list, each naming a loaded upgrade paid in Science, each once.
std::vector<std::string> Guids(ContentAsset& asset, std::string_view field)
{
    std::vector<std::string> guids = asset.Strings(field);
    const std::vector<UpgradeSystem::UpgradeSo*> upgrades = Engine::DataAssets::FindAll<UpgradeSystem::UpgradeSo>();
    std::set<std::string> seen;
    // Faulty guids are reported but stay in the returned list; the recorded fault is what keeps
    // Load from registering it.
    for (const std::string& guid : guids)
    {
        const std::string path = std::string(field);
        if (!seen.insert(guid).second)
        {
            // A repeat gets this one fault and skips the lookup, since its first appearance was
            // already checked.
            asset.Fault(path, "'" + guid + "' is listed twice");
            continue;
        }
        const auto found = std::find_if(upgrades.begin(), upgrades.end(),
                                        [&](const UpgradeSystem::UpgradeSo* u) { return u->guid == guid; });
        if (found == upgrades.end())
            asset.Fault(path, "'" + guid + "' is not a loaded upgrade");
        else if ((*found)->costCurrencyType != UpgradeSystem::CurrencyType::QvrResearch)
            asset.Fault(path, "'" + guid + "' is not paid in Science");
    }
    return guids;
}

void ReadMinigameFile(ContentReader& reader, QvrContent::Assets& out)
{
    ContentAsset root = reader.RootAsset(std::string(MinigameAssetName));
    if (!root.Object())
        return;
    root.AllowFields({"productionManager", "botManager", "tinker", "QvrUpgrades", "autoPurchasedUpgrades"});
    auto data = std::make_unique<QvrMinigameData>();
    data->SetName(std::string(MinigameAssetName));

    // Opens one required sub-object, or returns nothing if it is missing or not an object, so the
    // caller skips that section. The prefix makes nested faults read as full paths, such as
    // botManager.secretReveals. The result points into the parsed document and must not outlive
    // it.
    const auto nested = [&](std::string_view field) -> std::optional<ContentAsset>
    {
        if (!root.Require(field))
            return std::nullopt;
        const nlohmann::json& object = *root.Object()->find(field);
        if (!object.is_object())
        {
            root.Fault(field, "must be an object");
            return std::nullopt;
        }
        return ContentAsset(reader, &object, root.Name(), std::string(field) + ".");
    };
    if (auto driver = nested("productionManager"))
    {
        driver->AllowFields({"tags", "UpgradableStats"});
        data->productionManagerTags = driver->Strings("tags", data->productionManagerTags);
        Stats(*driver, ProductionManagerStats, data->productionManagerStats);
    }
    if (auto bots = nested("botManager"))
    {
        bots->AllowFields({"tags", "UpgradableStats", "secretReveals"});
        data->botManagerTags = bots->Strings("tags", data->botManagerTags);
        Stats(*bots, BotManagerStats, data->botManagerStats);
        if (bots->Require("secretReveals"))
        {
            data->secretReveals = bots->Strings("secretReveals");
            // A value of the wrong type can also leave the list empty; the is_array test keeps
            // this message for a real but empty array.
            if (data->secretReveals.empty() && bots->Object()->find("secretReveals")->is_array())
                bots->Fault("secretReveals", "must hold at least one line");
        }
    }
    if (auto tinker = nested("tinker"))
    {
        tinker->AllowFields({"_duration"});
        // The number is read as a double, so it goes through a local that starts at the asset's
        // own duration and is narrowed to float afterwards.
        double duration = data->tinkerDuration;
        tinker->ReadNumber("_duration", duration, Corvanta::Utilities::Above(0.0));
        data->tinkerDuration = static_cast<float>(duration);
    }
    data->QvrUpgrades = Guids(root, "QvrUpgrades");
    data->autoPurchasedUpgrades = Guids(root, "autoPurchasedUpgrades");
    // The automatic purchases must be a subset of QvrUpgrades, in any order. With QvrUpgrades
    // holding a and b, an automatic c is a fault.
    for (const std::string& guid : data->autoPurchasedUpgrades)
        if (std::find(data->QvrUpgrades.begin(), data->QvrUpgrades.end(), guid) == data->QvrUpgrades.end())
            root.Fault("autoPurchasedUpgrades", "'" + guid + "' is not one of the QvrUpgrades");
    out.minigame = std::move(data);
}

} // namespace

void QvrContent::ReadBuildings(std::string_view text, const std::string& file, Assets& out,
                               std::vector<std::string>& faults)
{
    ContentReader::ReadText(text, file, faults, ReadBuildingsFile, out);
}

void QvrContent::ReadMinigame(std::string_view text, const std::string& file, Assets& out,
                              std::vector<std::string>& faults)
{
    ContentReader::ReadText(text, file, faults, ReadMinigameFile, out);
}

bool QvrContent::Load(const std::filesystem::path& contentDirectory)
{
    Assets assets;
    std::vector<std::string> faults;
    ContentReader::ReadFile(contentDirectory, BuildingsFile, faults, ReadBuildingsFile, assets);
    ContentReader::ReadFile(contentDirectory, MinigameFile, faults, ReadMinigameFile, assets);
    // The minigame asset stays null when its root is not an object; testing it separately means
    // the move below cannot register a null.
    if (!faults.empty() || !assets.minigame)
    {
        ContentReader::LogFaults(faults);
        return false;
    }
    for (auto& asset : assets.buildings)
        Engine::DataAssets::Add(std::move(asset));
    Engine::DataAssets::Add(std::move(assets.minigame));
    return true;
}

// Buildings are registered under their role, so DataCenter finds the asset read from the entry of
// that name.
QvrBuildingData* QvrContent::LoadedBuilding(std::string_view role)
{
    return Engine::DataAssets::Find<QvrBuildingData>(role);
}

QvrMinigameData* QvrContent::LoadedMinigame()
{
    return Corvanta::Utilities::LoadedAsset<QvrMinigameData>();
}

} // namespace ChronicleArchivesNamespace::Quorvane
