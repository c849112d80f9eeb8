#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "src/UnlockNexus/UnlockTreeData.h"

namespace UnlockNexus
{

// Reads the unlock tree from content/unlocks.json and checks it against the rest of the content. Every fault names
// the file, the asset and the field; a broken tree loads nothing.
class UnlockContent
{
public:
    static constexpr std::string_view UnlocksFile = "unlocks.json";

    // A key that some other content or code relies on finding in the tree, and where it is named.
    struct KeyReference
    {
        UnlockKeys key{};
        std::string namedBy;
    };

    // Reads the file under contentDirectory, checks it against the loaded content (the Foundation's rows and reset
    // entries, the goals, the upgrade assets) and adds the tree to Engine::DataAssets. False, with every fault
    // logged as an error and nothing added, when the tree is missing or broken. Load it after the content it names.
    static bool Load(const std::filesystem::path& contentDirectory);

    // The reader behind Load: the tree's own faults (fields, keys, an entry whose ID is not its key, a key filed
    // twice, a cycle among child entries). Faults are appended as "<file>: asset '<key>', field '<field>': <what>".
    static std::unique_ptr<UnlockTreeData> Read(std::string_view text, const std::string& file,
                                                std::vector<std::string>& faults);

    // The keys named elsewhere that the tree must hold, from the content loaded so far and from the goal line.
    static std::vector<KeyReference> KeyReferences();
    static void CheckKeyReferences(const UnlockTreeData& tree, const std::vector<KeyReference>& references,
                                   const std::string& file, std::vector<std::string>& faults);
    // Every upgrade guid the tree names must belong to a loaded upgrade asset.
    static void CheckUpgrades(const UnlockTreeData& tree, const std::string& file, std::vector<std::string>& faults);
    // Every scene id the tree names must be one the scene knows; run by the scene once it is built.
    static void CheckSceneIds(const UnlockTreeData& tree, const std::function<bool(std::string_view)>& known,
                              const std::string& file, std::vector<std::string>& faults);

    // The loaded tree, or nullptr before the content is loaded.
    static UnlockTreeData* Loaded();
    // How the tree's faults name it.
    static std::string FileName() { return "content/" + std::string(UnlocksFile); }
};

} // namespace UnlockNexus
