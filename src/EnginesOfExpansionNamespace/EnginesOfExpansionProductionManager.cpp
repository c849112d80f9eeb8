/*
 * Drives the engines in two passes per frame: production, which depends on the open tab and the
 * time scale, then a redraw that depends on neither. Both passes use the pointers resolved at the
 * top and skip null ones, so an unassigned engine does not stop the others.
 */
#include "src/EnginesOfExpansionNamespace/EnginesOfExpansionProductionManager.h"

#include <cmath>
#include <utility>

#include "engine/core/Time.h"
#include "src/EnginesOfExpansionNamespace/Engines/ChronotonDrill.h"
#include "src/EnginesOfExpansionNamespace/Engines/EnergyAmplifier.h"
#include "src/EnginesOfExpansionNamespace/Engines/ResonanceChamber.h"
#include "src/EnginesOfExpansionNamespace/Engines/TemporalAccelerator.h"
#include "src/EnginesOfExpansionNamespace/Engines/TimeCore.h"
#include "src/StaticReferences.h"

namespace EnginesOfExpansionNamespace
{

using ::Corvanta::SaveData::SaveData;
using ::Corvanta::SaveData::StaticReferences;

void EnginesOfExpansionProductionManager::Update()
{
    Engines::UpgradableFacility* const core = timeCore.Get();
    Engines::UpgradableFacility* const drill = chronotonDrill.Get();
    Engines::UpgradableFacility* const amplifier = energyAmplifier.Get();
    Engines::UpgradableFacility* const accelerator = temporalAccelerator.Get();
    Engines::UpgradableFacility* const chamber = resonanceChamber.Get();
    const float timeScale = StaticReferences::TimeScale();
    if (StaticReferences::LayerTab() == SaveData::Tab::EnginesOfExpansion && timeScale != 0.0f)
    {
        const float frame = Engine::Time::DeltaTime();
        // Time running backwards still produces forwards: a scale of -2 with a 0.02 s frame gives
        // a step of 0.04 s.
        const float step = std::abs(timeScale) * frame;
        // Both the order and the seconds matter. Moving the Amplifier or the Chamber ahead of the
        // Core would let a buff change count in the frame in which it happens.
        const std::pair<Engines::UpgradableFacility*, float> order[] = {
            {core, step}, {drill, step}, {amplifier, step}, {accelerator, frame}, {chamber, step}};
        for (const auto& [engine, seconds] : order)
            if (engine)
                engine->Produce(seconds);
    }
    for (Engines::UpgradableFacility* engine : {core, drill, amplifier, accelerator, chamber})
        if (engine)
            engine->UpdateUI();
}

} // namespace EnginesOfExpansionNamespace
