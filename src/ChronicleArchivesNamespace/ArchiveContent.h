#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "src/ChronicleArchivesNamespace/ArchiveData.h"

namespace ChronicleArchivesNamespace
{

// Reads the Chronicle Archives' authored data from content/: the cards with the upgrade each levels
// (archives/cards.json) and the packs that sell them (archives/packs.json). Every fault names the file, the asset
// and the field; broken content loads nothing. Load it after the upgrades, which the cards name.
class ArchiveContent
{
public:
    static constexpr std::string_view CardsFile = "archives/cards.json";
    static constexpr std::string_view PacksFile = "archives/packs.json";
    static constexpr std::string_view AssetName = "ChronicleArchives";

    static bool Load(const std::filesystem::path& contentDirectory);

    // The readers behind Load: cards first (packs name them). Faults are appended as
    // "<file>: asset '<name>', field '<field>': ...".
    static void ReadCards(std::string_view text, const std::string& file, ArchiveData& out,
                          std::vector<std::string>& faults);
    static void ReadPacks(std::string_view text, const std::string& file, ArchiveData& out,
                          std::vector<std::string>& faults);

    // The loaded cards and packs, or nullptr before the content is loaded.
    static ArchiveData* Loaded();
    // The upgrade with this guid is levelled by a card, so no buy card sells it.
    static bool LevelledByCard(const std::string& upgradeGuid);
};

} // namespace ChronicleArchivesNamespace
