/*
 * Labels an entry's button with its price followed by "RE" in Start; a cost assigned later does
 * not change the label.
 */
#include "src/FoundationOfProgressNameSpace/Prestige/ResurgenceUnlockReferences.h"

#include "src/Utilities/CalcUtils.h"

namespace FoundationOfProgressNameSpace::Prestige
{

void ResurgenceUnlockReferences::Start()
{
    if (Engine::Text* text = unlockButtonText.Get())
        text->SetText(::Corvanta::Utilities::CalcUtils::FormatNumber(cost) + " RE");
}

} // namespace FoundationOfProgressNameSpace::Prestige
