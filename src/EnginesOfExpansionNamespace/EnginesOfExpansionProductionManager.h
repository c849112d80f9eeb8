#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace EnginesOfExpansionNamespace
{

namespace Engines
{
class ChronotonDrill;
class EnergyAmplifier;
class ResonanceChamber;
class TemporalAccelerator;
class TimeCore;
} // namespace Engines

// Advances the five engines once per frame while the engines tab is shown and the clock moves: the Time Core, the
// Drill and the Amplifier by the scaled step, the Accelerator by the real frame time, then the Chamber. A buff that
// starts or ends in this frame's Amplifier or Chamber step changes the Core's and the Drill's output from the next
// frame on. Every engine is redrawn every frame, on every tab and whatever the time scale.
class EnginesOfExpansionProductionManager : public Engine::Component
{
public:
    Engine::Ref<Engines::TimeCore> timeCore;
    Engine::Ref<Engines::ChronotonDrill> chronotonDrill;
    Engine::Ref<Engines::EnergyAmplifier> energyAmplifier;
    Engine::Ref<Engines::TemporalAccelerator> temporalAccelerator;
    Engine::Ref<Engines::ResonanceChamber> resonanceChamber;

protected:
    void Update() override;
};

} // namespace EnginesOfExpansionNamespace
