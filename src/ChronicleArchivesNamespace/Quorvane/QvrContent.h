#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "src/ChronicleArchivesNamespace/Quorvane/QvrScriptables/QvrBuildingData.h"
#include "src/ChronicleArchivesNamespace/Quorvane/QvrScriptables/QvrMinigameData.h"

namespace ChronicleArchivesNamespace::Quorvane
{

// Reads the minigame's authored data from content/minigame/: the five building assets (buildings.json) and the
// driver's, bot manager's and tinker's values (minigame.json). Every fault names the file, the asset and the
// field; broken content loads nothing. Reads after the upgrade assets, whose guids minigame.json names.
class QvrContent
{
public:
    static constexpr std::string_view BuildingsFile = "minigame/buildings.json";
    static constexpr std::string_view MinigameFile = "minigame/minigame.json";

    // The driver's five building fields in production order; each names one building asset.
    static const std::array<std::string_view, 5> BuildingRoles;

    struct Assets
    {
        std::vector<std::unique_ptr<QvrScriptables::QvrBuildingData>> buildings;
        std::unique_ptr<QvrScriptables::QvrMinigameData> minigame;
    };

    static bool Load(const std::filesystem::path& contentDirectory);

    // The readers behind Load, one per file; faults are appended.
    static void ReadBuildings(std::string_view text, const std::string& file, Assets& out,
                              std::vector<std::string>& faults);
    static void ReadMinigame(std::string_view text, const std::string& file, Assets& out,
                             std::vector<std::string>& faults);

    // The loaded assets, or nullptr before a load.
    static QvrScriptables::QvrBuildingData* LoadedBuilding(std::string_view role);
    static QvrScriptables::QvrMinigameData* LoadedMinigame();
};

} // namespace ChronicleArchivesNamespace::Quorvane
