#pragma once

#include "scene/SceneContext.h"

namespace Corvanta
{

// The Engines of Expansion tab: the Time Core and the Chronoton Drill with their progress bars, levels, costs and buy
// buttons, and the three charge engines (the Energy Amplifier with its charge bar and three-state button, the
// Temporal Accelerator with its target switch and jump button, the Resonance Chamber with its pendulum). The engines
// and their driver live on the logic root; the charge engines' panels that the unlock tree shows start hidden.
void BuildEnginesScreen(SceneContext& context);

} // namespace Corvanta
