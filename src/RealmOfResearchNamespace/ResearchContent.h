#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "src/RealmOfResearchNamespace/ResearchScriptables/ResearchData.h"
#include "src/RealmOfResearchNamespace/ResearchScriptables/ResearchPanelData.h"

namespace UnlockNexus
{
class UnlockTreeData;
}

namespace RealmOfResearchNamespace
{

// Reads the Realm of Research's authored data from content/: the five research tiers (research/researchers.json)
// and the layout of the research upgrades on the tab (research/panel.json). Every fault names the file, the asset
// and the field; broken content loads nothing. Load it after the upgrades and the unlock tree, which the layout
// names.
class ResearchContent
{
public:
    static constexpr std::string_view ResearchersFile = "research/researchers.json";
    static constexpr std::string_view PanelFile = "research/panel.json";
    // The asset name of the layout.
    static constexpr std::string_view PanelAsset = "ResearchPanel";

    // The tier classes, bottom tier first; each names one research asset.
    static const std::array<std::string_view, 5> TierNames;

    static bool Load(const std::filesystem::path& contentDirectory);

    // The readers behind Load, one per file. Faults are appended as "<file>: asset '<name>', field '<field>': ...".
    static std::vector<std::unique_ptr<ResearchScriptables::ResearchData>>
    ReadResearchers(std::string_view text, const std::string& file, std::vector<std::string>& faults);
    static std::unique_ptr<ResearchScriptables::ResearchPanelData>
    ReadPanel(std::string_view text, const std::string& file, std::vector<std::string>& faults);
    // Every upgrade paid in Entropy Fragments and sold on a buy card (all but the time-invested kind) has exactly
    // one place on the panel, every place names such an upgrade, and every lock is an object the unlock tree shows.
    static void CheckPanel(const ResearchScriptables::ResearchPanelData& panel, const UnlockNexus::UnlockTreeData* tree,
                           const std::string& file, std::vector<std::string>& faults);

    // The loaded layout and tiers, or nullptr before the content is loaded.
    static ResearchScriptables::ResearchPanelData* LoadedPanel();
    static ResearchScriptables::ResearchData* LoadedResearcher(std::string_view tierName);
};

} // namespace RealmOfResearchNamespace
