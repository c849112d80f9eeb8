#include "src/GameServices/AchievementContent.h"

#include <nlohmann/json.hpp>

#include "engine/core/DataAssets.h"
#include "engine/core/Log.h"
#include "src/Utilities/ContentReader.h"

#include <algorithm>
#include <map>

namespace Game_Services
{

namespace
{

using Corvanta::Utilities::ContentAsset;
using Corvanta::Utilities::ContentReader;

std::unique_ptr<AchievementsData> ReadAchievements(ContentReader& reader, bool loaded, std::vector<std::string>& faults)
{
    auto data = std::make_unique<AchievementsData>();
    data->SetName("GameServicesManager");
    if (loaded && reader.RootAsset().Object())
    {
        std::map<std::string, std::string> owners; // identifier -> the key that uses it first
        reader.NamedAssets("achievements", AchievementKeyNames, "not an achievement key",
                           [&](ContentAsset& asset)
                           {
                               const auto* name = std::find(AchievementKeyNames.begin(), AchievementKeyNames.end(),
                                                            std::string_view(asset.Name()));
                               const auto key = static_cast<AchievementKeys>(name - AchievementKeyNames.begin());
                               UnlockNexus::AchievementData achievement;
                               asset.ReadFields(achievement, {}, {"name"});
                               if (!achievement.ID.empty())
                               {
                                   const auto [owner, added] = owners.emplace(achievement.ID, asset.Name());
                                   if (!added)
                                       asset.Fault("ID", "'" + achievement.ID + "' is already the identifier of '" +
                                                             owner->second + "'");
                               }
                               data->Achievements[key] = std::move(achievement);
                           });
    }
    faults.insert(faults.end(), reader.Faults().begin(), reader.Faults().end());
    if (!reader.Ok())
        return nullptr;
    return data;
}

} // namespace

std::unique_ptr<AchievementsData> AchievementContent::Read(std::string_view text, const std::string& file,
                                                           std::vector<std::string>& faults)
{
    ContentReader reader(file);
    const bool loaded = reader.LoadText(text);
    return ReadAchievements(reader, loaded, faults);
}

bool AchievementContent::Load(const std::filesystem::path& contentDirectory)
{
    ContentReader reader("content/" + std::string(AchievementsFile));
    const bool loaded = reader.LoadFile(contentDirectory / AchievementsFile);
    std::vector<std::string> faults;
    std::unique_ptr<AchievementsData> data = ReadAchievements(reader, loaded, faults);
    if (!data)
    {
        for (const std::string& fault : faults)
            Engine::Log::Error(fault);
        return false;
    }
    Engine::DataAssets::Add(std::move(data));
    return true;
}

AchievementsData* AchievementContent::Loaded()
{
    const std::vector<AchievementsData*> loaded = Engine::DataAssets::FindAll<AchievementsData>();
    return loaded.empty() ? nullptr : loaded.front();
}

} // namespace Game_Services
