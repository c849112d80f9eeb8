#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "src/EnginesOfExpansionNamespace/EngineData.h"

namespace EnginesOfExpansionNamespace
{

namespace Engines
{
class EnergyAmplifier;
class LevelledEngine;
class ResonanceChamber;
class TemporalAccelerator;
} // namespace Engines

// Reads the five engines' values from content/engines/engines.json. Every fault names the file, the asset and the
// field; broken content loads nothing.
class EnginesContent
{
public:
    static constexpr std::string_view EnginesFile = "engines/engines.json";
    // The asset names, one per engine class.
    static const std::array<std::string_view, 5> EngineNames;

    static bool Load(const std::filesystem::path& contentDirectory);
    // The reader behind Load; faults are appended as "<file>: asset '<name>', field '<field>': <what is wrong>".
    static std::vector<std::unique_ptr<EngineData>> Read(std::string_view text, const std::string& file,
                                                         std::vector<std::string>& faults);

    // The loaded asset of that engine, or nullptr before the content is loaded.
    static EngineData* Loaded(std::string_view engineName);

    // Hands the authored values to an engine before it is first enabled.
    static void Apply(const EngineData& data, Engines::LevelledEngine& engine);
    static void Apply(const EngineData& data, Engines::EnergyAmplifier& engine);
    static void Apply(const EngineData& data, Engines::ResonanceChamber& engine);
    static void Apply(const EngineData& data, Engines::TemporalAccelerator& engine);
};

} // namespace EnginesOfExpansionNamespace
