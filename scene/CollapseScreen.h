#pragma once

#include "scene/SceneContext.h"

namespace Corvanta
{

// The Collapse of Time tab (-5): the Entropy Nexus with its bar, mode button and distribution slider, and the
// research cards that level their upgrades with invested time. The realm's driver, the Nexus and the cards sit on the
// logic root; their texts, bars and buttons on the tab's panel.
void BuildCollapseScreen(SceneContext& context);

} // namespace Corvanta
