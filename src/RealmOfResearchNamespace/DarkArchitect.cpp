/*
 * Provides the explicit instantiation matching the header's extern template declaration.
 */
#include "src/RealmOfResearchNamespace/DarkArchitect.h"

namespace RealmOfResearchNamespace
{

template class BoundResearcher<ResearcherType::DarkArchitect>;

} // namespace RealmOfResearchNamespace
