#include "src/TimeManagement/TimelineContent.h"

#include "engine/core/DataAssets.h"
#include "src/Utilities/ContentReader.h"

#include <array>
#include <iterator>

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

    std::array<std::string_view, std::size(ClockStats)> names{};
    for (size_t i = 0; i < names.size(); ++i)
        names[i] = ClockStats[i].name;
    root.NamedObjects("UpgradableStats", names,
                      "not a stat of the clock (MaxTime, MaxForwardsTime, MaxBackwardsTime, TimeScale)",
                      "must map stat names to stats",
                      [&](size_t index, ContentAsset& entry)
                      {
                          const StatRule& rule = ClockStats[index];
                          UpgradableStat stat;
                          entry.ReadFields(stat);
                          const bool read = entry.HasNumber("baseValue");
                          if (read && rule.mustBePositive && !(stat.baseValue > 0.0))
                              entry.Fault("baseValue", "must be above 0");
                          else if (read && !rule.mustBePositive && stat.baseValue < 0.0)
                              entry.Fault("baseValue", "must not be below 0");
                          stat.CacheStat();
                          data->UpgradableStats[rule.type] = stat;
                      });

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
