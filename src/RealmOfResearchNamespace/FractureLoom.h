#pragma once

#include "src/RealmOfResearchNamespace/BoundResearcher.h"

namespace RealmOfResearchNamespace
{

extern template class BoundResearcher<ResearcherType::FractureLoom>;

// Creates Void Scribes; bought with Entropy Fragments, never automatically.
class FractureLoom : public BoundResearcher<ResearcherType::FractureLoom>
{
};

} // namespace RealmOfResearchNamespace
