#pragma once

#include "scene/SceneContext.h"

namespace Corvanta
{

// The minigame: its logic on the logic root, and its panel (scene id "Minigame.Panel") beside the layer panels,
// closed until the archives' play button opens it. A tab switch and a completion close it again. Built after the
// archive screen, whose play button it wires.
void BuildMinigameScreen(SceneContext& context);

} // namespace Corvanta
