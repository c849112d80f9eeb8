#pragma once

#include "scene/SceneContext.h"

namespace Corvanta
{

class DevOptions;
class GoalController;

// The developer options: a button at the right end of the goal line, seen on every tab, opens a small panel over
// the screen with the tenfold-speed switch and the jumps to either end of the timeline. Build it after the other
// screens, so the panel lies above them.
DevOptions& BuildDevOptionsPanel(SceneContext& context, GoalController& goals);

} // namespace Corvanta
