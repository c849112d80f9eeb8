/*
 * Holds an on/off state and keeps the check graphic, the group and the listeners in step with it.
 * Clicks and the setters go through Set, which stores the state, lets an active group switch the
 * other toggles off, redraws the check and then raises the event. A toggle joins its group's list
 * only while active, so OnEnable and OnDisable register and unregister it.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ToggleGroup.h"

namespace Engine
{

void Toggle::SetCheckGraphic(Graphic* value)
{
    graphic = value;
    ShowState();
}

void Toggle::SetGroup(ToggleGroup* value)
{
    if (ToggleGroup* old = group.Get())
    {
        old->UnregisterToggle(*this);
    }
    group = value;
    if (value && IsActive())
    {
        value->RegisterToggle(*this);
        // A toggle that is already on when it joins wins over the one the group had on.
        if (isOn)
        {
            value->NotifyToggleOn(*this);
        }
    }
}

void Toggle::Set(bool value, bool sendCallback)
{
    if (isOn == value)
    {
        return;
    }
    const bool previous = isOn;
    isOn = value;
    ToggleGroup* owner = group.Get();
    if (owner && owner->IsActive() && IsActive())
    {
        // A group that must keep one toggle on turns the last one straight back on.
        if (isOn || (!owner->AnyTogglesOn() && !owner->AllowSwitchOff()))
        {
            isOn = true;
            owner->NotifyToggleOn(*this, sendCallback);
        }
    }
    ShowState();
    // Compared with the starting state, so a toggle the group turned back on raises nothing. The
    // events of the toggles switched off have already run.
    if (sendCallback && isOn != previous)
    {
        onValueChanged.Invoke(isOn);
    }
}

void Toggle::ShowState()
{
    if (Graphic* check = graphic.Get())
    {
        Color c = check->CanvasColor();
        // Only alpha is changed, so the rest of the canvas colour is kept.
        c.a = isOn ? 1.0f : 0.0f;
        check->SetCanvasColor(c);
    }
}

void Toggle::OnPointerClick(PointerEventData& eventData)
{
    if (eventData.button != PointerEventData::InputButton::Left || !IsActive() || !IsInteractable())
    {
        return;
    }
    SetIsOn(!isOn);
}

void Toggle::OnEnable()
{
    Selectable::OnEnable();
    if (ToggleGroup* owner = group.Get())
    {
        owner->RegisterToggle(*this);
    }
    ShowState();
}

void Toggle::OnDisable()
{
    if (ToggleGroup* owner = group.Get())
    {
        owner->UnregisterToggle(*this);
    }
    Selectable::OnDisable();
}

void Toggle::RemapReferences(const CloneMap& map)
{
    Selectable::RemapReferences(map);
    map.Remap(graphic);
    map.Remap(group);
    onValueChanged.RemapTargets([&map](Object* target) { return map.Map(target); });
}

} // namespace Engine
