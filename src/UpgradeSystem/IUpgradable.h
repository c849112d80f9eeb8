#pragma once

#include <functional>
#include <string>
#include <vector>

#include "src/UpgradeSystem/StatType.h"

namespace UpgradeSystem
{

class UpgradableStat;

// Everything upgrades reach: an entity found by its tags whose stats are reached by StatType.
// Implementers call Register() when enabled and Unregister() when disabled.
class IUpgradable
{
public:
    using RegistryHook = std::function<void(IUpgradable&)>;

    virtual ~IUpgradable() = default;

    // The entity's upgrade tags (empty for none).
    virtual std::vector<std::string> GetTags() const = 0;
    // The entity's stat of that type, or nullptr when it has none.
    virtual UpgradableStat* GetStat(StatType statType) = 0;

    // Hands the entity to the upgrade registry when one exists; otherwise does nothing.
    virtual void Register();
    // Takes the entity back from the registry when one exists.
    virtual void Unregister();

    // The registry installs these while its instance lives and removes them when it goes, so
    // entities never reach a registry that is gone.
    static void InstallRegistry(RegistryHook registerEntity, RegistryHook unregisterEntity);
    static void RemoveRegistry();
    static bool RegistryInstalled();

protected:
    IUpgradable() = default;
    IUpgradable(const IUpgradable&) = default;
    IUpgradable& operator=(const IUpgradable&) = default;
};

} // namespace UpgradeSystem
