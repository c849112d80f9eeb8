#pragma once

#include "src/RealmOfResearchNamespace/BoundResearcher.h"

namespace RealmOfResearchNamespace
{

extern template class BoundResearcher<ResearcherType::CollapseEngine>;

// Creates Dark Architects; bought with Entropy Fragments, never automatically.
class CollapseEngine : public BoundResearcher<ResearcherType::CollapseEngine>
{
};

} // namespace RealmOfResearchNamespace
