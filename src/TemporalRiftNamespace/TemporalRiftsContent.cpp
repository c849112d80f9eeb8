#include "src/TemporalRiftNamespace/TemporalRiftsContent.h"

#include <array>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/DataAssets.h"
#include "engine/core/Log.h"
#include "src/TemporalRiftNamespace/EssenceConverter.h"
#include "src/TemporalRiftNamespace/EssenceStockTable.h"
#include "src/TemporalRiftNamespace/EssenceSynthesis.h"
#include "src/Utilities/ContentReader.h"

namespace TemporalRiftNamespace
{

using ::Corvanta::Utilities::ContentAsset;
using ::Corvanta::Utilities::ContentReader;
using RiftScriptables::EssenceConverterData;
using RiftScriptables::EssenceSynthesisData;
using UpgradeSystem::StatType;
using UpgradeSystem::UpgradableStat;

namespace
{

// One stat a record must author, with the lowest base value it may take.
struct StatRule
{
    const char* name;
    StatType type;
    double minimum;
    bool strictly;
};

// A converter without a duration would finish at once; without a gain it would spend its stock for nothing.
constexpr StatRule ConverterStats[] = {
    {"EssenceConverterDuration", StatType::EssenceConverterDuration, 0.0, true},
    {"EssenceConverterGainMultiplier", StatType::EssenceConverterGainMultiplier, 0.0, true},
};

// Negative steps would push a cost below its floor or above its cap.
constexpr StatRule SynthesisStats[] = {
    {"EssenceSynthesisCostIncrease", StatType::EssenceSynthesisCostIncrease, 0.0, false},
    {"EssenceSynthesisCostDecrease", StatType::EssenceSynthesisCostDecrease, 0.0, false},
};

std::string LowestText(double minimum, bool strictly)
{
    return std::string("must be ") + (strictly ? "above " : "at least ") + (minimum == 0.0 ? "0" : "1");
}

template <size_t N> std::map<StatType, UpgradableStat> ReadStats(ContentAsset& asset, const StatRule (&rules)[N])
{
    std::map<StatType, UpgradableStat> out;
    std::array<std::string_view, N> names{};
    std::string known;
    for (size_t i = 0; i < N; ++i)
    {
        names[i] = rules[i].name;
        known += std::string(known.empty() ? "" : ", ") + rules[i].name;
    }
    asset.NamedObjects("UpgradableStats", names, "not a stat of this record (" + known + ")",
                       "must map stat names to stats",
                       [&](size_t index, ContentAsset& entry)
                       {
                           const StatRule& rule = rules[index];
                           UpgradableStat stat;
                           entry.ReadFields(stat);
                           if (entry.HasNumber("baseValue") &&
                               (rule.strictly ? !(stat.baseValue > rule.minimum) : !(stat.baseValue >= rule.minimum)))
                               entry.Fault("baseValue", LowestText(rule.minimum, rule.strictly));
                           stat.CacheStat();
                           out[rule.type] = stat;
                       });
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
                           for (const EssenceStockTable::Row& row : EssenceStockTable::Rows)
                               if (row.name == asset.Name())
                                   data->essenceType = row.type;
                           asset.ReadFields(*data, {}, {"name", "UpgradableStats"});
                           data->UpgradableStats = ReadStats(asset, ConverterStats);
                           out.push_back(std::move(data));
                       });
    return out;
}

std::unique_ptr<EssenceSynthesisData> ReadSynthesisDocument(ContentReader& reader)
{
    ContentAsset root = reader.RootAsset(std::string(TemporalRiftsContent::SynthesisAsset));
    if (!root.Object())
        return nullptr;
    auto data = std::make_unique<EssenceSynthesisData>();
    data->SetName(std::string(TemporalRiftsContent::SynthesisAsset));
    root.ReadFields(*data, {}, {"UpgradableStats"});
    data->UpgradableStats = ReadStats(root, SynthesisStats);
    if (data->recalibrationMinTime > data->recalibrationMaxTime)
        root.Fault("recalibrationMinTime", "must not exceed recalibrationMaxTime");
    return data;
}

template <class Result, class Read>
Result ReadText(std::string_view text, const std::string& file, std::vector<std::string>& faults, Read read)
{
    Result out{};
    ContentReader reader(file);
    if (reader.LoadText(text))
        out = read(reader);
    faults.insert(faults.end(), reader.Faults().begin(), reader.Faults().end());
    return out;
}

} // namespace

std::vector<std::unique_ptr<EssenceConverterData>>
TemporalRiftsContent::ReadConverters(std::string_view text, const std::string& file, std::vector<std::string>& faults)
{
    return ReadText<std::vector<std::unique_ptr<EssenceConverterData>>>(text, file, faults, ReadConvertersDocument);
}

std::unique_ptr<EssenceSynthesisData>
TemporalRiftsContent::ReadSynthesis(std::string_view text, const std::string& file, std::vector<std::string>& faults)
{
    return ReadText<std::unique_ptr<EssenceSynthesisData>>(text, file, faults, ReadSynthesisDocument);
}

bool TemporalRiftsContent::Load(const std::filesystem::path& contentDirectory)
{
    std::vector<std::string> faults;
    ContentReader converters("content/" + std::string(ConvertersFile));
    std::vector<std::unique_ptr<EssenceConverterData>> convertersRead;
    if (converters.LoadFile(contentDirectory / ConvertersFile))
        convertersRead = ReadConvertersDocument(converters);
    faults.insert(faults.end(), converters.Faults().begin(), converters.Faults().end());

    ContentReader synthesis("content/" + std::string(SynthesisFile));
    std::unique_ptr<EssenceSynthesisData> synthesisRead;
    if (synthesis.LoadFile(contentDirectory / SynthesisFile))
        synthesisRead = ReadSynthesisDocument(synthesis);
    faults.insert(faults.end(), synthesis.Faults().begin(), synthesis.Faults().end());

    if (!faults.empty() || !synthesisRead)
    {
        for (const std::string& fault : faults)
            Engine::Log::Error(fault);
        return false;
    }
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
    synthesis.recalibrationBaseTime = static_cast<float>(data.recalibrationBaseTime);
    synthesis.recalibrationTimePerFragment = static_cast<float>(data.recalibrationTimePerFragment);
    synthesis.recalibrationMinTime = static_cast<float>(data.recalibrationMinTime);
    synthesis.recalibrationMaxTime = static_cast<float>(data.recalibrationMaxTime);
}

} // namespace TemporalRiftNamespace
