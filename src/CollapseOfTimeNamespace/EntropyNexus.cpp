/*
 * Fills the Entropy Nexus's bar and spends a full bar on either workers or a roll for the next
 * tier, as the saved switch says. Workers set the total buff, which UpdateDistribution splits by
 * the slider between research speed and entropyBuff, and entropyBuff in turn drives both the
 * filling and the chance to climb. Those two results are derived, so they must be rebuilt after a
 * change to the workers or the share, as Produce, the slider, Start and a load do. SetTexts only
 * draws and can run while time stands still.
 */
#include "src/CollapseOfTimeNamespace/EntropyNexus.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <stdexcept>

#include "src/CollapseOfTimeNamespace/CollapseOfTimeStaticReferences.h"
#include "src/EventHandler.h"
#include "src/StaticReferences.h"
#include "src/TextColourStrings.h"
#include "src/Utilities/CalcUtils.h"
#include "src/Utilities/Format.h"
#include "src/Utilities/TextPieces.h"

namespace CollapseOfTimeNamespace
{

using ::Corvanta::EventHandler;
using ::Corvanta::SaveData::StaticReferences;
using ::Corvanta::SaveData::TextColourStrings;
using ::Corvanta::Utilities::CalcUtils;
using ::Corvanta::Utilities::Format;
using ::Corvanta::Utilities::TextPieces;
using Refs = CollapseOfTimeStaticReferences;

double EntropyNexus::TotalBuff() const
{
    // 1 worker gives about 0.301, 99 give 2 and 999 give 3.
    return std::log10(Refs::TemporalWorkers() + 1.0);
}

double EntropyNexus::UpgradeChance() const
{
    return GetCurrentTier().UpgradeChance;
}

double EntropyNexus::ResearchBuff() const
{
    return Refs::researchMultiplier;
}

void EntropyNexus::SetResearchBuff(double value)
{
    Refs::researchMultiplier = value;
}

int EntropyNexus::CurrentTierIndex() const
{
    // With 5 rows a stored 9 reads as 4 and a stored -1 as 0. The max keeps the upper bound from
    // dropping to -1 on an empty table, which std::clamp does not allow.
    const int last = static_cast<int>(entropyTiers.size()) - 1;
    return std::clamp(Refs::EntropyTierSaveData(), 0, std::max(last, 0));
}

const EntropyTier& EntropyNexus::GetCurrentTier() const
{
    // The clamped index of an empty table is 0, which names no row, so that case throws; Produce
    // and SetTexts return before reaching it.
    if (entropyTiers.empty())
        throw std::logic_error("the Entropy Nexus has no tiers");
    return entropyTiers[static_cast<std::size_t>(CurrentTierIndex())];
}

double EntropyNexus::Roll()
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(random);
}

