#pragma once

#include "src/RealmOfResearchNamespace/BoundResearcher.h"

namespace RealmOfResearchNamespace
{

extern template class BoundResearcher<ResearcherType::DarkArchitect>;

// Creates Fracture Looms; bought with Entropy Fragments, never automatically.
class DarkArchitect : public BoundResearcher<ResearcherType::DarkArchitect>
{
};

} // namespace RealmOfResearchNamespace
