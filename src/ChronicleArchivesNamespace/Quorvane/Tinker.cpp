/*
 * Runs a timed action whose state lives in the minigame record, not in the component. A press sets
 * the active flag, Progress then collects the scaled time it is given, and reaching the duration
 * clears both and adds a bot. The button mirrors the flag and is refreshed wherever the flag may
 * have changed, while the bar and the text follow the redraw event.
 */
#include "src/ChronicleArchivesNamespace/Quorvane/Tinker.h"

#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/ChronicleArchivesNamespace/Quorvane/QvrEvents.h"
#include "src/ChronicleArchivesNamespace/Quorvane/QvrStaticReferences.h"
#include "src/StaticReferences.h"
#include "src/TextColourStrings.h"
#include "src/Utilities/CalcUtils.h"
#include "src/Utilities/TextPieces.h"

namespace ChronicleArchivesNamespace::Quorvane
{

using ::Corvanta::SaveData::StaticReferences;
using ::Corvanta::SaveData::TextColourStrings;
using ::Corvanta::Utilities::CalcUtils;
using ::Corvanta::Utilities::TextPieces;
using Refs = QvrStaticReferences;

void Tinker::StartTinkering()
{
    if (Refs::TinkerActive())
        return;
    Refs::SetTinkerActive(true);
    SetTinkerButton();
}

void Tinker::Progress(float timeScale)
{
    if (!Refs::TinkerActive())
        return;
    Refs::SetTinkerProgress(Refs::TinkerProgress() + timeScale);
    if (Refs::TinkerProgress() < _duration)
        return;
    Refs::SetTinkerActive(false);
    // Time past the end is dropped: a step of 0.3 at 9.9 out of 10 finishes this tinker, and the
    // next starts at 0, not at 0.2.
    Refs::SetTinkerProgress(0.0f);
    Refs::SetBots(Refs::Bots() + 1.0);
    // Has to follow the flag change, because it reads the flag back from the record.
    SetTinkerButton();
}

void Tinker::SetTinkerButton()
{
    if (Engine::Button* button = tinkerButton.Get())
        button->SetInteractable(!Refs::TinkerActive());
}

void Tinker::SetUI()
{
    if (Engine::Image* bar = progressBar.Get())
        bar->SetFillAmount(Refs::TinkerProgress() / _duration);
    if (Engine::Text* text = progressText.Get())
        text->SetText(AppendTimeRemaining(TextPieces::Assign(_text, "<b>Time Remaining:</b> ")));
}

std::string Tinker::GetTimeRemaining() const
{
    std::string text;
    return AppendTimeRemaining(text);
}

std::string& Tinker::AppendTimeRemaining(std::string& text) const
{
    const float timeScale = StaticReferences::TimeScale();
    // A stopped clock never reaches the end, so no time can be given; leaving here also keeps the
    // division below away from zero.
    if (timeScale == 0.0f || !Refs::TinkerActive())
        return TextPieces::Append(text, TextColourStrings::ColourRed, "N/A");
    float remaining = _duration - Refs::TinkerProgress();
    // With 6 scaled seconds left at a scale of 3 this shows 2 real seconds; when scaled values are
    // chosen it shows 6.
    if (!StaticReferences::UseScaledTimeForValues())
        remaining /= std::abs(timeScale);
    CalcUtils::AppendTime(text, remaining, true, true, 0.6f, true, true, TextColourStrings::ColourGrey);
    return text;
}

void Tinker::OnEnable()
{
    QvrEvents::UpdateUI.Subscribe(this, &Tinker::SetUI);
    // An infinity replaces the tinker state without going through this class, so the button has to
    // be brought back in line.
    QvrEvents::Infinity.Subscribe(this, &Tinker::SetTinkerButton);
}

void Tinker::OnDisable()
{
    QvrEvents::UpdateUI.Unsubscribe(this, &Tinker::SetUI);
    QvrEvents::Infinity.Unsubscribe(this, &Tinker::SetTinkerButton);
}

void Tinker::Start()
{
    if (Engine::Button* button = tinkerButton.Get())
        button->onClick.AddListener(this, &Tinker::StartTinkering);
    // A saved tinker may already be under way, so the first display is drawn from the record.
    SetTinkerButton();
    SetUI();
}

} // namespace ChronicleArchivesNamespace::Quorvane
