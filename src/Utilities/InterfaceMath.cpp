/*
 * Answers whether a screen point lies over the interface by raycasting through the current event
 * system and checking whether anything was hit.
 */
#include "src/Utilities/InterfaceMath.h"

#include "engine/ui/EventSystem.h"

#include <vector>

namespace Corvanta::Utilities::InterfaceMath
{

bool IsPointerOverInterface(Engine::Vector2 screenPoint)
{
    const Engine::EventSystem* system = Engine::EventSystem::Current();
    if (!system)
        return false;
    std::vector<Engine::RaycastResult> hits;
    system->RaycastAll(screenPoint, hits);
    return !hits.empty();
}

} // namespace Corvanta::Utilities::InterfaceMath
