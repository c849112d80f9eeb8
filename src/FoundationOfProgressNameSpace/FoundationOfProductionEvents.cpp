/*
 * Sends the realm's signals to their subscribers; both resets and the production step end by
 * raising UpdateUI, so listeners redraw after the handlers of the first event have run.
 */
#include "src/FoundationOfProgressNameSpace/FoundationOfProductionEvents.h"

namespace FoundationOfProgressNameSpace
{

void FoundationOfProductionEvents::OnPrestigeOne()
{
    if (PrestigeOne.HasSubscribers())
        PrestigeOne.Raise();
    OnUpdateUI();
}

void FoundationOfProductionEvents::OnPrestigeTwo()
{
    if (PrestigeTwo.HasSubscribers())
        PrestigeTwo.Raise();
    OnUpdateUI();
}

void FoundationOfProductionEvents::OnUpdateUI()
{
    if (UpdateUI.HasSubscribers())
        UpdateUI.Raise();
}

// The redraw goes out even when Produce has no subscribers to receive the elapsed time.
void FoundationOfProductionEvents::OnProduce(float elapsedTime)
{
    if (Produce.HasSubscribers())
        Produce.Raise(elapsedTime);
    OnUpdateUI();
}

void FoundationOfProductionEvents::OnAutomatedBuildingsHideShow()
{
    if (AutomatedBuildingsHideShow.HasSubscribers())
        AutomatedBuildingsHideShow.Raise();
}

} // namespace FoundationOfProgressNameSpace
