#include "src/EnginesOfExpansionNamespace/Engines/ChargeEngine.h"

#include <limits>

#include "src/EnginesOfExpansionNamespace/EnginesOfExpansionStaticReferences.h"
#include "src/TextColourStrings.h"
#include "src/Utilities/CalcUtils.h"

namespace EnginesOfExpansionNamespace::Engines
{

using ::Corvanta::SaveData::TextColourStrings;
using ::Corvanta::Utilities::CalcUtils;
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

std::string ChargeEngine::PriceText(std::string_view slash) const
{
    const std::string colour = AffordableString();
    return "<b>Cost</b> | " + colour + CalcUtils::FormatNumber(Refs::Chronotons()) + "</color>" + std::string(slash) +
           colour + CalcUtils::FormatNumber(cost) + "</color> " + TextColourStrings::ColourGrey + "Chronotons</color>";
}

} // namespace EnginesOfExpansionNamespace::Engines
