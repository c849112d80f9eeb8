/*
 * Raises the minigame's redraw and restart signals, leaving out the call while an event has no
 * subscriber.
 */
#include "src/ChronicleArchivesNamespace/Quorvane/QvrEvents.h"

namespace ChronicleArchivesNamespace::Quorvane
{

void QvrEvents::OnUpdateUI()
{
    if (UpdateUI.HasSubscribers())
        UpdateUI.Raise();
}

void QvrEvents::OnInfinity()
{
    if (Infinity.HasSubscribers())
        Infinity.Raise();
}

} // namespace ChronicleArchivesNamespace::Quorvane
