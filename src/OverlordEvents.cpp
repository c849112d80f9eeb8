/*
 * Raises the tab-change event, and does nothing while it has no subscribers.
 */
#include "src/OverlordEvents.h"

namespace Corvanta
{

void OverlordEvents::OnUpdateTimescale()
{
    if (UpdateTimescale.HasSubscribers())
        UpdateTimescale.Raise();
}

} // namespace Corvanta
