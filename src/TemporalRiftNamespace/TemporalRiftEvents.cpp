/*
 * Each raise tests for subscribers first, so a signal that nobody listens to costs one check and
 * nothing else.
 */
#include "src/TemporalRiftNamespace/TemporalRiftEvents.h"

namespace TemporalRiftNamespace
{

void TemporalRiftEvents::OnUpdateTimeRemaining()
{
    if (UpdateTimeRemaining.HasSubscribers())
        UpdateTimeRemaining.Raise();
}

void TemporalRiftEvents::OnHexSelected()
{
    if (HexSelected.HasSubscribers())
        HexSelected.Raise();
}

} // namespace TemporalRiftNamespace
