#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "src/ChronicleArchivesNamespace/CardReferences.h"

namespace Corvanta::CardSelectionSystem
{

// One card of a pack: the card on screen that receives what is drawn, its rarity class and its draw weight.
class Card
{
public:
    Engine::Ref<ChronicleArchivesNamespace::CardReferences> cardReferences;
    // No fixed scale: packs are ordered by it and draws take an inclusive range.
    std::int32_t Rarity = 0;
    // Relative; a negative weight is set to 0 when the draw tables are built.
    float Weight = 0.0f;
};

} // namespace Corvanta::CardSelectionSystem
