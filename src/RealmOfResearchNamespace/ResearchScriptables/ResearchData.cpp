/*
 * Picks the singular or plural form of a tier's authored names, as the caller asks. Each result is
 * a reference into the asset, so it must not outlive it.
 */
#include "src/RealmOfResearchNamespace/ResearchScriptables/ResearchData.h"

namespace RealmOfResearchNamespace::ResearchScriptables
{

const std::string& ResearchData::ProducedCurrencyString(bool plural) const
{
    return plural ? pluralProducedCurrencyName : producedCurrencyName;
}

const std::string& ResearchData::ProducedBuildingString(bool plural) const
{
    return plural ? pluralProducedBuildingName : producedBuildingName;
}

const std::string& ResearchData::RequiredCurrencyString(bool plural) const
{
    return plural ? pluralRequiredCurrencyName : requiredCurrencyName;
}

} // namespace RealmOfResearchNamespace::ResearchScriptables
