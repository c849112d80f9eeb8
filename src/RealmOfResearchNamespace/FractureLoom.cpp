/*
 * Provides the explicit instantiation matching the header's extern template declaration.
 */
#include "src/RealmOfResearchNamespace/FractureLoom.h"

namespace RealmOfResearchNamespace
{

template class BoundResearcher<ResearcherType::FractureLoom>;

} // namespace RealmOfResearchNamespace
