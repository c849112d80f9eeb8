/*
 * Forwards entities to whichever registry has installed its two hooks, and does nothing while
 * there are none.
 */
#include "src/UpgradeSystem/IUpgradable.h"

#include <utility>

namespace UpgradeSystem
{

namespace
{

// The function-local static is built on first use, so the hook exists even if it is reached during
// static initialisation.
IUpgradable::RegistryHook& RegisterHook()
{
    static IUpgradable::RegistryHook hook;
    return hook;
}

IUpgradable::RegistryHook& UnregisterHook()
{
    static IUpgradable::RegistryHook hook;
    return hook;
}

} // namespace

void IUpgradable::Register()
{
    if (RegisterHook())
        RegisterHook()(*this);
}

void IUpgradable::Unregister()
{
    if (UnregisterHook())
        UnregisterHook()(*this);
}

void IUpgradable::InstallRegistry(RegistryHook registerEntity, RegistryHook unregisterEntity)
{
    RegisterHook() = std::move(registerEntity);
    UnregisterHook() = std::move(unregisterEntity);
}

void IUpgradable::RemoveRegistry()
{
    RegisterHook() = nullptr;
    UnregisterHook() = nullptr;
}

bool IUpgradable::RegistryInstalled()
{
    // Only the register hook is tested, since both are installed and removed together.
    return static_cast<bool>(RegisterHook());
}

} // namespace UpgradeSystem
