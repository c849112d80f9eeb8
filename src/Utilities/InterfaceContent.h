#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "src/Utilities/InterfaceSettings.h"

namespace Corvanta::Utilities
{

// Reads content/interface.json, the interface helpers' settings.
class InterfaceContent
{
public:
    static constexpr std::string_view InterfaceFile = "interface.json";

    // Adds the settings to Engine::DataAssets; false, with every fault logged and nothing added, when broken.
    static bool Load(const std::filesystem::path& contentDirectory);
    // The reader behind Load; nullptr when `faults` gained any.
    static std::unique_ptr<InterfaceSettings> Read(std::string_view text, const std::string& file,
                                                   std::vector<std::string>& faults);
    // The loaded settings, or nullptr before the content is loaded.
    static InterfaceSettings* Loaded();
};

} // namespace Corvanta::Utilities
