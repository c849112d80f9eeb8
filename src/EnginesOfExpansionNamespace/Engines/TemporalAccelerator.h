#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/EnginesOfExpansionNamespace/Engines/ChargeEngine.h"

namespace EnginesOfExpansionNamespace::Engines
{

class ChronotonDrill;
class TimeCore;

// Bought once with Chronotons; charges in real time and, when full, jumps the Time Core or the Chronoton Drill ahead
// by one extra production step of its jump length times the current time scale. Its base duration is that jump length
// in seconds; its buff stat is read by nothing.
class TemporalAccelerator : public ChargeEngine
{
public:
    TemporalAccelerator();

    Engine::Ref<TimeCore> timeCore;
    Engine::Ref<ChronotonDrill> chronotonDrill;
    // Charge units per real second.
    double chargeRate = 1.0;
    Engine::Ref<Engine::Text> targetText;
    Engine::Ref<Engine::Button> targetButton;

    // Called with the real frame time, not the scaled step.
    void Produce(float deltaTime) override;
    void UpdateUI() override;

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
