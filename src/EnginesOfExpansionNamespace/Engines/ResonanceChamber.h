#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "src/EnginesOfExpansionNamespace/Engines/ChargeEngine.h"

namespace EnginesOfExpansionNamespace::Engines
{

// Bought once with Chronotons; charges by consuming 1% of the Chronoton stock per scaled second and, when full,
// swings a pendulum in real time until the player stops it. Where it stops sets a buff of 2, 3 or 5 on the Time
// Core's and the Drill's production; a stop in the central band is the perfect score that opens the next realm.
class ResonanceChamber : public ChargeEngine
{
public:
    ResonanceChamber();

    bool useRealTime = true;
    Engine::Ref<Engine::GameObject> miniGamePanel;
    // Its range is expected to cover 0 to 1: the bands are absolute values.
    Engine::Ref<Engine::Slider> pendulumSlider;
    // Slider units per real second.
    float _pendulumSpeed = 1.0f;
    float _pendulumDirection = 1.0f;
    // Not saved: after a reload the full charge starts the pendulum again at the next running step.
    bool _isMiniGameActive = false;

    void Produce(float deltaTime) override;
    void UpdateUI() override;

    // The saved multiplier while the buff runs, else 1.
    double CurrentBuffValue() const;
    double ToConsume() const;

    void StartMiniGame();
    void StopPendulum();
    // 5 in the central band (and the perfect score), 3 in the two bands beside it, 2 at the ends; compared in float.
    int GetMultiplierForValue(float sliderValue);
    void ActivateBuff();
    void ResetBuff();
    // The buy button before the purchase, the stop button while the pendulum swings.
    void BuyAndStop();
    void SetInitialStateUI();

protected:
    void Start() override;

private:
    void ShowPendulum(bool shown);
};

} // namespace EnginesOfExpansionNamespace::Engines
