#pragma once

#include <string>

#include "engine/core/Component.h"
#include "src/RealmOfResearchNamespace/ResearcherType.h"

namespace RealmOfResearchNamespace
{

// Drains five Foundation currencies of the current run while the Realm of Research produces, and turns each drain
// into the boost of one research tier. Everything is computed from the stocks as they stand when read.
class FopConsumptionManager : public Engine::Component
{
public:
    // The fraction of each drained stock consumed per second of scaled time.
    double percentageDrainPerSecond = 0.01;

    // Stock x percentageDrainPerSecond: the amount consumed per second of scaled time.
    double StellarParticlesConsumption() const;
    double NebulaDustConsumption() const;
    double ForgeEssenceConsumption() const;
    double NovaCoresConsumption() const;
    double QuantumSeedsConsumption() const;

    // log10(consumption + 1) of the paired currency.
    double VoidScribeMultiplier() const;
    double FractureLoomMultiplier() const;
    double DarkArchitectMultiplier() const;
    double CollapseEngineMultiplier() const;
    double SungularityVaultMultiplier() const;

    // One step of deltaTime scaled seconds off all five stocks.
    void Drain(float deltaTime);

    // The boost of that tier; 1 for a value outside ResearcherType.
    double GetResearcherMultiplier(ResearcherType type) const;
    // The row's two-line text: what is consumed per scaled second and the boost it gives.
    std::string GetResearcherMultiplierString(ResearcherType type, bool creates) const;
    // The same appended to out, which is returned.
    std::string& AppendResearcherMultiplierText(std::string& out, ResearcherType type, bool creates) const;
};

} // namespace RealmOfResearchNamespace
