#pragma once

// A pressable widget: a click (press and release on it without dragging) runs onClick while it is
// interactable. Press() does the same from code.

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Engine
{

class Button : public Cloneable<Button, Selectable>, public IPointerClickHandler
{
public:
    UiEvent<> onClick;

    // Runs onClick when the button is active and interactable, as a click would.
    void Press();

    void OnPointerClick(PointerEventData& eventData) override;
    void RemapReferences(const CloneMap& map) override;
};

} // namespace Engine
