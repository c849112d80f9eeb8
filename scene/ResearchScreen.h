#pragma once

#include "scene/SceneContext.h"

namespace Corvanta
{

// The Realm of Research's tab: the five researcher rows under a fold-out, and the research upgrades on buy cards,
// in sub-panels picked by a dropdown and categories that hide once maxed, with the maxed-upgrades button. The
// realm's driver, the drain of the Foundation's currencies and the researchers live on the logic root. Rows, locked
// cards and sub-panels that the unlock tree shows are registered under their scene ids and start hidden.
void BuildResearchScreen(SceneContext& context);

} // namespace Corvanta
