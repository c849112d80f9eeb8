/*
 * Raises the realm's two static events, each behind a subscriber check, so a call without
 * listeners does nothing.
 */
#include "src/RealmOfResearchNamespace/RealmOfResearchEvents.h"

namespace RealmOfResearchNamespace
{

void RealmOfResearchEvents::OnUpdateUI()
{
    if (UpdateUI.HasSubscribers())
        UpdateUI.Raise();
}

void RealmOfResearchEvents::OnSetMaxedResearches()
{
    if (SetMaxedResearches.HasSubscribers())
        SetMaxedResearches.Raise();
}

} // namespace RealmOfResearchNamespace
