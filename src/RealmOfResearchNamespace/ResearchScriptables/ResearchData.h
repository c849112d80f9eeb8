#pragma once

#include <string>

#include "engine/core/DataAsset.h"
#include "src/Utilities/ContentFields.h"

namespace RealmOfResearchNamespace::ResearchScriptables
{

// The authored values of one research tier: its price list in Entropy Fragments, its base rate and its names.
class ResearchData : public Engine::DataAsset
{
public:
    std::string researcherName;
    double baseCost = 1.0;
    double costExponent = 1.1;
    // Currency per second per owned unit of the producing tier.
    double baseProduction = 0.0;
    // Units of the tier below per second per owned unit of a creating tier.
    double baseCreation = 0.0;
    // A creating tier is bought and creates the tier below; the producing tier is never bought.
    bool creates = true;
    std::string producedCurrencyName;
    std::string pluralProducedCurrencyName;
    std::string requiredCurrencyName;
    std::string pluralRequiredCurrencyName;
    std::string producedBuildingName;
    std::string pluralProducedBuildingName;
    // An ordering key for authoring; the game does not read it.
    int sortOrder = 0;

    const std::string& ProducedCurrencyString(bool plural) const;
    const std::string& ProducedBuildingString(bool plural) const;
    const std::string& RequiredCurrencyString(bool plural) const;

    template <class Self, class Visit> static void ContentFields(Self& self, Visit& visit)
    {
        using namespace Corvanta::Utilities;
        visit.Text("researcherName", self.researcherName);
        visit.Number("baseCost", self.baseCost, Above(0.0));
        // A ratio of 1 or below breaks the price list: it divides by zero or never grows.
        visit.Number("costExponent", self.costExponent, Above(1.0));
        visit.Number("baseProduction", self.baseProduction, AtLeast(0.0));
        visit.Number("baseCreation", self.baseCreation, AtLeast(0.0));
        visit.Flag("creates", self.creates);
        visit.Text("producedCurrencyName", self.producedCurrencyName);
        visit.Text("pluralProducedCurrencyName", self.pluralProducedCurrencyName);
        visit.Text("requiredCurrencyName", self.requiredCurrencyName);
        visit.Text("pluralRequiredCurrencyName", self.pluralRequiredCurrencyName);
        visit.Text("producedBuildingName", self.producedBuildingName);
        visit.Text("pluralProducedBuildingName", self.pluralProducedBuildingName);
        visit.WholeNumber("sortOrder", self.sortOrder);
    }
};

} // namespace RealmOfResearchNamespace::ResearchScriptables
