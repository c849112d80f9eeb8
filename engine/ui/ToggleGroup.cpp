/*
 * Keeps the list of registered toggles and switches off those that must give way. Toggle calls
 * NotifyToggleOn after setting its own state; the group then writes the others' isOn directly,
 * redraws them and raises their events if asked.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

#include <algorithm>

namespace Engine
{

void ToggleGroup::RegisterToggle(Toggle& toggle)
{
    if (std::find(toggles.begin(), toggles.end(), &toggle) == toggles.end())
    {
        toggles.push_back(&toggle);
    }
}

void ToggleGroup::UnregisterToggle(Toggle& toggle)
{
    toggles.erase(std::remove(toggles.begin(), toggles.end(), &toggle), toggles.end());
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback)
{
    // Loops over a copy, since a listener may register or unregister toggles meanwhile.
    std::vector<Toggle*> others = toggles;
    for (Toggle* other : others)
    {
        if (other != &toggle && other->IsOn())
        {
            other->isOn = false;
            other->ShowState();
            if (sendCallback)
            {
                other->onValueChanged.Invoke(false);
            }
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const
{
    return std::any_of(toggles.begin(), toggles.end(), [](const Toggle* t) { return t->IsOn(); });
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback)
{
    std::vector<Toggle*> all = toggles;
    for (Toggle* toggle : all)
    {
        if (toggle->IsOn())
        {
            // Bypasses Toggle::Set, which would turn the last one back on when switching off is
            // not allowed.
            toggle->isOn = false;
            toggle->ShowState();
            if (sendCallback)
            {
                toggle->onValueChanged.Invoke(false);
            }
        }
    }
}

} // namespace Engine