void EntropyNexus::Produce(float time)
{
    if (entropyTiers.empty())
        return;
    // Progress counts time weighted by the buff: 10 seconds at an entropyBuff of 0.5 add 5.
    Refs::SetCurrentEntropyProgress(Refs::CurrentEntropyProgress() + entropyBuff * static_cast<double>(time));
    const double fillTime = GetCurrentTier().FillTime;
    if (Refs::CurrentEntropyProgress() < fillTime)
        return;

    // The count is fixed before the first pass: passes after a climb take the new tier's fill time and chance.
    double fills = std::floor(Refs::CurrentEntropyProgress() / fillTime);
    // A fill time of 0 divides to infinity or NaN, which has no int value; such a frame makes no
    // pass.
    if (!std::isfinite(fills))
        fills = 0.0;
    // Progress 25 with a fill time of 10 makes 2 passes and, without a climb, keeps 5. Fills above
    // the cap are not lost: their progress stays for later frames.
    const int passes = static_cast<int>(std::min(fills, static_cast<double>(MaxFillsPerFrame)));
    const int lastTier = static_cast<int>(entropyTiers.size()) - 1;
    for (int pass = 0; pass < passes; ++pass)
    {
        const int index = CurrentTierIndex();
        const EntropyTier& tier = entropyTiers[static_cast<std::size_t>(index)];
        Refs::SetCurrentEntropyProgress(Refs::CurrentEntropyProgress() - tier.FillTime);
        if (Refs::UpgradeVsGrow())
        {
            // The sum starts from the corrected stock, so a stored 0 plus 3 becomes 4.
            Refs::SetTemporalWorkers(Refs::TemporalWorkers() + tier.WorkersToProduce);
        }
        // The last row never climbs, whatever its chance says: there is no row above it.
        else if (tier.UpgradeChance >= 0.0 && index < lastTier)
        {
            // A tier chance of 0.02 at an entropyBuff of 0.5 rolls against 0.01. The buff is the
            // same for all passes, since it is rebuilt only after the loop.
            const double chance = std::clamp(tier.UpgradeChance * entropyBuff, 0.0, 1.0);
            if (Roll() < chance)
            {
                Refs::SetEntropyTierSaveData(index + 1);
                std::cout << "Upgrade Successful! Now at Tier " << (index + 1) << std::endl;
            }
        }
    }
    UpdateDistribution();
}

void EntropyNexus::UpdateDistribution()
{
    const double buff = TotalBuff();
    const float share = Refs::WorkerDistribution();
    // With 99 workers and a share of 0.25 the buff of 2 splits into 1.5 for research and 0.5 for
    // the Nexus, shown as 150% and 50%.
    Refs::researchMultiplier = buff * static_cast<double>(1.0f - share);
    entropyBuff = buff * static_cast<double>(share);
    if (Engine::Text* text = researchDistributionText.Get())
        text->SetText(Format::Composite("<b>Research</b> | {0}{1:P0}", TextColourStrings::ColourHighlight,
                                        Refs::researchMultiplier));
    if (Engine::Text* text = entropyDistributionText.Get())
        text->SetText(
            Format::Composite("<b>Entropy Nexus</b> | {0}{1:P0}", TextColourStrings::ColourHighlight, entropyBuff));
}

void EntropyNexus::SetTexts()
{
    if (entropyTiers.empty())
        return;
    const EntropyTier& tier = GetCurrentTier();
    if (Engine::Text* text = nameText.Get())
        text->SetText(tier.Name);
    // The number shown is the row's, so a stored index outside the table never shows a tier that does not exist.
    if (Engine::Text* text = tierText.Get())
    {
        TextPieces::Assign(_text, "Tier ", TextColourStrings::ColourGreen);
        Format::AppendInteger(_text, CurrentTierIndex() + 1);
        text->SetText(TextPieces::Append(_text, TextColourStrings::EndColour));
    }
    if (Engine::Text* text = fillbarText.Get())
        text->SetText(AppendFillBarText(TextPieces::Cleared(_text)));
    if (Engine::Text* text = temporalWorkerText.Get())
    {
        const double buff = TotalBuff();
        TextPieces::Assign(_text, "<b>Temporal Workers</b> | ");
        CalcUtils::AppendNumber(_text, Refs::TemporalWorkers());
        TextPieces::Append(_text, "\n<b>Buff</b> | ", TextColourStrings::ColourGrey, "Log10(",
                           TextColourStrings::EndColour, "Temporal Workers", TextColourStrings::ColourGrey,
                           ") = ", TextColourStrings::ColourGreen);
        CalcUtils::AppendNumber(_text, buff);
        TextPieces::Append(_text, TextColourStrings::EndColour, " | ", TextColourStrings::ColourGreenAlt);
        Format::AppendPercent(_text, buff, 0);
        text->SetText(TextPieces::Append(_text, TextColourStrings::EndColour));
    }
    if (Engine::Image* bar = fillbar.Get())
    {
        const double scale = std::abs(static_cast<double>(StaticReferences::TimeScale()));
        // A fill time of 10 at an entropyBuff of 0.5 and a time scale of 2 takes 10 real seconds.
        // Fills shorter than FullBarSeconds show a steady full bar; at time scale 0 the quotient
        // is infinite, so the bar shows the stored progress.
        const double realSecondsPerFill = tier.FillTime / entropyBuff / scale;
        bar->SetFillAmount(realSecondsPerFill < FullBarSeconds
                               ? 1.0f
                               : static_cast<float>(Refs::CurrentEntropyProgress() / tier.FillTime));
    }
}

