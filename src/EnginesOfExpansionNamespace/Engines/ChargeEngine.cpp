/*
 * Registers the authored charge, duration and buff values as stats, reads two of them back with a
 * fallback for a missing stat, and tests and prints the one-time price. SetUpSpecificVariables has
 * to run before the getters can find their stats. The Chronotons held come from the realm's shared
 * state at each call, so the colour and the numbers follow the current stock.
 */
#include "src/EnginesOfExpansionNamespace/Engines/ChargeEngine.h"

#include <limits>

#include "src/EnginesOfExpansionNamespace/EnginesOfExpansionStaticReferences.h"
#include "src/TextColourStrings.h"
#include "src/Utilities/CalcUtils.h"
#include "src/Utilities/TextPieces.h"

namespace EnginesOfExpansionNamespace::Engines
{

using ::Corvanta::SaveData::TextColourStrings;
using ::Corvanta::Utilities::CalcUtils;
using ::Corvanta::Utilities::TextPieces;
using Refs = EnginesOfExpansionStaticReferences;
using UpgradeSystem::StatType;

void ChargeEngine::SetUpSpecificVariables()
{
    SetUpStat(StatType::EoERequiredCharge, _baseCharge);
    SetUpStat(StatType::EoEBaseDuration, _baseDuration);
    SetUpStat(StatType::EoEBuffValue, _baseBuff);
}

double ChargeEngine::RequiredCharge()
{
    return StatOr(StatType::EoERequiredCharge, std::numeric_limits<double>::max());
}

// With 0 as the fallback, the Energy Amplifier's countdown ends such a buff on its first step.
double ChargeEngine::BuffDuration()
{
    return StatOr(StatType::EoEBaseDuration, 0.0);
}

bool ChargeEngine::Affordable() const
{
    return Refs::Chronotons() >= cost;
}

std::string ChargeEngine::AffordableString() const
{
    return Affordable() ? TextColourStrings::ColourHighlight : TextColourStrings::ColourRed;
}

// Appends without clearing, so a caller that reuses its buffer must empty it first.
std::string& ChargeEngine::AppendPriceText(std::string& out, std::string_view slash) const
{
    const std::string& colour = Affordable() ? TextColourStrings::ColourHighlight : TextColourStrings::ColourRed;
    TextPieces::Append(out, "<b>Cost</b> | ", colour);
    CalcUtils::AppendNumber(out, Refs::Chronotons());
    TextPieces::Append(out, "</color>", slash, colour);
    CalcUtils::AppendNumber(out, cost);
    return TextPieces::Append(out, "</color> ", TextColourStrings::ColourGrey, "Chronotons</color>");
}

} // namespace EnginesOfExpansionNamespace::Engines
