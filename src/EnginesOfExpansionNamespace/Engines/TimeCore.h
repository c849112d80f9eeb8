#pragma once

#include "src/EnginesOfExpansionNamespace/Engines/LevelledEngine.h"

namespace EnginesOfExpansionNamespace::Engines
{

class EnergyAmplifier;

// Pays Resurgence Energy back into the Foundation for each completed cycle; the Energy Amplifier's and the Resonance
// Chamber's buffs multiply it.
class TimeCore : public LevelledEngine
{
public:
    TimeCore();

    Engine::Ref<EnergyAmplifier> energyAmplifier;

    double Level() const override;
    void SetLevel(double value) override;
    double Progress() const override;
    void SetProgress(double value) override;
    // Without its Energy Amplifier reference neither buff applies.
    double Production() override;

protected:
    void Start() override;
    // Truncated to a 32-bit count, saturating instead of overflowing.
    double CountCycles(double cycles) const override;
    void Pay(double amount) override;
    const char* OutputName() const override { return "Resurgence Energy"; }
    bool RedrawsWhenProducing() const override { return true; }
};

} // namespace EnginesOfExpansionNamespace::Engines
