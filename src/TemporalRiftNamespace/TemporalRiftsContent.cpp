/*
 * Turns the two rift files into data assets and copies those assets into scene components. Load
 * parses both files into local objects and collects faults in one list, and it hands the assets to
 * Engine::DataAssets once that list is empty and a synthesis exists. Until then the unique_ptrs
 * own everything, so a refused load leaves nothing registered. The Loaded functions look the
 * assets up again, and Apply copies their values into a converter or the synthesis. Load must
 * therefore succeed before there is anything to apply.
 */
#include "src/TemporalRiftNamespace/TemporalRiftsContent.h"

#include <array>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/DataAssets.h"
#include "src/TemporalRiftNamespace/EssenceConverter.h"
#include "src/TemporalRiftNamespace/EssenceStockTable.h"
#include "src/TemporalRiftNamespace/EssenceSynthesis.h"
#include "src/UpgradeSystem/StatMapContent.h"
#include "src/Utilities/ContentReader.h"

namespace TemporalRiftNamespace
{

using ::Corvanta::Utilities::ContentAsset;
using ::Corvanta::Utilities::ContentReader;
using RiftScriptables::EssenceConverterData;
using RiftScriptables::EssenceSynthesisData;
using UpgradeSystem::StatMapContent;
using UpgradeSystem::StatType;
using UpgradeSystem::UpgradableStat;

namespace
{

// A converter without a duration would finish at once; without a gain it would spend its stock for nothing.
constexpr StatMapContent::Rule ConverterStats[] = {
    {"EssenceConverterDuration", StatType::EssenceConverterDuration, 0.0, true, "must be above 0"},
    {"EssenceConverterGainMultiplier", StatType::EssenceConverterGainMultiplier, 0.0, true, "must be above 0"},
};

// Negative steps would push a cost below its floor or above its cap.
constexpr StatMapContent::Rule SynthesisStats[] = {
    {"EssenceSynthesisCostIncrease", StatType::EssenceSynthesisCostIncrease, 0.0, false, "must be at least 0"},
    {"EssenceSynthesisCostDecrease", StatType::EssenceSynthesisCostDecrease, 0.0, false, "must be at least 0"},
};

// N is deduced from the rule table, so a new row in either table is picked up without a change
// here.
template <size_t N>
std::map<StatType, UpgradableStat> ReadStats(ContentAsset& asset, const StatMapContent::Rule (&rules)[N])
{
    std::map<StatType, UpgradableStat> out;
    // Joins the rule names for the fault text; the synthesis table gives
    // "EssenceSynthesisCostIncrease, EssenceSynthesisCostDecrease". The separator is left out
    // while the list is still empty.
    std::string known;
    for (const StatMapContent::Rule& rule : rules)
        known += std::string(known.empty() ? "" : ", ") + std::string(rule.name);
    StatMapContent::Read(asset, "UpgradableStats", rules, "not a stat of this record (" + known + ")",
                         StatMapContent::Fields::WithColourFlag, out);
    return out;
}

// The converters' names: every stock once, None is none.
constexpr std::string_view ConverterNames[] = {"StellarParticles", "EntropyFragments", "Chronotons", "TemporalWorkers",
                                               "Chronicles"};

std::vector<std::unique_ptr<EssenceConverterData>> ReadConvertersDocument(ContentReader& reader)
{
    std::vector<std::unique_ptr<EssenceConverterData>> out;
    reader.NamedAssets("converters", EssenceStockTable::Names, "not one of the five stocks a converter spends",
                       [&](ContentAsset& asset)
                       {
                           auto data = std::make_unique<EssenceConverterData>();
                           data->SetName(asset.Name());
                           // Finds the essence type by the record's name. A name that matches no
                           // row leaves the type at None.
                           for (const EssenceStockTable::Row& row : EssenceStockTable::Rows)
                               if (row.name == asset.Name())
                                   data->essenceType = row.type;
                           // The two keys listed last are not visited by ContentFields: the name
                           // is already taken from the asset, and the stats are read on the next
                           // line.
                           asset.ReadFields(*data, {}, {"name", "UpgradableStats"});
                           data->UpgradableStats = ReadStats(asset, ConverterStats);
                           out.push_back(std::move(data));
                       });
    return out;
}

std::unique_ptr<EssenceSynthesisData> ReadSynthesisDocument(ContentReader& reader)
{
    ContentAsset root = reader.RootAsset(std::string(TemporalRiftsContent::SynthesisAsset));
    // Without an object there are no fields to read. Load treats the null result as a failure even
    // when the fault list is empty.
    if (!root.Object())
        return nullptr;
    auto data = std::make_unique<EssenceSynthesisData>();
    data->SetName(std::string(TemporalRiftsContent::SynthesisAsset));
    root.ReadFields(*data, {}, {"UpgradableStats"});
    data->UpgradableStats = ReadStats(root, SynthesisStats);
    // This compares two fields, so it has to wait until both are read. Defaults count too: a file
    // that sets only recalibrationMinTime to 700 is refused against the default maximum of 600,
    // while equal values pass.
    if (data->recalibrationMinTime > data->recalibrationMaxTime)
        root.Fault("recalibrationMinTime", "must not exceed recalibrationMaxTime");
    return data;
}

} // namespace

// Runs the same document reader as Load, so text passed in directly meets the same checks as the
// file on disk.
std::vector<std::unique_ptr<EssenceConverterData>>
TemporalRiftsContent::ReadConverters(std::string_view text, const std::string& file, std::vector<std::string>& faults)
{
    return ContentReader::ReadText(text, file, faults, ReadConvertersDocument);
}

std::unique_ptr<EssenceSynthesisData>
TemporalRiftsContent::ReadSynthesis(std::string_view text, const std::string& file, std::vector<std::string>& faults)
{
    return ContentReader::ReadText(text, file, faults, ReadSynthesisDocument);
}

bool TemporalRiftsContent::Load(const std::filesystem::path& contentDirectory)
{
    std::vector<std::string> faults;
    // Both files are read before either is judged, so a single run logs the faults of both.
    std::vector<std::unique_ptr<EssenceConverterData>> convertersRead =
        ContentReader::ReadFile(contentDirectory, ConvertersFile, faults, ReadConvertersDocument);
    std::unique_ptr<EssenceSynthesisData> synthesisRead =
        ContentReader::ReadFile(contentDirectory, SynthesisFile, faults, ReadSynthesisDocument);
    if (!faults.empty() || !synthesisRead)
    {
        ContentReader::LogFaults(faults);
        return false;
    }
    // Ownership moves to the asset store here, in file order, which is the order LoadedConverters
    // promises its callers.
    for (auto& converter : convertersRead)
        Engine::DataAssets::Add(std::move(converter));
    Engine::DataAssets::Add(std::move(synthesisRead));
    return true;
}

std::vector<EssenceConverterData*> TemporalRiftsContent::LoadedConverters()
{
    return Engine::DataAssets::FindAll<EssenceConverterData>();
}

EssenceSynthesisData* TemporalRiftsContent::LoadedSynthesis()
{
    return Engine::DataAssets::Find<EssenceSynthesisData>(SynthesisAsset);
}

// The record is const and only copied from, so it can be applied again to another converter.
void TemporalRiftsContent::Apply(const EssenceConverterData& data, EssenceConverter& converter)
{
    converter.essenceType = data.essenceType;
    converter.tags = data.tags;
    converter.UpgradableStats = data.UpgradableStats;
}

void TemporalRiftsContent::Apply(const EssenceSynthesisData& data, EssenceSynthesis& synthesis)
{
    synthesis.tags = data.tags;
    synthesis.UpgradableStats = data.UpgradableStats;
    synthesis.recalibrationX = data.recalibrationX;
    synthesis.recalibrationY = data.recalibrationY;
    synthesis.recalibrationZ = data.recalibrationZ;
    // The four times are authored as doubles and narrowed to float here; their defaults of 180,
    // 15, 180 and 600 survive that exactly.
    synthesis.recalibrationBaseTime = static_cast<float>(data.recalibrationBaseTime);
    synthesis.recalibrationTimePerFragment = static_cast<float>(data.recalibrationTimePerFragment);
    synthesis.recalibrationMinTime = static_cast<float>(data.recalibrationMinTime);
    synthesis.recalibrationMaxTime = static_cast<float>(data.recalibrationMaxTime);
}

} // namespace TemporalRiftNamespace
