#include "src/EnginesOfExpansionNamespace/Engines/ChargeEngine.h"

#include <limits>

#include "src/EnginesOfExpansionNamespace/EnginesOfExpansionStaticReferences.h"
#include "src/TextColourStrings.h"

namespace EnginesOfExpansionNamespace::Engines
{

using ::Corvanta::SaveData::TextColourStrings;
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

} // namespace EnginesOfExpansionNamespace::Engines
