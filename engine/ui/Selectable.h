#pragma once

// Base of the widgets the player presses: an interactable flag, and a colour tint on a target
// graphic that shows the state (normal, highlighted under the pointer, pressed, disabled).

#include "engine/core/Ref.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIBehaviour.h"

#include <cstdint>

namespace Engine
{

class GameObject;
class Graphic;

struct ColorBlock
{
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;

    bool operator==(const ColorBlock&) const = default;
};

class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler
{
public:
    enum class Transition
    {
        None,
        ColorTint,
    };
    enum class SelectionState
    {
        Normal,
        Highlighted,
        Pressed,
        Disabled,
    };

    Selectable() = default;
    Selectable(const Selectable& other);

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    // The own flag and every canvas group above allowing it.
    bool IsInteractable() const;

    Graphic* TargetGraphic() const { return targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    Transition GetTransition() const { return transition; }
    void SetTransition(Transition value);
    const ColorBlock& Colors() const { return colors; }
    void SetColors(const ColorBlock& value);

    SelectionState CurrentSelectionState() const;
    bool IsPointerInside() const { return pointerInside; }
    bool IsPointerDown() const { return pointerDown; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;

    // A canvas group on the object or above it changed whether it allows interaction (its flags, or it was enabled,
    // disabled or destroyed): the kept answer is stale and the state shown follows.
    void CanvasGroupChanged();
    // Every selectable from object down hears CanvasGroupChanged (a group changed there, or the object moved under
    // another parent and so under other groups).
    static void GroupsChangedBelow(GameObject& object);
    static void ParentChainChanged(GameObject& object) { GroupsChangedBelow(object); }

    void RemapReferences(const CloneMap& map) override;

protected:
    void UpdateTransition();
    virtual void DoStateTransition(SelectionState state);

    bool interactable = true;
    Ref<Graphic> targetGraphic;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;

private:
    bool pointerInside = false;
    bool pointerDown = false;
    bool hasShownState = false;
    SelectionState shownState = SelectionState::Normal;
    // What the canvas groups above said, kept while the widget is awake and active (every change they can make
    // reaches it through CanvasGroupChanged then).
    mutable bool groupsKnown = false;
    mutable bool groupsAllow = true;
};

} // namespace Engine
