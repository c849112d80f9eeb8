#pragma once

#include "scene/SceneContext.h"

namespace Corvanta
{

class GoalController;

// The goal line in its strip under the timeline bar: one text naming the next goal, refreshed by the goal
// controller on the logic root. Controls added to the strip later line up at its right end.
GoalController& BuildGoalLine(SceneContext& context);

} // namespace Corvanta
