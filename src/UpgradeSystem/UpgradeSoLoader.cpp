/*
 * Turns the JSON files of the upgrades directory into upgrade objects and registers them all or
 * not at all. Each file goes through ReadDocument, which calls ReadUpgrade per entry; faults and
 * the guids seen so far are gathered across files in containers owned by Load. Registration waits
 * until the whole list of files has been read without a fault, so one run can report problems from
 * several files.
 */
#include "src/UpgradeSystem/UpgradeSoLoader.h"

#include "engine/core/DataAssets.h"
#include "engine/core/Log.h"
#include "src/UpgradeSystem/CotUpgradeSO.h"
#include "src/UpgradeSystem/EtrUpgradeSO.h"
#include "src/UpgradeSystem/QvrUpgradeSO.h"
#include "src/UpgradeSystem/RorUpgradeSO.h"
#include "src/UpgradeSystem/TrUpgradeSO.h"
#include "src/UpgradeSystem/UpgradeSo.h"
#include "src/Utilities/ContentReader.h"

#include <algorithm>
#include <array>
#include <functional>
#include <iterator>
#include <system_error>

namespace UpgradeSystem
{

namespace
{

using Corvanta::Utilities::ContentAsset;
using Corvanta::Utilities::ContentReader;

enum class Kind
{
    UpgradeSo,
    CotUpgradeSO,
    QvrUpgradeSO,
    RorUpgradeSO,
    TrUpgradeSO,
    EtrUpgradeSO,
};

// The spellings accepted for "kind", both at the file's root and per upgrade. A new kind needs an
// entry here and a case in Make, which otherwise builds a plain UpgradeSo.
constexpr std::array<std::pair<std::string_view, Kind>, 6> KindNames{{
    {"UpgradeSo", Kind::UpgradeSo},
    {"CotUpgradeSO", Kind::CotUpgradeSO},
    {"QvrUpgradeSO", Kind::QvrUpgradeSO},
    {"RorUpgradeSO", Kind::RorUpgradeSO},
    {"TrUpgradeSO", Kind::TrUpgradeSO},
    {"EtrUpgradeSO", Kind::EtrUpgradeSO},
}};

std::unique_ptr<UpgradeSo> Make(Kind kind)
{
    switch (kind)
    {
    case Kind::CotUpgradeSO:
        return std::make_unique<CotUpgradeSO>();
    case Kind::QvrUpgradeSO:
        return std::make_unique<QvrUpgradeSO>();
    case Kind::RorUpgradeSO:
        return std::make_unique<RorUpgradeSO>();
    case Kind::TrUpgradeSO:
        return std::make_unique<TrUpgradeSO>();
    case Kind::EtrUpgradeSO:
        return std::make_unique<EtrUpgradeSO>();
    case Kind::UpgradeSo:
        break;
    }
    return std::make_unique<UpgradeSo>();
}

std::unique_ptr<UpgradeSo> ReadUpgrade(ContentAsset& asset, Kind fileKind, const std::string& file,
                                       std::map<std::string, std::string>& knownGuids)
{
    // The object must exist before its fields are read, so the kind is settled first; an entry
    // without its own takes the file's.
    std::unique_ptr<UpgradeSo> upgrade = Make(asset.Enum("kind", fileKind, KindNames));
    if (asset.Require("name"))
    {
        const std::string name = asset.String("name");
        if (name.empty())
            asset.Fault("name", "must not be empty: cards show it");
        upgrade->SetName(name);
    }
    asset.ReadFields(*upgrade, {}, {"name", "kind"});
    // An empty guid stays out of the map, or a second upgrade lacking one would also be reported
    // as a duplicate.
    if (upgrade->guid.empty())
        return upgrade;
    // emplace keeps the first entry, so a third use of a guid is still reported against the place
    // that used it first.
    if (auto [known, added] = knownGuids.emplace(upgrade->guid, file + ", upgrade '" + asset.Name() + "'"); !added)
        asset.Fault("guid", "duplicate of the guid of " + known->second);
    return upgrade;
}

// The upgrades of a loaded file; none when the file has any fault.
std::vector<std::unique_ptr<UpgradeSo>> ReadDocument(ContentReader& reader,
                                                     std::map<std::string, std::string>& knownGuids)
{
    std::vector<std::unique_ptr<UpgradeSo>> upgrades;
    ContentAsset root = reader.RootAsset();
    root.AllowFields({"kind", "upgrades"});
    const Kind fileKind = root.Enum("kind", Kind::UpgradeSo, KindNames);
    for (ContentAsset& asset : reader.Assets("upgrades"))
        upgrades.push_back(ReadUpgrade(asset, fileKind, reader.File(), knownGuids));
    // One faulty upgrade drops its whole file, but only after the loop, so the other entries are
    // checked too.
    if (!reader.Ok())
        upgrades.clear();
    return upgrades;
}

} // namespace

std::vector<std::unique_ptr<UpgradeSo>> UpgradeSoLoader::Read(std::string_view text, const std::string& file,
                                                              std::map<std::string, std::string>& knownGuids,
                                                              std::vector<std::string>& faults)
{
    return ContentReader::ReadText(text, file, faults, ReadDocument, knownGuids);
}

bool UpgradeSoLoader::Load(const std::filesystem::path& contentDirectory)
{
    const std::filesystem::path directory = contentDirectory / UpgradesDirectory;
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // Passing an error_code makes a failed open yield an empty range instead of throwing.
    // Subdirectories are not searched, and the extension must match in lower case.
    for (const auto& entry : std::filesystem::directory_iterator(directory, error))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path());
    // A content tree without upgrades simply has none.
    if (error && error != std::errc::no_such_file_or_directory)
    {
        Engine::Log::Error("content/" + std::string(UpgradesDirectory) + ": cannot be listed: " + error.message());
        return false;
    }
    // Directory order is unspecified; sorting fixes which of two files sharing a guid is named as
    // the first, and the order of registration.
    std::sort(files.begin(), files.end());

    std::vector<std::string> faults;
    std::map<std::string, std::string> knownGuids;
    std::vector<std::unique_ptr<UpgradeSo>> upgrades;
    for (const std::filesystem::path& path : files)
    {
        std::vector<std::unique_ptr<UpgradeSo>> read =
            ContentReader::ReadFile(contentDirectory, std::string(UpgradesDirectory) + "/" + path.filename().string(),
                                    faults, ReadDocument, knownGuids);
        std::move(read.begin(), read.end(), std::back_inserter(upgrades));
    }
    if (!faults.empty())
    {
        ContentReader::LogFaults(faults);
        return false;
    }
    // Ownership passes to the asset registry here, leaving null pointers in the vector.
    for (std::unique_ptr<UpgradeSo>& upgrade : upgrades)
        Engine::DataAssets::Add(std::move(upgrade));
    return true;
}

} // namespace UpgradeSystem
