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

// Bought once with Chronotons; charges by consuming 1% of the Chronoton stock per scaled second and, when full, runs
// a timed buff on the Time Core's production. A three-state button switches charging off, on with activation by
// hand, or on with activation by itself.
class EnergyAmplifier : public ChargeEngine
{
public:
    EnergyAmplifier();

    // The buff counts down in real frame time; when false, in the scaled step.
    bool useRealTime = true;
    Engine::Ref<Engine::Text> autoText;
    Engine::Ref<Engine::Button> autoButton;

    void Produce(float deltaTime) override;
    void UpdateUI() override;

    // The buff stat while the buff runs, else 1.
    double CurrentBuffValue();
    double ToConsume() const;

    void ActivateBuff();
    void ToggleAutoButtonState();
    // The buy button before the purchase, the activate button after it.
    void BuyAndActivate();
    void ApplyCurrentAutoButtonSettings();
    void SetAutoText();
    void SetBuyAndActivateText();
    static void ResetEnergyAmplifier();

protected:
    void Start() override;
};

} // namespace EnginesOfExpansionNamespace::Engines
