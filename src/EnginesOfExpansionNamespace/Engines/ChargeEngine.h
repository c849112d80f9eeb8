#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/EnginesOfExpansionNamespace/Engines/UpgradableFacility.h"

namespace EnginesOfExpansionNamespace::Engines
{

// What the Energy Amplifier, the Resonance Chamber and the Temporal Accelerator share: a one-time price in
// Chronotons, the three stats a charge and its buff are built from, and the widgets of the row that shows the charge,
// the price or description, and the buy button that then activates.
class ChargeEngine : public UpgradableFacility
{
public:
    double cost = 0.0;
    Engine::Ref<Engine::Text> chargeText;
    Engine::Ref<Engine::Text> costAndDescriptionText;
    Engine::Ref<Engine::Text> buyAndActivateButtonText;
    Engine::Ref<Engine::Button> buyAndActivateButton;
    Engine::Ref<Engine::Image> progressBar;
    std::vector<std::string> tags;
    double _baseCharge = 50.0;
    double _baseDuration = 15.0;
    double _baseBuff = 2.0;

    const std::vector<std::string>& FacilityTags() const override { return tags; }
    void SetUpSpecificVariables() override;

    // Without the stat the engine never fills.
    double RequiredCharge();
    // 0 without the stat.
    double BuffDuration();
    bool Affordable() const;
    std::string AffordableString() const;

    // Appends "<b>Cost</b> | " with the Chronotons held against the price, both coloured by affordability, `slash`
    // between them.
    std::string& AppendPriceText(std::string& out, std::string_view slash) const;

protected:
    explicit ChargeEngine(std::string tag) : tags{std::move(tag)} {}
};

} // namespace EnginesOfExpansionNamespace::Engines
