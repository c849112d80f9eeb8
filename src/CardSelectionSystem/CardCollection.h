#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/CardSelectionSystem/Card.h"

namespace Corvanta::CardSelectionSystem
{

// A card pack sold for Chronicles: its cards and the button and price line that sell it.
class CardCollection
{
public:
    // The pack's key in the draw tables and in messages.
    std::string collectionName;
    Engine::Ref<Engine::Button> purchaseButton;
    Engine::Ref<Engine::Text> purchaseCostText;
    // Chronicles per card; content keeps it above 0.
    double purchaseCost = 1.0;
    // May be empty: the pack then has no draw table.
    std::vector<Card> Cards;
};

} // namespace Corvanta::CardSelectionSystem
