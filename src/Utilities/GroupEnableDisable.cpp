/*
 * Start applies two fixed lists of activations once, while ToggleObject flips a separate object
 * whenever it is called. References that resolve to nothing are skipped.
 */
#include "src/Utilities/GroupEnableDisable.h"

#include "engine/core/GameObject.h"

namespace Corvanta::Utilities
{

void GroupEnableDisable::Start()
{
    for (const Engine::Ref<Engine::GameObject>& object : objectsToEnable)
        if (Engine::GameObject* target = object.Get())
            target->SetActive(true);
    // This list runs second, so an object named in both lists ends up inactive.
    for (const Engine::Ref<Engine::GameObject>& object : objectsToDisable)
        if (Engine::GameObject* target = object.Get())
            target->SetActive(false);
}

void GroupEnableDisable::ToggleObject()
{
    if (Engine::GameObject* target = objectToToggle.Get())
        target->SetActive(!target->ActiveSelf());
}

void GroupEnableDisable::RemapReferences(const Engine::CloneMap& map)
{
    map.Remap(objectToToggle);
    for (auto& object : objectsToEnable)
        map.Remap(object);
    for (auto& object : objectsToDisable)
        map.Remap(object);
}

} // namespace Corvanta::Utilities
