/*
 * Left clicks and calls from code pass one gate, so onClick runs only while the button is active
 * and interactable.
 */
#include "engine/ui/Button.h"

#include "engine/ui/PointerEventData.h"

namespace Engine
{

void Button::Press()
{
    if (!IsActive() || !IsInteractable())
    {
        return;
    }
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData)
{
    if (eventData.button != PointerEventData::InputButton::Left)
    {
        return;
    }
    Press();
}

void Button::RemapReferences(const CloneMap& map)
{
    Selectable::RemapReferences(map);
    // Listener targets go through the same map as the base class's references.
    onClick.RemapTargets([&map](Object* target) { return map.Map(target); });
}

} // namespace Engine
