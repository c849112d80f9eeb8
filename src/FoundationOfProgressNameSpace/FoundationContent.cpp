/*
 * Reads the building tiers, their rows and the resurgence entries from two content files and
 * registers them as data assets. Each file has a reader that fills lists in a shared Assets record
 * and reports problems as fault strings. The text-based functions stop at that point, while Load
 * goes on to register the records, provided neither file had a fault.
 */
#include "src/FoundationOfProgressNameSpace/FoundationContent.h"

#include <nlohmann/json.hpp>

#include "engine/core/DataAssets.h"
#include "src/FoundationOfProgressNameSpace/FoundationTierTable.h"
#include "src/FoundationOfProgressNameSpace/Prestige/PrestigeManager.h"
#include "src/Utilities/ContentReader.h"

namespace FoundationOfProgressNameSpace
{

using BuildingScriptables::BuildingData;
using BuildingScriptables::BuildingRowData;
using Prestige::ResurgenceUnlockData;

const std::array<std::string_view, 8> FoundationContent::TierNames = FoundationTierTable::Names;

// Copies the names out of ResurgenceEntries so that its order and spelling are defined in one
// place; that table must hold at least eight entries.
const std::array<std::string_view, 8> FoundationContent::EntryNames = []
{
    std::array<std::string_view, 8> names{};
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = Prestige::ResurgenceEntries[i].name;
    return names;
}();

namespace
{

using Corvanta::Utilities::ContentAsset;
using Corvanta::Utilities::ContentReader;

// Each asset of the list `section` that carries one of `names`, read into a new record of its name.
template <class Record, size_t N>
void ReadSection(ContentReader& reader, std::string_view section, const std::array<std::string_view, N>& names,
                 std::vector<std::unique_ptr<Record>>& out)
{
    reader.NamedAssets(section, names, "not one of the eight " + std::string(section),
                       [&](ContentAsset& asset)
                       {
                           // The name is set separately because the record's ContentFields does
                           // not visit it; "name" is therefore passed to ReadFields on its own.
                           auto data = std::make_unique<Record>();
                           data->SetName(asset.Name());
                           asset.ReadFields(*data, {}, {"name"});
                           out.push_back(std::move(data));
                       });
}

void ReadBuildingsFile(ContentReader& reader, FoundationContent::Assets& out)
{
    // A root that is not an object ends the read with the lists still empty.
    if (!reader.RootAsset().Object())
        return;
    ReadSection(reader, "buildings", FoundationContent::TierNames, out.buildings);
    ReadSection(reader, "rows", FoundationContent::TierNames, out.rows);
}

void ReadResurgenceFile(ContentReader& reader, FoundationContent::Assets& out)
{
    if (!reader.RootAsset().Object())
        return;
    ReadSection(reader, "entries", FoundationContent::EntryNames, out.entries);
}

} // namespace

void FoundationContent::ReadBuildings(std::string_view text, const std::string& file, Assets& out,
                                      std::vector<std::string>& faults)
{
    ContentReader::ReadText(text, file, faults, ReadBuildingsFile, out);
}

void FoundationContent::ReadResurgenceEntries(std::string_view text, const std::string& file, Assets& out,
                                              std::vector<std::string>& faults)
{
    ContentReader::ReadText(text, file, faults, ReadResurgenceFile, out);
}

bool FoundationContent::Load(const std::filesystem::path& contentDirectory)
{
    Assets assets;
    std::vector<std::string> faults;
    // Both files are read before the faults are checked, so one run reports the problems of both.
    ContentReader::ReadFile(contentDirectory, BuildingsFile, faults, ReadBuildingsFile, assets);
    ContentReader::ReadFile(contentDirectory, ResurgenceFile, faults, ReadResurgenceFile, assets);

    if (!faults.empty())
    {
        ContentReader::LogFaults(faults);
        return false;
    }
    // Registration starts only after the fault check, so a fault in either file leaves none of
    // these assets added. Ownership moves to DataAssets here.
    for (auto& asset : assets.buildings)
        Engine::DataAssets::Add(std::move(asset));
    for (auto& asset : assets.rows)
        Engine::DataAssets::Add(std::move(asset));
    for (auto& asset : assets.entries)
        Engine::DataAssets::Add(std::move(asset));
    return true;
}

} // namespace FoundationOfProgressNameSpace
