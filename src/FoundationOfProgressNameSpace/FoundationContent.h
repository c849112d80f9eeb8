#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "src/FoundationOfProgressNameSpace/BuildingScriptables/BuildingData.h"
#include "src/FoundationOfProgressNameSpace/BuildingScriptables/BuildingRowData.h"
#include "src/FoundationOfProgressNameSpace/Prestige/ResurgenceUnlockData.h"

namespace FoundationOfProgressNameSpace
{

// Reads the Foundation's authored data from content/: the eight building assets with the unlock key of each row
// (foundation/buildings.json) and the price and text of the eight Resurgence Energy entries
// (foundation/resurgence.json). Every fault names the file, the asset and the field; broken content loads nothing.
class FoundationContent
{
public:
    static constexpr std::string_view BuildingsFile = "foundation/buildings.json";
    static constexpr std::string_view ResurgenceFile = "foundation/resurgence.json";

    // The tier classes, bottom tier first; each names one building asset and one row.
    static const std::array<std::string_view, 8> TierNames;
    // The reset manager's entry fields; each names one entry asset.
    static const std::array<std::string_view, 8> EntryNames;

    struct Assets
    {
        std::vector<std::unique_ptr<BuildingScriptables::BuildingData>> buildings;
        std::vector<std::unique_ptr<BuildingScriptables::BuildingRowData>> rows;
        std::vector<std::unique_ptr<Prestige::ResurgenceUnlockData>> entries;
    };

    // Reads both files under contentDirectory and adds their assets to Engine::DataAssets. False, with every fault
    // logged as an error and nothing added, when either file is missing or broken.
    static bool Load(const std::filesystem::path& contentDirectory);

    // The readers behind Load, one per file: the text of the file named `file`. Faults are appended as
    // "<file>: asset '<name>', field '<field>': <what is wrong>".
    static void ReadBuildings(std::string_view text, const std::string& file, Assets& out,
                              std::vector<std::string>& faults);
    static void ReadResurgenceEntries(std::string_view text, const std::string& file, Assets& out,
                                      std::vector<std::string>& faults);
};

} // namespace FoundationOfProgressNameSpace
