#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "src/GameServices/AchievementsData.h"

namespace Game_Services
{

// Reads content/achievements.json: every key once, no other key, and identifiers that are not empty and distinct,
// since the platform tells achievements apart by them alone.
class AchievementContent
{
public:
    static constexpr std::string_view AchievementsFile = "achievements.json";

    // Adds the achievements to Engine::DataAssets; false, with every fault logged and nothing added, when broken.
    static bool Load(const std::filesystem::path& contentDirectory);
    // The reader behind Load; nullptr when `faults` gained any.
    static std::unique_ptr<AchievementsData> Read(std::string_view text, const std::string& file,
                                                  std::vector<std::string>& faults);
    // The loaded achievements, or nullptr before the content is loaded.
    static AchievementsData* Loaded();
};

} // namespace Game_Services
