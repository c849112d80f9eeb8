/*
 * Wires three developer buttons to their handlers at start and keeps the speed label in step with
 * the stored flag. The handlers hold no state of their own: the flag and the current time both
 * live in StaticReferences, and the two jumps ask the running TimeManager for its limits.
 */
#include "src/DevOptions.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/GoalController.h"
#include "src/StaticReferences.h"
#include "src/TimeManagement/TimeManager.h"

namespace Corvanta
{

using SaveData::StaticReferences;

void DevOptions::Start()
{
    if (Engine::Button* button = devSpeedButton.Get())
        button->onClick.AddListener(this, &DevOptions::ChangeDevSpeed);
    if (Engine::Button* button = setMaxForwardsButton.Get())
        button->onClick.AddListener(this, &DevOptions::SetMaxForwards);
    if (Engine::Button* button = setMaxBackwardsButton.Get())
        button->onClick.AddListener(this, &DevOptions::SetMaxBackwards);
    SetDevSpeedText();
}

// Flips the flag before the label is refreshed, since SetDevSpeedText reads the stored value back.
void DevOptions::ChangeDevSpeed()
{
    // The clock's base scale is left alone: the factor takes effect at its next SetTimeScale.
    StaticReferences::SetDevSpeed(!StaticReferences::DevSpeed());
    SetDevSpeedText();
    if (GoalController* goals = goalController.Get())
        goals->ShowCurrentGoal();
}

void DevOptions::SetDevSpeedText()
{
    if (Engine::Text* text = devSpeedText.Get())
        text->SetText(StaticReferences::DevSpeed() ? "Active" : "Inactive");
}

// Without a clock there is no limit to read, so the current time stays as it is.
void DevOptions::SetMaxForwards()
{
    if (TimeManagement::TimeManager* clock = TimeManagement::TimeManager::timeManager.Get())
        StaticReferences::SetCurrentTime(clock->MaxForwardTime());
}

void DevOptions::SetMaxBackwards()
{
    if (TimeManagement::TimeManager* clock = TimeManagement::TimeManager::timeManager.Get())
        StaticReferences::SetCurrentTime(clock->MaxBackwardTime());
}

} // namespace Corvanta
