/*
 * Turns the engines' JSON text into EngineData assets, registers them with DataAssets and copies
 * their values into engine objects. Load and Read run the same parser callback, ReadDocument. Read
 * hands the parsed assets and the faults back to its caller, while Load registers the assets and
 * does so only when no fault was recorded. Loaded then finds an asset by name, and the Apply
 * overload for the engine's class copies the fields that class uses.
 */
#include "src/EnginesOfExpansionNamespace/EnginesContent.h"

#include "engine/core/DataAssets.h"
#include "src/EnginesOfExpansionNamespace/Engines/EnergyAmplifier.h"
#include "src/EnginesOfExpansionNamespace/Engines/LevelledEngine.h"
#include "src/EnginesOfExpansionNamespace/Engines/ResonanceChamber.h"
#include "src/EnginesOfExpansionNamespace/Engines/TemporalAccelerator.h"
#include "src/Utilities/ContentReader.h"

namespace EnginesOfExpansionNamespace
{

using ::Corvanta::Utilities::ContentAsset;
using ::Corvanta::Utilities::ContentReader;

// ReadDocument passes this list to the reader as the accepted asset names. The accelerator check
// below compares against the same spelling, so renaming an entry means changing both.
const std::array<std::string_view, 5> EnginesContent::EngineNames = {
    "TimeCore", "ChronotonDrill", "EnergyAmplifier", "ResonanceChamber", "TemporalAccelerator",
};

namespace
{

std::vector<std::unique_ptr<EngineData>> ReadDocument(ContentReader& reader)
{
    std::vector<std::unique_ptr<EngineData>> out;
    // Without an object at the root there are no assets to walk, so the result is an empty list.
    if (!reader.RootAsset().Object())
        return out;
    // Rules that span more than a field's type. The rate is compared exactly, which works because
    // 1.0 has an exact binary form: 1 passes, 0.5 is a fault.
    const auto checks = [](ContentAsset& asset, EngineData& data)
    {
        if (data.tags.empty())
            asset.Fault("tags", "must name at least one tag, or no upgrade reaches the engine");
        // The Accelerator's description names one unit per second.
        if (data.Name() == "TemporalAccelerator" && data.chargeRate != 1.0)
            asset.Fault("chargeRate", "must be 1: the description names one unit per second");
    };
    reader.NamedAssets("engines", EnginesContent::EngineNames, "not one of the five engines",
                       [&](ContentAsset& asset)
                       {
                           auto data = std::make_unique<EngineData>();
                           // The name has to be set before ReadFields receives the checks, because
                           // they look at data.Name() to pick out the accelerator.
                           data->SetName(asset.Name());
                           asset.ReadFields(*data, checks, {"name"});
                           // The asset is kept whatever ReadFields found; discarding a faulty set
                           // is left to Load.
                           out.push_back(std::move(data));
                       });
    return out;
}

// The values all three charge engines take.
void ApplyCharge(const EngineData& data, Engines::ChargeEngine& engine)
{
    engine.tags = data.tags;
    engine.cost = data.cost;
    engine._baseCharge = data.baseCharge;
    engine._baseDuration = data.baseDuration;
    engine._baseBuff = data.baseBuff;
}

} // namespace

std::vector<std::unique_ptr<EngineData>> EnginesContent::Read(std::string_view text, const std::string& file,
                                                              std::vector<std::string>& faults)
{
    return ContentReader::ReadText(text, file, faults, ReadDocument);
}

bool EnginesContent::Load(const std::filesystem::path& contentDirectory)
{
    std::vector<std::string> faults;
    std::vector<std::unique_ptr<EngineData>> engines =
        ContentReader::ReadFile(contentDirectory, EnginesFile, faults, ReadDocument);
    // All or nothing: one bad field in one engine keeps all the parsed assets out of DataAssets,
    // so engines never run on a half-read set.
    if (!faults.empty())
    {
        ContentReader::LogFaults(faults);
        return false;
    }
    for (auto& engine : engines)
        Engine::DataAssets::Add(std::move(engine));
    return true;
}

EngineData* EnginesContent::Loaded(std::string_view engineName)
{
    return Engine::DataAssets::Find<EngineData>(engineName);
}

// Levelled engines take a base cost with an exponent and a multiplier, where the charge engines
// take a flat cost. The charge and buff values of the asset are not copied here.
void EnginesContent::Apply(const EngineData& data, Engines::LevelledEngine& engine)
{
    engine.tags = data.tags;
    engine.baseCost = data.baseCost;
    engine.costExponent = data.costExponent;
    engine._baseDuration = data.baseDuration;
    engine._baseProduction = data.baseProduction;
    engine._costMultiplier = data.costMultiplier;
    engine._progressPerSecond = data.progressPerSecond;
}

void EnginesContent::Apply(const EngineData& data, Engines::EnergyAmplifier& engine)
{
    ApplyCharge(data, engine);
    engine.useRealTime = data.useRealTime;
}

void EnginesContent::Apply(const EngineData& data, Engines::ResonanceChamber& engine)
{
    ApplyCharge(data, engine);
    engine.useRealTime = data.useRealTime;
    engine._pendulumSpeed = static_cast<float>(data.pendulumSpeed);
}

// Takes a charge rate and no useRealTime flag: the production manager already hands this engine
// unscaled frame seconds.
void EnginesContent::Apply(const EngineData& data, Engines::TemporalAccelerator& engine)
{
    ApplyCharge(data, engine);
    engine.chargeRate = data.chargeRate;
}

} // namespace EnginesOfExpansionNamespace
