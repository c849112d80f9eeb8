#pragma once

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace Corvanta::Utilities
{

// On a button inside a scroll view: while the button is held, a drag does not start, so the view does not scroll.
class ButtonHeld : public Engine::Cloneable<ButtonHeld>,
                   public Engine::IPointerDownHandler,
                   public Engine::IPointerUpHandler,
                   public Engine::IDragHandler
{
public:
    bool buttonHeld = false;

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
};

} // namespace Corvanta::Utilities
