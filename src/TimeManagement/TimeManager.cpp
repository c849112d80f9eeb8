/*
 * Turns the open tab into a signed speed and moves the clock by it between two limits. The
 * UpdateTimescale event makes SetTimeScale keep a base scale in _tempTimeScale; each Update then
 * decides whether the clock may move, applies the offline multiplier, stores scale and position
 * through StaticReferences, and redraws slider and texts. The limits are worked out from the
 * cached stats at each use, so a changed stat counts from the next frame. The stats must be filled
 * in before Awake, which otherwise disables the clock.
 */
#include "src/TimeManagement/TimeManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "src/EventHandler.h"
#include "src/LayerTabTable.h"
#include "src/OverlordEvents.h"
#include "src/StaticReferences.h"
#include "src/TextColourStrings.h"
#include "src/Utilities/CalcUtils.h"
#include "src/Utilities/Format.h"
#include "src/Utilities/TextPieces.h"
#include "src/Utilities/WidgetText.h"

namespace TimeManagement
{

using ::Corvanta::Utilities::TextPieces;
using ::Corvanta::Utilities::WidgetText;

using Corvanta::EventHandler;
using Corvanta::OverlordEvents;
using Corvanta::SaveData::StaticReferences;
using Corvanta::SaveData::TextColourStrings;
using Corvanta::Utilities::CalcUtils;
using Corvanta::Utilities::Format;
using Tab = Corvanta::SaveData::SaveData::Tab;
using UpgradeSystem::StatType;

Engine::Ref<TimeManager> TimeManager::timeManager;

namespace
{

// A tab whose sign is 0 is neither forward nor backward, so this test and the next can both be
// false.
bool IsForward(Tab tab)
{
    return Corvanta::LayerTabTable::Sign(tab) > 0;
}

bool IsBackward(Tab tab)
{
    return Corvanta::LayerTabTable::Sign(tab) < 0;
}

std::string StatName(StatType statType)
{
    switch (statType)
    {
    case StatType::MaxTime:
        return "MaxTime";
    case StatType::MaxForwardsTime:
        return "MaxForwardsTime";
    case StatType::MaxBackwardsTime:
        return "MaxBackwardsTime";
    case StatType::TimeScale:
        return "TimeScale";
    default:
        return std::to_string(static_cast<int>(statType));
    }
}

} // namespace

const std::vector<StatType>& TimeManager::RequiredStats()
{
    // Awake stops at the first stat it misses, so this order decides which one the log names.
    static const std::vector<StatType> required{StatType::MaxTime, StatType::MaxForwardsTime,
                                                StatType::MaxBackwardsTime, StatType::TimeScale};
    return required;
}

// A missing stat reads as 0 instead of failing, since the public methods can still be called on a
// clock that Awake has disabled.
float TimeManager::StatValue(StatType statType)
{
    auto found = UpgradableStats.find(statType);
    return found == UpgradableStats.end() ? 0.0f : static_cast<float>(found->second.CachedValue());
}

float TimeManager::MaxForwardTime()
{
    return StatValue(StatType::MaxTime) + StatValue(StatType::MaxForwardsTime);
}

// The limit is negative: MaxTime 100 with MaxBackwardsTime 50 gives -150. MaxTime widens both
// directions at once.
float TimeManager::MaxBackwardTime()
{
    return -(StatValue(StatType::MaxTime) + StatValue(StatType::MaxBackwardsTime));
}

std::vector<std::string> TimeManager::GetTags() const
{
    return tags;
}

UpgradeSystem::UpgradableStat* TimeManager::GetStat(StatType statType)
{
    return UpgradeSystem::UpgradableStat::Find(UpgradableStats, statType);
}

void TimeManager::Awake()
{
    if (timeManager)
    {
        Engine::Destroy(GetGameObject());
        return;
    }
    // Set before the stats are checked, so a clock disabled for a missing stat still holds the
    // single place.
    timeManager = this;
    // A clock without its limits and scale cannot run; it stays still rather than guess them.
    for (StatType statType : RequiredStats())
    {
        if (!UpgradableStats.contains(statType))
        {
            Engine::Log::Error("The timeline clock lacks its stat " + StatName(statType) + "; the clock stands.", this);
            SetEnabled(false);
            return;
        }
    }
}

void TimeManager::OnEnable()
{
    OverlordEvents::UpdateTimescale.Subscribe(this, &TimeManager::SetTimeScale);
    if (Engine::Button* button = offlineActivateButton.Get())
        button->onClick.AddListener(this, &TimeManager::UpdateActivateButton);
    if (Engine::Button* button = autoDisableOfflineTimeButton.Get())
        button->onClick.AddListener(this, &TimeManager::UpdateAutoDisableOfflineTimeButton);
    EventHandler::AwayFor.Subscribe(this, &TimeManager::AwayFor);
    Register();
}

// Each removal names the same object and method as its counterpart in OnEnable; a listener added
// there needs its removal here.
void TimeManager::OnDisable()
{
    OverlordEvents::UpdateTimescale.Unsubscribe(this, &TimeManager::SetTimeScale);
    if (Engine::Button* button = offlineActivateButton.Get())
        button->onClick.RemoveListener(this, &TimeManager::UpdateActivateButton);
    if (Engine::Button* button = autoDisableOfflineTimeButton.Get())
        button->onClick.RemoveListener(this, &TimeManager::UpdateAutoDisableOfflineTimeButton);
    EventHandler::AwayFor.Unsubscribe(this, &TimeManager::AwayFor);
    Unregister();
}

// Draws both button labels from the stored settings, before any press has refreshed them.
void TimeManager::Start()
{
    UpdateActivateButtonText();
    UpdateAutoDisableOfflineTimeButtonText();
}

void TimeManager::SetTimeScale()
{
    const float scale = StatValue(StatType::TimeScale);
    // With a scale of 2 and developer speed on, a forward tab gets 20 and a backward tab -20.
    const float developerFactor = StaticReferences::DevSpeed() ? 10.0f : 1.0f;
    const Tab tab = StaticReferences::LayerTab();
    // A tab that fits no branch is logged and keeps the scale of the tab before it.
    if (tab == Tab::Zero)
        _tempTimeScale = 0.0f;
    else if (IsForward(tab))
        _tempTimeScale = scale * developerFactor;
    else if (IsBackward(tab))
        _tempTimeScale = -scale * developerFactor;
    else
        Engine::Log::Warning("NoTab", this);

    EventHandler::UpdateTextsForTimeScale();
    WidgetText::Set(offlineTimeText, "<b>Time Gathered</b> | ∞");
}

void TimeManager::Update()
{
    // Kept before the new scale overwrites it, for the comparison at the end of the frame.
    const float previous = StaticReferences::TimeScale();
    const Tab tab = StaticReferences::LayerTab();
    const bool forward = IsForward(tab);
    const bool backward = IsBackward(tab);

    const double currentTime = StaticReferences::CurrentTime();
    const double maxForward = MaxForwardTime();
    const double maxBackward = MaxBackwardTime();
    bool canMove;
    // Only the limit ahead stops the clock. With limits of -100 and 100, at 99.95 a forward tab
    // fails the first test and is held by the second, while a backward tab may leave; at -99.95
    // the roles swap. The hub may move by this test, and its base scale of 0 is what keeps it
    // still.
    if (!backward && maxForward - 0.1 > currentTime)
        canMove = true;
    else if (maxBackward + 0.1 < currentTime)
        canMove = !forward;
    else
        canMove = false;

    float timeScale;
    // The multiplier keeps the direction: a base of -2 with a multiplier of 5 gives -10. A clock
    // held at its limit gets 0 from the other branch, whatever offline time is banked.
    if (canMove && StaticReferences::OfflineTimeActive() && StaticReferences::OfflineTime() > 0.0)
        timeScale = _tempTimeScale * static_cast<float>(StaticReferences::OfflineTimeScaleMultiplier());
    else
        timeScale = static_cast<float>(canMove ? 1 : 0) * _tempTimeScale;
    StaticReferences::SetTimeScale(timeScale);

    float time = StaticReferences::CurrentTime() + Engine::Time::DeltaTime() * timeScale;
    // A long frame can step over the 0.1 s margin: 99.8 plus 0.1 s at scale 20 would be 101.8, and
    // is stored as 100.
    if (time < MaxBackwardTime())
        time = MaxBackwardTime();
    else if (time > MaxForwardTime())
        time = MaxForwardTime();
    StaticReferences::SetCurrentTime(time);

    // Reads the position back from StaticReferences, so it has to follow SetCurrentTime.
    SetTimeline();

    const bool realmTab = forward || backward;
    if (timeScale != 0.0f)
    {
        // _text is shared with SetTimelineRange, so each text is built from empty and handed to
        // its widget before the next one begins.
        Format::AppendComposite(TextPieces::Cleared(_text), "Time Scale | {0}{1:N1}", TextColourStrings::ColourGreen,
                                timeScale);
        WidgetText::Set(timeScaleText, _text);
    }
    else if (realmTab || !canMove)
        WidgetText::Set(timeScaleText, TextPieces::Assign(_text, TextColourStrings::ColourRed, "<b>Void Lull</b>"));
    else
        WidgetText::Set(timeScaleText, "Paused");

    // Repeats the conditions of the branches above, so that green goes with a running clock, red
    // with the Void Lull and orange with the pause; change both together.
    const std::string& prefix = timeScale != 0.0f        ? TextColourStrings::ColourGreen
                                : (realmTab || !canMove) ? TextColourStrings::ColourRed
                                                         : TextColourStrings::ColourOrange;
    CalcUtils::AppendTime(TextPieces::Assign(_text, prefix), time, false, true, 0.6f, true, false,
                          TextColourStrings::ColourGrey);
    WidgetText::Set(timeText, _text);

    // The new scale is already stored, so listeners that read it now see the current value.
    if (!Engine::Mathf::Approximately(previous, timeScale))
        EventHandler::UpdateTextsForTimeScale();
}

// Each side of zero fills its own half of the slider, whatever its length, so time 0 sits at 0.5.
// With limits of -200 and 100, a time of -50 gives 0.5 × 0.75 = 0.375, and a time of 50 gives
// 0.75.
void TimeManager::SetTimeline()
{
    const float time = StaticReferences::CurrentTime();
    float value;
    if (time < 0.0f)
    {
        const float maxBackward = MaxBackwardTime();
        value = 0.5f * Engine::Mathf::Clamp01((time - maxBackward) / (0.0f - maxBackward));
    }
    else
    {
        value = 0.5f + 0.5f * Engine::Mathf::Clamp01(time / MaxForwardTime());
    }
    if (Engine::Slider* slider = timeLine.Get())
        slider->SetValue(value);
    SetTimelineRange();
}

void TimeManager::SetTimelineRange()
{
    CalcUtils::AppendTime(TextPieces::Assign(_text, "Max Backward Time | ", TextColourStrings::ColourGreen),
                          MaxBackwardTime(), false, true, 0.6f, true, true, TextColourStrings::ColourGrey);
    WidgetText::Set(maxBackwardTimeText, _text);
    CalcUtils::AppendTime(TextPieces::Assign(_text, "Max Forward Time | ", TextColourStrings::ColourGreen),
                          MaxForwardTime(), false, true, 0.6f, true, true, TextColourStrings::ColourGrey);
    WidgetText::Set(maxForwardTimeText, _text);
}

// The seconds add to what is already banked, and the refresh lets the button become pressable as
// soon as the bank is above 0.
void TimeManager::AwayFor(float seconds)
{
    StaticReferences::SetOfflineTime(StaticReferences::OfflineTime() + seconds);
    UpdateActivateButtonText();
}

// The flag alone does not change the speed: Update also asks for banked time and a clock that is
// free to move.
void TimeManager::UpdateActivateButton()
{
    StaticReferences::SetOfflineTimeActive(!StaticReferences::OfflineTimeActive());
    UpdateActivateButtonText();
}

void TimeManager::UpdateAutoDisableOfflineTimeButton()
{
    StaticReferences::SetOfflineTimeAutoDisable(!StaticReferences::OfflineTimeAutoDisable());
    UpdateAutoDisableOfflineTimeButtonText();
}

// Whether the button can be pressed follows the bank and its label follows the flag, so it can
// read "Active" while it is not pressable.
void TimeManager::UpdateActivateButtonText()
{
    if (Engine::Button* button = offlineActivateButton.Get())
        button->SetInteractable(StaticReferences::OfflineTime() > 0.0);
    WidgetText::Set(offlineActivateButtonText, StaticReferences::OfflineTimeActive() ? "Active" : "Inactive");
}

void TimeManager::UpdateAutoDisableOfflineTimeButtonText()
{
    WidgetText::Set(autoDisableOfflineTimeButtonText, StaticReferences::OfflineTimeAutoDisable() ? "On" : "Off");
}

} // namespace TimeManagement
