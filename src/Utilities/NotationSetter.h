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

// The settings control of the number notation: Standard, Scientific, Engineering, and round again. Each press
// writes the live save tree, so the choice is saved with it.
class NotationSetter : public Engine::Cloneable<NotationSetter>
{
public:
    Engine::Ref<Engine::Button> notationButton;
    Engine::Ref<Engine::Text> notationButtonText;

    // The next notation; a stored value outside the cycle stays.
    void SetButton();
    // Stores the notation, shows its label and raises UpdateUiEvent.
    void SetMode(SaveData::SaveData::NumberTypes mode, const std::string& text);
    // Labels the button from the stored notation and raises UpdateUiEvent.
    void LoadState();

    // "<color=#C69B60>Standard" and so on; empty for a value outside the enumeration.
    static std::string NotationLabel(SaveData::SaveData::NumberTypes mode);

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Start() override;
};

} // namespace Corvanta::Utilities
