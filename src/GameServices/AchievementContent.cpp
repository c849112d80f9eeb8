/*
 * Turns the achievements file into one AchievementsData asset. Load and Read share the same
 * parser, ReadAchievements; Load also logs the faults or hands the finished asset to the engine's
 * asset store, where Loaded finds it by type. The set is accepted or rejected as a whole.
 */
#include "src/GameServices/AchievementContent.h"

#include <nlohmann/json.hpp>

#include "engine/core/DataAssets.h"
#include "src/Utilities/ContentReader.h"

#include <algorithm>
#include <map>

namespace Game_Services
{

namespace
{

using Corvanta::Utilities::ContentAsset;
using Corvanta::Utilities::ContentReader;

std::unique_ptr<AchievementsData> ReadAchievements(ContentReader& reader)
{
    if (!reader.RootAsset().Object())
        return nullptr;
    auto data = std::make_unique<AchievementsData>();
    data->SetName("GameServicesManager");
    std::map<std::string, std::string> owners; // identifier -> the key that uses it first
    reader.NamedAssets(
        "achievements", AchievementKeyNames, "not an achievement key",
        [&](ContentAsset& asset)
        {
            const auto* name =
                std::find(AchievementKeyNames.begin(), AchievementKeyNames.end(), std::string_view(asset.Name()));
            // The position in the name array becomes the enum value, so both must keep the same
            // order: "TemporalEngineer" stands at index 3 and gives key 3.
            const auto key = static_cast<AchievementKeys>(name - AchievementKeyNames.begin());
            UnlockNexus::AchievementData achievement;
            asset.ReadFields(achievement, {}, {"name"});
            // Empty identifiers stay out of the duplicate check, so two of them are not reported
            // as copies of each other.
            if (!achievement.ID.empty())
            {
                const auto [owner, added] = owners.emplace(achievement.ID, asset.Name());
                // emplace leaves the first owner in place, so the fault can name it. Reading goes
                // on, which lets one pass collect further faults.
                if (!added)
                    asset.Fault("ID", "'" + achievement.ID + "' is already the identifier of '" + owner->second + "'");
            }
            data->Achievements[key] = std::move(achievement);
        });
    // Checked after all entries are read; a single fault discards the whole set.
    if (!reader.Ok())
        return nullptr;
    return data;
}

} // namespace

std::unique_ptr<AchievementsData> AchievementContent::Read(std::string_view text, const std::string& file,
                                                           std::vector<std::string>& faults)
{
    return ContentReader::ReadText(text, file, faults, ReadAchievements);
}

bool AchievementContent::Load(const std::filesystem::path& contentDirectory)
{
    std::vector<std::string> faults;
    std::unique_ptr<AchievementsData> data =
        ContentReader::ReadFile(contentDirectory, AchievementsFile, faults, ReadAchievements);
    if (!data)
    {
        ContentReader::LogFaults(faults);
        return false;
    }
    Engine::DataAssets::Add(std::move(data));
    return true;
}

AchievementsData* AchievementContent::Loaded()
{
    return Corvanta::Utilities::LoadedAsset<AchievementsData>();
}

} // namespace Game_Services
