#pragma once

#include "src/EnginesOfExpansionNamespace/Engines/LevelledEngine.h"

namespace EnginesOfExpansionNamespace::Engines
{

// Yields the realm's Chronotons for each completed cycle; the Resonance Chamber's buff multiplies it.
class ChronotonDrill : public LevelledEngine
{
public:
    ChronotonDrill();

    Engine::Ref<Engine::Text> chronotonCountText;

    double Level() const override;
    void SetLevel(double value) override;
    double Progress() const override;
    void SetProgress(double value) override;
    double Production() override;

protected:
    double CountCycles(double cycles) const override;
    void Pay(double amount) override;
    const char* OutputName() const override { return "Chronotons"; }
    void UpdateExtraUI() override;
};

} // namespace EnginesOfExpansionNamespace::Engines
