#include "src/TimeManagement/TimelineContent.h"

#include "engine/core/DataAssets.h"
#include "engine/core/Log.h"
#include "engine/platform/Json.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <sstream>

namespace TimeManagement
{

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

bool ReadFile(const std::filesystem::path& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

} // namespace

std::unique_ptr<TimelineStatsData> TimelineContent::Read(std::string_view text, const std::string& file,
                                                         std::vector<std::string>& faults)
{
    nlohmann::json root;
    std::string error;
    if (!Engine::Json::TryParse(text, root, &error))
    {
        faults.push_back(file + ": not valid JSON: " + error);
        return nullptr;
    }
    if (!root.is_object())
    {
        faults.push_back(file + ": the file must hold one object");
        return nullptr;
    }

    std::string asset = "TimeManager";
    if (auto name = root.find("name"); name != root.end() && name->is_string())
        asset = name->get<std::string>();
    const size_t before = faults.size();
    const auto fault = [&](const std::string& field, const std::string& what)
    { faults.push_back(file + ": asset '" + asset + "', field '" + field + "': " + what); };

    auto data = std::make_unique<TimelineStatsData>();
    data->SetName(asset);
    for (auto it = root.begin(); it != root.end(); ++it)
        if (it.key() != "name" && it.key() != "tags" && it.key() != "UpgradableStats")
            fault(it.key(), "unknown field");
    if (auto name = root.find("name"); name != root.end() && !name->is_string())
        fault("name", "must be a text");

    if (auto tags = root.find("tags"); tags != root.end())
    {
        data->tags.clear();
        if (!tags->is_array())
            fault("tags", "must be a list of texts");
        else
            for (const auto& tag : *tags)
            {
                if (tag.is_string())
                    data->tags.push_back(tag.get<std::string>());
                else
                    fault("tags", "must be a list of texts");
            }
    }

    const auto stats = root.find("UpgradableStats");
    if (stats == root.end() || !stats->is_object())
    {
        fault("UpgradableStats", stats == root.end() ? "missing" : "must map stat names to stats");
        return nullptr;
    }
    for (auto it = stats->begin(); it != stats->end(); ++it)
    {
        const std::string field = "UpgradableStats." + it.key();
        const StatRule* rule = nullptr;
        for (const StatRule& candidate : ClockStats)
            if (it.key() == candidate.name)
                rule = &candidate;
        if (!rule)
        {
            fault(field, "not a stat of the clock (MaxTime, MaxForwardsTime, MaxBackwardsTime, TimeScale)");
            continue;
        }
        if (!it->is_object())
        {
            fault(field, "must be an object");
            continue;
        }
        UpgradableStat stat;
        for (auto member = it->begin(); member != it->end(); ++member)
        {
            const std::string memberField = field + "." + member.key();
            if (member.key() == "baseValue")
            {
                if (!member->is_number() || !std::isfinite(member->get<double>()))
                    fault(memberField, "must be a finite number");
                else
                    stat.baseValue = member->get<double>();
            }
            else if (member.key() == "Floored" || member.key() == "flipMultiplicativeColor")
            {
                if (!member->is_boolean())
                    fault(memberField, "must be true or false");
                else
                    (member.key() == "Floored" ? stat.Floored : stat.flipMultiplicativeColor) = member->get<bool>();
            }
            else
            {
                fault(memberField, "unknown field");
            }
        }
        if (!it->contains("baseValue"))
            fault(field + ".baseValue", "missing");
        else if (rule->mustBePositive && !(stat.baseValue > 0.0))
            fault(field + ".baseValue", "must be above 0");
        else if (!rule->mustBePositive && stat.baseValue < 0.0)
            fault(field + ".baseValue", "must not be below 0");
        stat.CacheStat();
        data->UpgradableStats[rule->type] = stat;
    }
    for (const StatRule& rule : ClockStats)
        if (!stats->contains(rule.name))
            fault(std::string("UpgradableStats.") + rule.name, "missing");

    if (faults.size() != before)
        return nullptr;
    return data;
}

bool TimelineContent::Load(const std::filesystem::path& contentDirectory)
{
    const std::string file = "content/" + std::string(TimelineFile);
    std::vector<std::string> faults;
    std::unique_ptr<TimelineStatsData> data;
    std::string text;
    if (!ReadFile(contentDirectory / TimelineFile, text))
        faults.push_back(file + ": cannot be read");
    else
        data = Read(text, file, faults);
    if (!data)
    {
        for (const std::string& fault : faults)
            Engine::Log::Error(fault);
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
