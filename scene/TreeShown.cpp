/*
 * Collects the ids that the loaded unlock tree's entries list as unlocked objects, then hides an
 * object at registration if its id is among them.
 */
#include "scene/TreeShown.h"

#include "engine/core/GameObject.h"
#include "scene/SceneContext.h"
#include "src/UnlockNexus/UnlockContent.h"
#include "src/UnlockNexus/UnlockTreeData.h"

namespace Corvanta
{

TreeShown::TreeShown()
{
    // The tree must already be loaded here: without it the set stays empty and Register hides
    // nothing.
    if (const UnlockNexus::UnlockTreeData* tree = UnlockNexus::UnlockContent::Loaded())
        for (const auto* list : {&tree->BaseUnlocks, &tree->ChildUnlocksDict})
            for (const UnlockNexus::UnlockEntryData& entry : *list)
                ids.insert(entry.UnlockedObjects.begin(), entry.UnlockedObjects.end());
}

void TreeShown::Register(SceneContext& context, const std::string& id, Engine::GameObject& object) const
{
    context.RegisterId(id, object);
    if (ids.contains(id))
        object.SetActive(false);
}

} // namespace Corvanta
