#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "src/CollapseOfTimeNamespace/CotResearchCardData.h"
#include "src/CollapseOfTimeNamespace/EntropyNexusData.h"

namespace CollapseOfTimeNamespace
{

// Reads the Collapse of Time's authored data from content/collapse/: the Entropy Nexus's tier table (nexus.json) and
// the research cards (cards.json), each card naming the upgrade of content/upgrades it levels. Every fault names the
// file, the asset and the field; broken content loads nothing. Load it after the upgrades.
class CollapseContent
{
public:
    static constexpr std::string_view NexusFile = "collapse/nexus.json";
    static constexpr std::string_view CardsFile = "collapse/cards.json";

    static bool Load(const std::filesystem::path& contentDirectory);

    // The readers behind Load, one per file. Faults are appended as "<file>: asset '<name>', field '<field>': ...".
    static std::unique_ptr<EntropyNexusData> ReadNexus(std::string_view text, const std::string& file,
                                                       std::vector<std::string>& faults);
    // Each card names a loaded time-invested upgrade, and each such upgrade has exactly one card.
    static std::vector<std::unique_ptr<CotResearchCardData>> ReadCards(std::string_view text, const std::string& file,
                                                                       std::vector<std::string>& faults);

    // The loaded data, or nothing before the content is loaded.
    static EntropyNexusData* LoadedNexus();
    static std::vector<CotResearchCardData*> LoadedCards();
};

} // namespace CollapseOfTimeNamespace
