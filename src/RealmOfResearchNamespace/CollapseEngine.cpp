/*
 * Provides the explicit instantiation matching the header's extern template declaration.
 */
#include "src/RealmOfResearchNamespace/CollapseEngine.h"

namespace RealmOfResearchNamespace
{

template class BoundResearcher<ResearcherType::CollapseEngine>;

} // namespace RealmOfResearchNamespace
