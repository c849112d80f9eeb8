#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace UpgradeSystem
{

class UpgradeSo;

// Reads the upgrade assets from content/upgrades/*.json (one file per realm) into UpgradeSo objects of their kind
// and adds them to Engine::DataAssets, where the upgrade registry collects them when it wakes. A file holds
//     { "kind": "RorUpgradeSO", "upgrades": [ { "name": ..., "guid": ..., "upgradeName": ..., ... } ] }
// with the asset's own field names; "kind" (also allowed per upgrade) picks the asset class, UpgradeSo by default.
//
// Every guid must be authored: it keys the player's saved level, and a guid made up at load would change at every
// start. Broken content loads nothing; each fault names the file, the upgrade and the field.
class UpgradeSoLoader
{
public:
    static constexpr std::string_view UpgradesDirectory = "upgrades";

    // Every .json file of contentDirectory/upgrades in name order. False, with every fault logged as an error and
    // nothing added, when any file is broken.
    static bool Load(const std::filesystem::path& contentDirectory);

    // The reader behind Load, for one file's text. `knownGuids` maps each guid read so far to where it was read
    // ("content/upgrades/x.json, upgrade 'Name'"), so duplicates across files are found; faults are appended.
    static std::vector<std::unique_ptr<UpgradeSo>> Read(std::string_view text, const std::string& file,
                                                        std::map<std::string, std::string>& knownGuids,
                                                        std::vector<std::string>& faults);
};

} // namespace UpgradeSystem
