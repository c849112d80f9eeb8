#include "src/TimeManagement/TimelineContent.h"

#include "engine/core/DataAssets.h"
#include "src/Utilities/ContentReader.h"

#include <nlohmann/json.hpp>

namespace TimeManagement
{

using Corvanta::Utilities::ContentAsset;
using Corvanta::Utilities::ContentReader;
using UpgradeSystem::StatType;
using UpgradeSystem::UpgradableStat;

namespace
{

struct StatRule
{
    const char* name;
    StatType type;
    // The limit shared by both directions and the scale must be above 0, or the clock could never move.
    bool mustBePositive;
};

constexpr StatRule ClockStats[] = {
    {"MaxTime", StatType::MaxTime, true},
    {"MaxForwardsTime", StatType::MaxForwardsTime, false},
    {"MaxBackwardsTime", StatType::MaxBackwardsTime, false},
    {"TimeScale", StatType::TimeScale, true},
};

// Faults go to the reader; the asset comes back only from a file without any.
std::unique_ptr<TimelineStatsData> ReadClock(ContentReader& reader)
{
    // Faults name the asset by its own "name" field when it has a readable one.
    std::string name = "TimeManager";
    const nlohmann::json& json = reader.Root();
    if (auto found = json.find("name"); found != json.end() && found->is_string())
        name = found->get<std::string>();
    ContentAsset root = reader.RootAsset(name);
    if (!root.Object())
        return nullptr;

    auto data = std::make_unique<TimelineStatsData>();
    data->SetName(name);
    root.AllowFields({"name", "tags", "UpgradableStats"});
    root.String("name");
    data->tags = root.Strings("tags", data->tags);

    if (!root.Require("UpgradableStats"))
        return nullptr;
    const nlohmann::json& stats = root.Object()->at("UpgradableStats");
    if (!stats.is_object())
    {
        root.Fault("UpgradableStats", "must map stat names to stats");
        return nullptr;
    }
    for (auto it = stats.begin(); it != stats.end(); ++it)
    {
        const std::string field = "UpgradableStats." + it.key();
        const StatRule* rule = nullptr;
        for (const StatRule& candidate : ClockStats)
            if (it.key() == candidate.name)
                rule = &candidate;
        if (!rule)
        {
            root.Fault(field, "not a stat of the clock (MaxTime, MaxForwardsTime, MaxBackwardsTime, TimeScale)");
            continue;
        }
        if (!it->is_object())
        {
            root.Fault(field, "must be an object");
            continue;
        }
        ContentAsset entry(reader, &*it, name, field + ".");
        entry.AllowFields({"baseValue", "Floored", "flipMultiplicativeColor"});
        UpgradableStat stat;
        stat.baseValue = entry.Number("baseValue", stat.baseValue);
        stat.Floored = entry.Bool("Floored", stat.Floored);
        stat.flipMultiplicativeColor = entry.Bool("flipMultiplicativeColor", stat.flipMultiplicativeColor);
        if (entry.Require("baseValue"))
        {
            if (rule->mustBePositive && !(stat.baseValue > 0.0))
                entry.Fault("baseValue", "must be above 0");
            else if (!rule->mustBePositive && stat.baseValue < 0.0)
                entry.Fault("baseValue", "must not be below 0");
        }
        stat.CacheStat();
        data->UpgradableStats[rule->type] = stat;
    }
    for (const StatRule& rule : ClockStats)
        if (!stats.contains(rule.name))
            root.Fault(std::string("UpgradableStats.") + rule.name, "missing");

    if (!reader.Ok())
        return nullptr;
    return data;
}

} // namespace

std::unique_ptr<TimelineStatsData> TimelineContent::Read(std::string_view text, const std::string& file,
                                                         std::vector<std::string>& faults)
{
    ContentReader reader(file);
    std::unique_ptr<TimelineStatsData> data;
    if (reader.LoadText(text))
        data = ReadClock(reader);
    faults.insert(faults.end(), reader.Faults().begin(), reader.Faults().end());
    return data;
}

bool TimelineContent::Load(const std::filesystem::path& contentDirectory)
{
    ContentReader reader("content/" + std::string(TimelineFile));
    std::unique_ptr<TimelineStatsData> data;
    if (reader.LoadFile(contentDirectory / TimelineFile))
        data = ReadClock(reader);
    if (!data)
    {
        reader.LogFaults();
        return false;
    }
    Engine::DataAssets::Add(std::move(data));
    return true;
}

TimelineStatsData* TimelineContent::Loaded()
{
    const std::vector<TimelineStatsData*> assets = Engine::DataAssets::FindAll<TimelineStatsData>();
    return assets.empty() ? nullptr : assets.front();
}

} // namespace TimeManagement
