#pragma once

#include "src/RealmOfResearchNamespace/BoundResearcher.h"

namespace RealmOfResearchNamespace
{

extern template class BoundResearcher<ResearcherType::VoidScribe>;

// The producing tier: it makes Entropy Fragments and grows only by being created; it is never bought.
class VoidScribe : public BoundResearcher<ResearcherType::VoidScribe>
{
};

} // namespace RealmOfResearchNamespace
