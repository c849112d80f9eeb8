/*
 * Each method raises one of the shared static events at once, in the caller's own call; nothing is
 * queued, and only AwayForTime passes a value to the handlers.
 */
#include "src/EventHandler.h"

namespace Corvanta
{

void EventHandler::UpdateUi()
{
    UpdateUiEvent.Raise();
}

void EventHandler::AwayForTime(float time)
{
    AwayFor.Raise(time);
}

void EventHandler::UnlockNexusEvent()
{
    OnUnlockNexusEvent.Raise();
}

void EventHandler::UpdateTextsForTimeScale()
{
    UpdateTextsForTimeScaleEvent.Raise();
}

void EventHandler::SaveData()
{
    OnSaveData.Raise();
}

void EventHandler::LoadData()
{
    OnLoadData.Raise();
}

void EventHandler::ResetData()
{
    OnResetData.Raise();
}

} // namespace Corvanta
