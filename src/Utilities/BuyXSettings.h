#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/SaveData/SaveData.h"

#include <string>

namespace Engine
{
class Button;
class Text;
} // namespace Engine

namespace Corvanta::Utilities
{

// The settings controls of the buy mode (1, 10, 50, 100, Max; without the extra options 1, 50, Max), the extra buy
// options and rounded bulk buying. Each press writes the live save tree, so the choice is saved with it.
class BuyXSettings : public Engine::Cloneable<BuyXSettings>
{
public:
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Text> buttonText;
    Engine::Ref<Engine::Button> ExtraBuyOptionsButton;
    Engine::Ref<Engine::Text> ExtraBuyOptionsText;
    Engine::Ref<Engine::Button> RoundedBulkBuyButton;
    Engine::Ref<Engine::Text> RoundedBulkBuyText;

    // The next buy mode; a stored value outside the cycle stays.
    void SetButton();
    // Stores the mode, shows its label and raises UpdateUiEvent.
    void SetMode(SaveData::SaveData::BuyMode mode, const std::string& label);
    // Flip the preference and relabel its toggle.
    void SetExtraBuyOptions();
    void SetRoundedBulkBuy();
    void SetExtraBuyOptionsText();
    void SetRoundedBulkBuyText();
    // Labels the buy-mode button from the stored mode and raises UpdateUiEvent.
    void LoadState();

    // The label of a buy mode ("<color=#C69B60>10"); empty for a value outside the enumeration.
    static std::string ModeLabel(SaveData::SaveData::BuyMode mode);
    // "On" or "Off".
    static std::string ToggleLabel(bool on);

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Start() override;
};

} // namespace Corvanta::Utilities
