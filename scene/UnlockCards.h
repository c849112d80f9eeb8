#pragma once

#include "scene/SceneContext.h"

namespace UnlockNexus
{
class UnlockManager;
}

namespace Corvanta
{

// The unlock manager on the logic root, the template of the cards that stand for locked features, and the loaded
// unlock tree bound to the objects its scene ids name. Built last, once every screen has registered its ids. A tree
// naming an id the scene lacks is refused: the faults are logged and the game quits instead of running half-wired.
UnlockNexus::UnlockManager& BuildUnlockTree(SceneContext& context);

} // namespace Corvanta
