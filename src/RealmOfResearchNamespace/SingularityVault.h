#pragma once

#include "src/RealmOfResearchNamespace/BoundResearcher.h"

namespace RealmOfResearchNamespace
{

extern template class BoundResearcher<ResearcherType::SungularityVault>;

// The top tier: creates Collapse Engines; bought with Entropy Fragments, never automatically.
class SingularityVault : public BoundResearcher<ResearcherType::SungularityVault>
{
};

} // namespace RealmOfResearchNamespace
