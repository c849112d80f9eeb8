#pragma once

// Fades, locks or makes click-through a whole subtree at once.

#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine
{

class CanvasGroup : public Cloneable<CanvasGroup, UIBehaviour>, public ICanvasRaycastFilter
{
public:
    CanvasGroup() { role = WalkRole::CanvasGroup; }
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value < 0 ? 0 : (value > 1 ? 1 : value); }
    bool Interactable() const { return interactable; }
    // Widgets below hear of these at once; the event system through the hierarchy's change count.
    void SetInteractable(bool value) { Set(interactable, value); }
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { Set(blocksRaycasts, value); }
    // Groups above this one no longer apply below it.
    bool IgnoreParentGroups() const { return ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { Set(ignoreParentGroups, value); }

    void OnEnable() override { Changed(); }
    void OnDisable() override { Changed(); }

    bool IsRaycastLocationValid(Vector2) const override { return blocksRaycasts; }

    // Alpha of every enabled group from object up (stopping at one that ignores its parents).
    static float CombinedAlpha(const class GameObject& object);
    // False when an enabled group from object up is not interactable.
    static bool AllowsInteraction(const class GameObject& object);

private:
    void Set(bool& field, bool value);
    void Changed();

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

} // namespace Engine
