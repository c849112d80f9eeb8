#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/EnginesOfExpansionNamespace/Engines/UpgradableFacility.h"

namespace EnginesOfExpansionNamespace::Engines
{

class ResonanceChamber;

// The Time Core and the Chronoton Drill: levels bought with the Foundation's Resurgence Energy, and progress that
// fills cycles while the level is above 0, each completed cycle paying the engine's production. Each engine binds
// this base to its own level, progress and output.
class LevelledEngine : public UpgradableFacility
{
public:
    Engine::Ref<ResonanceChamber> resonanceChamber;
    double baseCost = 0.0;
    double costExponent = 0.0;
    std::vector<std::string> tags;
    double _baseDuration = 50.0;
    double _baseProduction = 0.0;
    double _costMultiplier = 1.0;
    double _progressPerSecond = 1.0;

    Engine::Ref<Engine::Text> progressText;
    Engine::Ref<Engine::Text> countText;
    Engine::Ref<Engine::Text> costText;
    Engine::Ref<Engine::Text> purchaseButtonText;
    Engine::Ref<Engine::Image> progressBar;
    Engine::Ref<Engine::Button> purchaseButton;

    const std::vector<std::string>& FacilityTags() const override { return tags; }
    void SetUpSpecificVariables() override;
    void Produce(float deltaTime) override;
    void UpdateUI() override;

    // The engine's own save fields and what it pays into.
    virtual double Level() const = 0;
    virtual void SetLevel(double value) = 0;
    virtual double Progress() const = 0;
    virtual void SetProgress(double value) = 0;
    // Output per completed cycle, read once per step after the cycles are counted.
    virtual double Production() = 0;

    double Duration();
    double ProgressPerSecond();
    double CostMultiplier();
    double BaseProduction();
    // The Resonance Chamber's multiplier while its buff runs, else 1.
    double ResonanceFactor() const;

    double Cost();
    int PurchaseAmount();
    bool Affordable();
    std::string AffordableString();
    void PurchaseBuildings();

protected:
    void Start() override;

    // Whole cycles in `cycles` (progress over duration, at least 1).
    virtual double CountCycles(double cycles) const = 0;
    virtual void Pay(double amount) = 0;
    // The unit the production line names.
    virtual const char* OutputName() const = 0;
    // Extra lines an engine writes after the shared ones.
    virtual void UpdateExtraUI() {}
    // Whether Produce redraws the row itself.
    virtual bool RedrawsWhenProducing() const { return false; }

private:
    // Logged once each time the duration turns 0 or below.
    bool _durationWarned = false;
};

} // namespace EnginesOfExpansionNamespace::Engines
