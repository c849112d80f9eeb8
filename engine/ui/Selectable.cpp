/*
 * Keeps the pointer flags and the interactable flag of a pressable widget and turns them into one
 * shown state. Each event or setter changes a field and then calls UpdateTransition, which works
 * out the state anew and passes it to DoStateTransition when it differs from the one last shown.
 * Clearing hasShownState makes the next update apply even an equal state, which is needed when the
 * graphic, the colours or the transition kind changed. The answer of the canvas groups is kept
 * between calls until CanvasGroupChanged, OnEnable or OnDisable drops it.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

namespace Engine
{

Selectable::Selectable(const Selectable& other)
    : IEventSystemHandler(other), UIBehaviour(other), IPointerDownHandler(other), IPointerUpHandler(other),
      IPointerEnterHandler(other), IPointerExitHandler(other), interactable(other.interactable),
      targetGraphic(other.targetGraphic), transition(other.transition), colors(other.colors)
{
}

void Selectable::SetInteractable(bool value)
{
    if (interactable != value)
    {
        interactable = value;
        if (!interactable)
        {
            // A press held while the widget is switched off is forgotten, so switching it on again
            // under the same press shows Highlighted or Normal, not Pressed.
            pointerDown = false;
        }
        UpdateTransition();
    }
}

bool Selectable::IsInteractable() const
{
    if (!interactable || !HasGameObject())
    {
        return interactable;
    }
    if (!HasAwoken() || !IsActiveAndEnabled())
    {
        // Asked afresh and not kept: in this state a group change may not reach the widget, and a
        // kept answer could go stale.
        return CanvasGroup::AllowsInteraction(GetGameObject());
    }
    if (!groupsKnown)
    {
        groupsAllow = CanvasGroup::AllowsInteraction(GetGameObject());
        groupsKnown = true;
    }
    return groupsAllow;
}

void Selectable::CanvasGroupChanged()
{
    groupsKnown = false;
    UpdateTransition();
}

void Selectable::GroupsChangedBelow(GameObject& object)
{
    if (!object.IsAlive())
    {
        // A dead object ends the walk here, so its children are not told either.
        return;
    }
    object.ForEachComponent<Selectable>([](Selectable* selectable) { selectable->CanvasGroupChanged(); });
    for (int i = 0; i < object.ChildCount(); ++i)
    {
        GroupsChangedBelow(object.ChildAt(i));
    }
}

void Selectable::SetTargetGraphic(Graphic* graphic)
{
    targetGraphic = graphic;
    hasShownState = false;
    UpdateTransition();
}

void Selectable::SetTransition(Transition value)
{
    transition = value;
    hasShownState = false;
    UpdateTransition();
}

void Selectable::SetColors(const ColorBlock& value)
{
    colors = value;
    hasShownState = false;
    UpdateTransition();
}

// The order of the tests is the priority. A press outranks the pointer's place, so a widget
// pressed and then left by the pointer stays Pressed until the left button is released.
Selectable::SelectionState Selectable::CurrentSelectionState() const
{
    if (!IsInteractable())
    {
        return SelectionState::Disabled;
    }
    if (pointerDown)
    {
        return SelectionState::Pressed;
    }
    if (pointerInside)
    {
        return SelectionState::Highlighted;
    }
    return SelectionState::Normal;
}

void Selectable::UpdateTransition()
{
    if (!HasGameObject() || !IsActive())
    {
        return;
    }
    SelectionState state = CurrentSelectionState();
    if (hasShownState && state == shownState)
    {
        return;
    }
    hasShownState = true;
    shownState = state;
    DoStateTransition(state);
}

void Selectable::DoStateTransition(SelectionState state)
{
    Graphic* graphic = targetGraphic.Get();
    if (!graphic || transition != Transition::ColorTint)
    {
        return;
    }
    Color tint = colors.normalColor;
    switch (state)
    {
    case SelectionState::Normal:
        break;
    case SelectionState::Highlighted:
        tint = colors.highlightedColor;
        break;
    case SelectionState::Pressed:
        tint = colors.pressedColor;
        break;
    case SelectionState::Disabled:
        tint = colors.disabledColor;
        break;
    }
    // The multiplier scales alpha as well as colour: with 2, the default disabled tint of 0.78 and
    // alpha 0.5 becomes 1.56 and alpha 1.
    const float m = colors.colorMultiplier;
    graphic->CrossFadeColor({tint.r * m, tint.g * m, tint.b * m, tint.a * m}, colors.fadeDuration, true, true);
}

void Selectable::OnPointerDown(PointerEventData& eventData)
{
    if (eventData.button != PointerEventData::InputButton::Left)
    {
        return;
    }
    pointerDown = true;
    UpdateTransition();
}

void Selectable::OnPointerUp(PointerEventData& eventData)
{
    if (eventData.button != PointerEventData::InputButton::Left)
    {
        return;
    }
    pointerDown = false;
    UpdateTransition();
}

void Selectable::OnPointerEnter(PointerEventData&)
{
    pointerInside = true;
    UpdateTransition();
}

void Selectable::OnPointerExit(PointerEventData&)
{
    pointerInside = false;
    UpdateTransition();
}

void Selectable::OnEnable()
{
    hasShownState = false;
    groupsKnown = false;
    UpdateTransition();
}

void Selectable::OnDisable()
{
    // No up or exit event is counted on while disabled, so both flags are cleared; otherwise the
    // widget could come back looking pressed or highlighted.
    pointerDown = false;
    pointerInside = false;
    hasShownState = false;
    groupsKnown = false;
    if (Graphic* graphic = targetGraphic.Get(); graphic && transition == Transition::ColorTint)
    {
        // Zero duration replaces the state's tint at once, so the graphic does not keep it after
        // the widget stops managing it.
        graphic->CrossFadeColor(Color{}, 0, true, true);
    }
}

void Selectable::RemapReferences(const CloneMap& map)
{
    map.Remap(targetGraphic);
}

} // namespace Engine
