#pragma once

#include "scene/SceneContext.h"

namespace Corvanta
{

// The Chronicle Archives' tab: the chronicle generator with the minigame's entry and its play button, the card
// packs with their prices and buy buttons, and the grid of collectible cards with their level bars and flip
// buttons. The card draw and the generator's controller live on the logic root. Scene ids: "Archives.Generator",
// "Archives.PlayButton" (the minigame's screen, built after this one, makes it open its panel), "Archives.Pack.<pack>"
// (the buy button), "Archives.Card.<card>".
void BuildArchivesScreen(SceneContext& context);

} // namespace Corvanta
