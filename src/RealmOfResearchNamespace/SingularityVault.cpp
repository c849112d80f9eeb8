/*
 * Holds the one explicit instantiation that the header's extern template declaration relies on.
 */
#include "src/RealmOfResearchNamespace/SingularityVault.h"

namespace RealmOfResearchNamespace
{

template class BoundResearcher<ResearcherType::SungularityVault>;

} // namespace RealmOfResearchNamespace
