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

class ChronotonDrill;
class TimeCore;

// Bought once with Chronotons; charges in real time and, when full, jumps the Time Core or the Chronoton Drill ahead
// by one extra production step of its jump length times the current time scale.
class TemporalAccelerator : public UpgradableFacility
{
public:
    TemporalAccelerator();

    Engine::Ref<TimeCore> timeCore;
    Engine::Ref<ChronotonDrill> chronotonDrill;
    double cost = 0.0;
    // Charge units per real second.
    double chargeRate = 1.0;
    Engine::Ref<Engine::Text> chargeText;
    Engine::Ref<Engine::Text> targetText;
    Engine::Ref<Engine::Text> costAndDescriptionText;
    Engine::Ref<Engine::Text> buyAndActivateButtonText;
    Engine::Ref<Engine::Button> targetButton;
    Engine::Ref<Engine::Button> buyAndActivateButton;
    Engine::Ref<Engine::Image> progressBar;
    std::vector<std::string> tags{"EoETA"};
    double _baseCharge = 10.0;
    // The jump length in seconds.
    double _baseDuration = 15.0;
    // Read by nothing.
    double _baseBuff = 2.0;

    const std::vector<std::string>& FacilityTags() const override { return tags; }
    void SetUpSpecificVariables() override;
    // Called with the real frame time, not the scaled step.
    void Produce(float deltaTime) override;
    void UpdateUI() override;

    double RequiredCharge();
    double BuffDuration();
    bool Affordable() const;
    std::string AffordableString() const;

    void PerformTimeJump();
    void ToggleTarget();
    // The buy button before the purchase, the jump button after it.
    void BuyAndJump();
    void SetTargetText();
    void SetBuyAndActivateText();
    void ActivateBuff() { PerformTimeJump(); }
    static void ResetTemporalAccelerator();

protected:
    void Start() override;
};

} // namespace EnginesOfExpansionNamespace::Engines
