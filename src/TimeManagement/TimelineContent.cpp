#include "src/TimeManagement/TimelineContent.h"

#include "engine/core/DataAssets.h"
#include "src/UpgradeSystem/StatMapContent.h"
#include "src/Utilities/ContentReader.h"

#include <array>
#include <iterator>

#include <nlohmann/json.hpp>

namespace TimeManagement
{

using Corvanta::Utilities::ContentAsset;
using Corvanta::Utilities::ContentReader;
using UpgradeSystem::StatMapContent;
using UpgradeSystem::StatType;

namespace
{

constexpr const char* AboveZero = "must be above 0";
constexpr const char* NotBelowZero = "must not be below 0";

// The limit shared by both directions and the scale must be above 0, or the clock could never move.
constexpr StatMapContent::Rule ClockStats[] = {
    {"MaxTime", StatType::MaxTime, 0.0, true, AboveZero},
    {"MaxForwardsTime", StatType::MaxForwardsTime, 0.0, false, NotBelowZero},
    {"MaxBackwardsTime", StatType::MaxBackwardsTime, 0.0, false, NotBelowZero},
    {"TimeScale", StatType::TimeScale, 0.0, true, AboveZero},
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

    StatMapContent::Read(root, "UpgradableStats", ClockStats,
                         "not a stat of the clock (MaxTime, MaxForwardsTime, MaxBackwardsTime, TimeScale)",
                         StatMapContent::Fields::WithColourFlag, data->UpgradableStats);

    if (!reader.Ok())
        return nullptr;
    return data;
}

} // namespace

std::unique_ptr<TimelineStatsData> TimelineContent::Read(std::string_view text, const std::string& file,
                                                         std::vector<std::string>& faults)
{
    return ContentReader::ReadText(text, file, faults, ReadClock);
}

bool TimelineContent::Load(const std::filesystem::path& contentDirectory)
{
    std::vector<std::string> faults;
    std::unique_ptr<TimelineStatsData> data =
        ContentReader::ReadFile(contentDirectory, TimelineFile, faults, ReadClock);
    if (!data)
    {
        ContentReader::LogFaults(faults);
        return false;
    }
    Engine::DataAssets::Add(std::move(data));
    return true;
}

TimelineStatsData* TimelineContent::Loaded()
{
    return Corvanta::Utilities::LoadedAsset<TimelineStatsData>();
}

} // namespace TimeManagement
