#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "src/TemporalRiftNamespace/RiftScriptables/EssenceConverterData.h"
#include "src/TemporalRiftNamespace/RiftScriptables/EssenceSynthesisData.h"

namespace TemporalRiftNamespace
{

class EssenceConverter;
class EssenceSynthesis;

// Reads the Temporal Rifts' authored data from content/rifts/: one converter per stock (converters.json, in panel
// order) and the synthesis with its cost steps and recalibration parameters (synthesis.json). Every fault names the
// file, the asset and the field; a converter or the synthesis without one of its stats is refused. Broken content
// loads nothing.
class TemporalRiftsContent
{
public:
    static constexpr std::string_view ConvertersFile = "rifts/converters.json";
    static constexpr std::string_view SynthesisFile = "rifts/synthesis.json";
    static constexpr std::string_view SynthesisAsset = "EssenceSynthesis";

    static bool Load(const std::filesystem::path& contentDirectory);

    // The readers behind Load, one per file. Faults are appended as "<file>: asset '<name>', field '<field>': ...".
    static std::vector<std::unique_ptr<RiftScriptables::EssenceConverterData>>
    ReadConverters(std::string_view text, const std::string& file, std::vector<std::string>& faults);
    static std::unique_ptr<RiftScriptables::EssenceSynthesisData>
    ReadSynthesis(std::string_view text, const std::string& file, std::vector<std::string>& faults);

    // The loaded converters in file order, and the synthesis (nullptr before the content is loaded).
    static std::vector<RiftScriptables::EssenceConverterData*> LoadedConverters();
    static RiftScriptables::EssenceSynthesisData* LoadedSynthesis();

    // Hands the authored values to the components the scene builds.
    static void Apply(const RiftScriptables::EssenceConverterData& data, EssenceConverter& converter);
    static void Apply(const RiftScriptables::EssenceSynthesisData& data, EssenceSynthesis& synthesis);
};

} // namespace TemporalRiftNamespace
