#include "scene/ContentLoading.h"

namespace Corvanta
{

bool LoadContent()
{
    // Each asset family's loader is called from here.
    return true;
}

} // namespace Corvanta
