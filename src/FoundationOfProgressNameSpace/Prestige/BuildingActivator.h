#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace FoundationOfProgressNameSpace::Prestige
{

// Shows the reset panels and the three top building objects from the realm's progress flags: re-applied every
// 0.1 s until the first Ascendancy, once at start after it.
class BuildingActivator : public Engine::Component
{
public:
    Engine::Ref<Engine::GameObject> ascendancyPanel;
    Engine::Ref<Engine::GameObject> prestigePanel;
    Engine::Ref<Engine::GameObject> singularityLoom;
    Engine::Ref<Engine::GameObject> eternityBeacon;
    Engine::Ref<Engine::GameObject> infinityCrucible;

    void ActivateBuildings();

    static constexpr float Interval = 0.1f;
    static constexpr double PrestigePanelCradles = 10000000.0;

protected:
    void Start() override;
};

} // namespace FoundationOfProgressNameSpace::Prestige
