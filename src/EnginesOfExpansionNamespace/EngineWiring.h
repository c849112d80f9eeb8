#pragma once

#include "src/EnginesOfExpansionNamespace/Engines/ChronotonDrill.h"
#include "src/EnginesOfExpansionNamespace/Engines/EnergyAmplifier.h"
#include "src/EnginesOfExpansionNamespace/Engines/ResonanceChamber.h"
#include "src/EnginesOfExpansionNamespace/Engines/TemporalAccelerator.h"
#include "src/EnginesOfExpansionNamespace/Engines/TimeCore.h"
#include "src/EnginesOfExpansionNamespace/EnginesOfExpansionProductionManager.h"

namespace EnginesOfExpansionNamespace
{

// The driver's and the engines' references to each other. The screen and the realm's tests wire them through this
// one place, so a test never runs engines wired differently from the game.
inline void WireEngines(EnginesOfExpansionProductionManager& driver, Engines::TimeCore& core,
                        Engines::ChronotonDrill& drill, Engines::EnergyAmplifier& amplifier,
                        Engines::TemporalAccelerator& accelerator, Engines::ResonanceChamber& chamber)
{
    driver.timeCore = &core;
    driver.chronotonDrill = &drill;
    driver.energyAmplifier = &amplifier;
    driver.temporalAccelerator = &accelerator;
    driver.resonanceChamber = &chamber;
    core.energyAmplifier = &amplifier;
    core.resonanceChamber = &chamber;
    drill.resonanceChamber = &chamber;
    accelerator.timeCore = &core;
    accelerator.chronotonDrill = &drill;
}

} // namespace EnginesOfExpansionNamespace
