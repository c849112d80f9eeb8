/*
 * Pointer down and up set and clear one flag, and a drag event arriving between them has its
 * dragging state cancelled in the event itself.
 */
#include "src/Utilities/ButtonHeld.h"

#include "engine/ui/PointerEventData.h"

namespace Corvanta::Utilities
{

void ButtonHeld::OnPointerDown(Engine::PointerEventData& eventData)
{
    (void)eventData;
    buttonHeld = true;
}

void ButtonHeld::OnPointerUp(Engine::PointerEventData& eventData)
{
    (void)eventData;
    buttonHeld = false;
}

void ButtonHeld::OnDrag(Engine::PointerEventData& eventData)
{
    if (buttonHeld)
        eventData.dragging = false;
}

} // namespace Corvanta::Utilities
