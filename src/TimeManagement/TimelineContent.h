#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "src/TimeManagement/TimelineStatsData.h"

namespace TimeManagement
{

// Reads the clock's stats from content/timeline.json. Every fault names the file, the asset and the field; broken
// content loads nothing.
class TimelineContent
{
public:
    static constexpr std::string_view TimelineFile = "timeline.json";

    // Reads the file under contentDirectory and adds its asset to Engine::DataAssets. False, with every fault logged
    // as an error and nothing added, when the file is missing or broken.
    static bool Load(const std::filesystem::path& contentDirectory);

    // The reader behind Load; faults are appended as "<file>: asset '<name>', field '<field>': <what is wrong>".
    static std::unique_ptr<TimelineStatsData> Read(std::string_view text, const std::string& file,
                                                   std::vector<std::string>& faults);

    // The loaded asset, or nullptr before the content is loaded.
    static TimelineStatsData* Loaded();
};

} // namespace TimeManagement