std::string EntropyNexus::GetFillBarString() const
{
    std::string text;
    return AppendFillBarText(text);
}

// Appends to the caller's string and returns it, so SetTexts can reuse its buffer while
// GetFillBarString starts from an empty one.
std::string& EntropyNexus::AppendFillBarText(std::string& text) const
{
    const EntropyTier& tier = GetCurrentTier();
    if (Refs::UpgradeVsGrow())
    {
        TextPieces::Append(text, "<b>Forming ", TextColourStrings::ColourGreen);
        CalcUtils::AppendNumber(text, tier.WorkersToProduce);
        TextPieces::Append(text, TextColourStrings::EndColour, " Temporal Workers", TextColourStrings::EndColour,
                           "</b> | ");
    }
    else if (tier.UpgradeChance < 0.0)
        TextPieces::Append(text, "<b>Maxed</b> ");
    else
    {
        TextPieces::Append(text, "<b>Upgrade Chance ");
        Format::AppendPercent(text, tier.UpgradeChance * entropyBuff, 7);
        TextPieces::Append(text, " | ");
    }
    TextPieces::Append(text, TextColourStrings::ColourGreen);
    // Remaining progress is turned back into time: a fill time of 60 less 20 done, at an
    // entropyBuff of 0.5, leaves 80 seconds at time scale 1.
    CalcUtils::AppendTimeRemaining(text, (tier.FillTime - Refs::CurrentEntropyProgress()) / entropyBuff, true, true,
                                   false);
    return TextPieces::Append(text, TextColourStrings::EndColour);
}

void EntropyNexus::Toggle()
{
    Refs::SetUpgradeVsGrow(!Refs::UpgradeVsGrow());
    SetButtonText();
}

void EntropyNexus::SetButtonText()
{
    if (Engine::Text* text = buttonText.Get())
        text->SetText(Refs::UpgradeVsGrow() ? "Grow" : "Upgrade");
}

void EntropyNexus::UpdateDistributionSlider(float value)
{
    Refs::SetWorkerDistribution(value);
    UpdateDistribution();
}

void EntropyNexus::SetSliderDistribution()
{
    if (Engine::Slider* slider = distributionSlider.Get())
        slider->SetValue(Refs::WorkerDistribution());
}

void EntropyNexus::TakeStateFromTree()
{
    // A load before Start needs no refresh here, because Start reads the live tree itself.
    if (!started)
        return;
    SetButtonText();
    UpdateDistribution();
    SetSliderDistribution();
    // Comes after UpdateDistribution, as the texts and the bar use the entropyBuff it has just
    // rebuilt.
    SetTexts();
}

void EntropyNexus::OnEnable()
{
    EventHandler::OnLoadData.Subscribe(this, &EntropyNexus::TakeStateFromTree);
}

void EntropyNexus::OnDisable()
{
    EventHandler::OnLoadData.Unsubscribe(this, &EntropyNexus::TakeStateFromTree);
}

void EntropyNexus::Start()
{
    if (Engine::Button* button = toggleButton.Get())
        button->onClick.AddListener(this, &EntropyNexus::Toggle);
    SetButtonText();
    if (Engine::Slider* slider = distributionSlider.Get())
        slider->onValueChanged.AddListener(this, &EntropyNexus::UpdateDistributionSlider);
    UpdateDistribution();
    SetSliderDistribution();
    started = true;
}

} // namespace CollapseOfTimeNamespace
