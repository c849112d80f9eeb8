/*
 * Holds the single explicit instantiation that the header's extern template declaration relies on.
 */
#include "src/RealmOfResearchNamespace/VoidScribe.h"

namespace RealmOfResearchNamespace
{

template class BoundResearcher<ResearcherType::VoidScribe>;

} // namespace RealmOfResearchNamespace
