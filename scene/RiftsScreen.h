#pragma once

#include "scene/SceneContext.h"

namespace Corvanta
{

// The Temporal Rifts' tab: one row per authored converter with its stock, cost, gain, timer bar and synthesize
// button, the recalibration panel with its gain, timer and "Stabilize" button, and the rifts' upgrade cards of both
// currencies. The synthesis, the converters and the driver live on the logic root.
void BuildRiftsScreen(SceneContext& context);

} // namespace Corvanta
