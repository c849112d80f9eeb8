/*
 * Passes a copied card's three text references through the clone map.
 */
#include "src/UnlockNexus/UnlockCardReferences.h"

#include "engine/ui/Text.h"

namespace UnlockNexus
{

void UnlockCardReferences::RemapReferences(const Engine::CloneMap& map)
{
    map.Remap(unlockName);
    map.Remap(unlockDescription);
    map.Remap(unlockCondition);
}

} // namespace UnlockNexus
