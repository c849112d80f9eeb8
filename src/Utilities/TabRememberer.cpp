/*
 * Passes each of the five tab references through the clone map when asked to remap.
 */
#include "src/Utilities/TabRememberer.h"

#include "engine/ui/Button.h"

namespace Corvanta::Utilities
{

void TabRememberer::RemapReferences(const Engine::CloneMap& map)
{
    map.Remap(tab1);
    map.Remap(tab2);
    map.Remap(tab3);
    map.Remap(tab4);
    map.Remap(tab5);
}

} // namespace Corvanta::Utilities
