/*
 * Ties the shared levelled engine to the Time Core's stored level and progress, and turns its
 * completed cycles into Resurgence Energy. The base class drives the stepping and calls these
 * overrides for the state, the cycle count, the output and the payment.
 */
#include "src/EnginesOfExpansionNamespace/Engines/TimeCore.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "src/EnginesOfExpansionNamespace/Engines/EnergyAmplifier.h"
#include "src/EnginesOfExpansionNamespace/EnginesOfExpansionStaticReferences.h"
#include "src/FoundationOfProgressNameSpace/FoundationOfProductionStaticReferences.h"

namespace EnginesOfExpansionNamespace::Engines
{

using FopRefs = FoundationOfProgressNameSpace::FoundationOfProductionStaticReferences;
using Refs = EnginesOfExpansionStaticReferences;

TimeCore::TimeCore()
{
    tags = {"EoETC"};
    _baseDuration = 50.0;
    _baseProduction = 100.0;
    _costMultiplier = 1.0;
    _progressPerSecond = 1.0;
}

double TimeCore::Level() const
{
    return Refs::TimeCoreLevel();
}

void TimeCore::SetLevel(double value)
{
    Refs::SetTimeCoreLevel(value);
}

double TimeCore::Progress() const
{
    return Refs::TimeCoreProgress();
}

void TimeCore::SetProgress(double value)
{
    Refs::SetTimeCoreProgress(value);
}

double TimeCore::Production()
{
    EnergyAmplifier* amplifier = energyAmplifier.Get();
    if (!amplifier)
        return BaseProduction() * Level();
    // The factors multiply: a base of 100 at level 3 with an amplifier buff of 2 and a resonance
    // of 5 pays 3000 per cycle.
    return BaseProduction() * Level() * (amplifier->CurrentBuffValue() * ResonanceFactor());
}

double TimeCore::CountCycles(double cycles) const
{
    constexpr double Most = std::numeric_limits<int>::max();
    // A partial cycle is not counted, so 2.7 gives 2, and 3 billion is held at 2147483647.
    return cycles >= Most ? Most : std::trunc(cycles);
}

void TimeCore::Pay(double amount)
{
    FopRefs::SetResurgenceEnergy(FopRefs::ResurgenceEnergy() + amount);
}

void TimeCore::Start()
{
    // A missing amplifier is only logged; the engine still starts and produces without buffs.
    if (!energyAmplifier)
        Engine::Log::Error("EnergyAmplifier reference not set on TimeCore!", this);
    LevelledEngine::Start();
}

} // namespace EnginesOfExpansionNamespace::Engines
