/*
 * The static queries read group settings by walking from an object towards the root, while a
 * changed flag is announced downwards to the selectables below.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Engine
{

void CanvasGroup::Set(bool& field, bool value)
{
    if (field != value)
    {
        field = value;
        Graphic::HitStateChanged();
        Changed();
    }
}

void CanvasGroup::Changed()
{
    // A group not yet on an object has nothing below it to tell.
    if (HasGameObject())
    {
        Selectable::GroupsChangedBelow(GetGameObject());
    }
}

float CanvasGroup::CombinedAlpha(const GameObject& object)
{
    float alpha = 1;
    for (const GameObject* g = &object; g; g = g->Parent())
    {
        if (CanvasGroup* group = g->GetComponent<CanvasGroup>(); group && group->IsActiveAndEnabled())
        {
            // A group at 0.5 under one at 0.8 gives 0.4, or 0.5 if the inner one ignores its
            // parents.
            alpha *= group->alpha;
            if (group->ignoreParentGroups)
            {
                break;
            }
        }
    }
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object)
{
    for (const GameObject* g = &object; g; g = g->Parent())
    {
        if (CanvasGroup* group = g->GetComponent<CanvasGroup>(); group && group->IsActiveAndEnabled())
        {
            // Tested before the parents are cut off, so a group that ignores them still applies
            // its own lock.
            if (!group->interactable)
            {
                return false;
            }
            if (group->ignoreParentGroups)
            {
                break;
            }
        }
    }
    return true;
}

} // namespace Engine
