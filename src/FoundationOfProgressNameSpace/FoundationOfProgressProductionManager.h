#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace FoundationOfProgressNameSpace
{

class Building;

// Advances the eight buildings once per frame while the Foundation tab is shown and time runs, top tier first, and
// has every row redrawn, also while time stands still.
class FoundationOfProgressProductionManager : public Engine::Component
{
public:
    Engine::Ref<Building> StarCradle;
    Engine::Ref<Building> NebulaGenerator;
    Engine::Ref<Building> CelestialFoundry;
    Engine::Ref<Building> NovaSpire;
    Engine::Ref<Building> GalacticNexus;
    Engine::Ref<Building> SingularityLoom;
    Engine::Ref<Building> EternityBeacon;
    Engine::Ref<Building> InfinityCrucible;

protected:
    void Update() override;
};

} // namespace FoundationOfProgressNameSpace
