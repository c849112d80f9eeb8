#include "src/EnginesOfExpansionNamespace/EnginesContent.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/DataAssets.h"
#include "engine/core/Log.h"
#include "src/EnginesOfExpansionNamespace/Engines/EnergyAmplifier.h"
#include "src/EnginesOfExpansionNamespace/Engines/LevelledEngine.h"
#include "src/EnginesOfExpansionNamespace/Engines/ResonanceChamber.h"
#include "src/EnginesOfExpansionNamespace/Engines/TemporalAccelerator.h"
#include "src/Utilities/ContentReader.h"

namespace EnginesOfExpansionNamespace
{

using ::Corvanta::Utilities::ContentAsset;
using ::Corvanta::Utilities::ContentReader;

const std::array<std::string_view, 5> EnginesContent::EngineNames = {
    "TimeCore", "ChronotonDrill", "EnergyAmplifier", "ResonanceChamber", "TemporalAccelerator",
};

namespace
{

enum class Rule
{
    AtLeast0,
    Above0,
    // A cost curve's ratio: 1 divides by 0, below 1 never grows.
    Above1,
    // The Accelerator's description names one unit per second.
    Exactly1,
};

struct NumberField
{
    std::string_view name;
    double EngineData::*member;
    Rule rule;
};

struct Kind
{
    std::string_view engine;
    std::vector<NumberField> numbers;
    bool useRealTime = false;
    bool pendulumSpeed = false;
};

const std::vector<NumberField> Levelled = {
    {"baseCost", &EngineData::baseCost, Rule::Above0},
    {"costExponent", &EngineData::costExponent, Rule::Above1},
    {"baseDuration", &EngineData::baseDuration, Rule::Above0},
    {"baseProduction", &EngineData::baseProduction, Rule::AtLeast0},
    {"costMultiplier", &EngineData::costMultiplier, Rule::Above0},
    {"progressPerSecond", &EngineData::progressPerSecond, Rule::Above0},
};

std::vector<NumberField> Charged(std::initializer_list<NumberField> extra)
{
    std::vector<NumberField> fields = {
        {"cost", &EngineData::cost, Rule::Above0},
        {"baseCharge", &EngineData::baseCharge, Rule::Above0},
        {"baseDuration", &EngineData::baseDuration, Rule::Above0},
        {"baseBuff", &EngineData::baseBuff, Rule::AtLeast0},
    };
    fields.insert(fields.end(), extra);
    return fields;
}

// Each engine's fields, listed once: the reader allows, requires and checks exactly these.
const std::vector<Kind>& Kinds()
{
    static const std::vector<Kind> kinds = {
        {"TimeCore", Levelled},
        {"ChronotonDrill", Levelled},
        {"EnergyAmplifier", Charged({}), true},
        {"ResonanceChamber", Charged({}), true, true},
        {"TemporalAccelerator", Charged({{"chargeRate", &EngineData::chargeRate, Rule::Exactly1}})},
    };
    return kinds;
}

const char* Broken(Rule rule, double value)
{
    switch (rule)
    {
    case Rule::AtLeast0:
        return value >= 0.0 ? nullptr : "must be at least 0";
    case Rule::Above0:
        return value > 0.0 ? nullptr : "must be above 0";
    case Rule::Above1:
        return value > 1.0 ? nullptr : "must be above 1";
    case Rule::Exactly1:
        return value == 1.0 ? nullptr : "must be 1: the description names one unit per second";
    }
    return nullptr;
}

void ReadNumber(ContentAsset& asset, const NumberField& field, EngineData& data)
{
    if (!asset.Require(field.name))
        return;
    const double value = asset.Number(field.name, std::numeric_limits<double>::quiet_NaN());
    if (std::isnan(value))
        return;
    if (const char* fault = Broken(field.rule, value))
    {
        asset.Fault(field.name, fault);
        return;
    }
    data.*field.member = value;
}

std::vector<std::unique_ptr<EngineData>> ReadDocument(ContentReader& reader)
{
    std::vector<std::unique_ptr<EngineData>> out;
    std::set<std::string> seen;
    for (ContentAsset& asset : reader.Assets("engines"))
    {
        const std::string name = asset.String("name");
        const Kind* kind = nullptr;
        for (const Kind& candidate : Kinds())
            if (candidate.engine == name)
                kind = &candidate;
        if (!kind)
        {
            asset.Fault("name", "not one of the five engines");
            continue;
        }
        if (!seen.insert(name).second)
        {
            asset.Fault("name", "duplicate");
            continue;
        }

        std::vector<std::string> allowed = {"name", "tags"};
        for (const NumberField& field : kind->numbers)
            allowed.emplace_back(field.name);
        if (kind->useRealTime)
            allowed.emplace_back("useRealTime");
        if (kind->pendulumSpeed)
            allowed.emplace_back("pendulumSpeed");
        for (const auto& [field, value] : asset.Object()->items())
            if (std::find(allowed.begin(), allowed.end(), field) == allowed.end())
                asset.Fault(field, "unknown field");

        auto data = std::make_unique<EngineData>();
        data->SetName(name);
        if (asset.Require("tags"))
        {
            data->tags = asset.Strings("tags");
            if (data->tags.empty())
                asset.Fault("tags", "must name at least one tag, or no upgrade reaches the engine");
        }
        for (const NumberField& field : kind->numbers)
            ReadNumber(asset, field, *data);
        if (kind->useRealTime && asset.Require("useRealTime"))
            data->useRealTime = asset.Bool("useRealTime", data->useRealTime);
        if (kind->pendulumSpeed && asset.Require("pendulumSpeed"))
        {
            const double speed = asset.Number("pendulumSpeed", data->pendulumSpeed);
            if (!(speed > 0.0))
                asset.Fault("pendulumSpeed", "must be above 0");
            else
                data->pendulumSpeed = static_cast<float>(speed);
        }
        out.push_back(std::move(data));
    }
    for (std::string_view engine : EnginesContent::EngineNames)
        if (!seen.contains(std::string(engine)))
            reader.Fault(std::string(engine), "name", "missing");
    return out;
}

} // namespace

std::vector<std::unique_ptr<EngineData>> EnginesContent::Read(std::string_view text, const std::string& file,
                                                              std::vector<std::string>& faults)
{
    std::vector<std::unique_ptr<EngineData>> out;
    ContentReader reader(file);
    if (reader.LoadText(text))
        out = ReadDocument(reader);
    faults.insert(faults.end(), reader.Faults().begin(), reader.Faults().end());
    return out;
}

bool EnginesContent::Load(const std::filesystem::path& contentDirectory)
{
    ContentReader reader("content/" + std::string(EnginesFile));
    std::vector<std::unique_ptr<EngineData>> engines;
    if (reader.LoadFile(contentDirectory / EnginesFile))
        engines = ReadDocument(reader);
    if (!reader.Ok())
    {
        reader.LogFaults();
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
    engine.tags = data.tags;
    engine.cost = data.cost;
    engine.useRealTime = data.useRealTime;
    engine._baseCharge = data.baseCharge;
    engine._baseDuration = data.baseDuration;
    engine._baseBuff = data.baseBuff;
}

void EnginesContent::Apply(const EngineData& data, Engines::ResonanceChamber& engine)
{
    engine.tags = data.tags;
    engine.cost = data.cost;
    engine.useRealTime = data.useRealTime;
    engine._baseCharge = data.baseCharge;
    engine._baseDuration = data.baseDuration;
    engine._baseBuff = data.baseBuff;
    engine._pendulumSpeed = data.pendulumSpeed;
}

void EnginesContent::Apply(const EngineData& data, Engines::TemporalAccelerator& engine)
{
    engine.tags = data.tags;
    engine.cost = data.cost;
    engine.chargeRate = data.chargeRate;
    engine._baseCharge = data.baseCharge;
    engine._baseDuration = data.baseDuration;
    engine._baseBuff = data.baseBuff;
}

} // namespace EnginesOfExpansionNamespace
