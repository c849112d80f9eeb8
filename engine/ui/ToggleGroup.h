#pragma once

// At most one toggle of the group is on (exactly one unless switching all off is allowed).

#include "engine/ui/UIBehaviour.h"

#include <vector>

namespace Engine
{

class Toggle;

class ToggleGroup : public Cloneable<ToggleGroup, UIBehaviour>
{
public:
    ToggleGroup() = default;
    ToggleGroup(const ToggleGroup& other)
        : Cloneable<ToggleGroup, UIBehaviour>(other), allowSwitchOff(other.allowSwitchOff)
    {
    }

    bool AllowSwitchOff() const { return allowSwitchOff; }
    void SetAllowSwitchOff(bool value) { allowSwitchOff = value; }

    void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    bool AnyTogglesOn() const;
    void SetAllTogglesOff(bool sendCallback = true);

private:
    bool allowSwitchOff = false;
    std::vector<Toggle*> toggles;
};

} // namespace Engine
