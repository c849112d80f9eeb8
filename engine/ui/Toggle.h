#pragma once

// An on/off switch: a click flips it; its graphic (a check mark) shows while it is on. Toggles in a
// group turn each other off.

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Engine
{

class ToggleGroup;

class Toggle : public Cloneable<Toggle, Selectable>, public IPointerClickHandler
{
public:
    UiEvent<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    Graphic* CheckGraphic() const { return graphic.Get(); }
    void SetCheckGraphic(Graphic* value);
    ToggleGroup* Group() const { return group.Get(); }
    void SetGroup(ToggleGroup* value);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool sendCallback);
    void ShowState();

    bool isOn = false;
    Ref<Graphic> graphic;
    Ref<ToggleGroup> group;
};

} // namespace Engine
