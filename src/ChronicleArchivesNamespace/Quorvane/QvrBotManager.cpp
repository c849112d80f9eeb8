/*
 * Turns the stored bot count and distribution into workers and scientists, earns Cash and Science
 * from them, and draws the results. UpdateDistribution derives the two counts and keeps them in
 * _workers and _scientists; SetStrings and ProduceCashAndScience read those fields, so a
 * production step uses the split of the last update. The slider writes only the stored
 * distribution, which reaches the counts when UpdateUI next triggers SetUI. Stats are read through
 * their cached values, which Start fills before its first draw.
 */
#include "src/ChronicleArchivesNamespace/Quorvane/QvrBotManager.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "src/ChronicleArchivesNamespace/Quorvane/QvrEvents.h"
#include "src/ChronicleArchivesNamespace/Quorvane/QvrStaticReferences.h"
#include "src/TextColourStrings.h"
#include "src/Utilities/CalcUtils.h"
#include "src/Utilities/Format.h"
#include "src/Utilities/TextPieces.h"
#include "src/Utilities/WidgetText.h"

namespace ChronicleArchivesNamespace::Quorvane
{

using ::Corvanta::Utilities::WidgetText;

using ::Corvanta::SaveData::TextColourStrings;
using ::Corvanta::Utilities::CalcUtils;
using ::Corvanta::Utilities::Format;
using ::Corvanta::Utilities::TextPieces;
using UpgradeSystem::StatType;
using UpgradeSystem::UpgradableStat;
using Refs = QvrStaticReferences;

// A stat absent from the map counts as 0, which zeroes a rate multiplied by it instead of stopping
// the frame.
double QvrBotManager::StatValue(StatType statType)
{
    UpgradableStat* stat = GetStat(statType);
    return stat ? stat->CachedValue() : 0.0;
}

float QvrBotManager::PanelLifetime()
{
    return static_cast<float>(StatValue(StatType::QvrPanelLifetime));
}

double QvrBotManager::ResearchPerBot()
{
    return StatValue(StatType::QvrResearchPerBot);
}

// The scale is logarithmic, so each doubling of the bots adds the same step: with 1,048,576 bots
// required, 1,024 bots give 10 / 20 = 0.5. The result is not clamped here; SetStrings and SetUI do
// that.
double QvrBotManager::infinityProgress() const
{
    return std::log2(Refs::Bots()) / std::log2(Refs::RequiredBotsForInfinity());
}

// A hundred workers make one panel per second, and the Cash is that rate times the panel's
// lifetime. With 200 workers, a lifetime of 10, a cash multiplier of 1 and a timeScale of 0.5,
// panels is 2, Cash grows by 10 and PanelsDecayed by 1.
void QvrBotManager::ProduceCashAndScience(float timeScale)
{
    const double panels = _workers / 100.0;
    Refs::SetCash(Refs::Cash() + panels * PanelLifetime() * StatValue(StatType::QvrCashMultiplier) * timeScale);
    Refs::SetScience(Refs::Science() +
                     _scientists * ResearchPerBot() * StatValue(StatType::QvrScienceMultiplier) * timeScale);
    Refs::SetPanelsDecayed(Refs::PanelsDecayed() + panels * timeScale);
}

void QvrBotManager::UpdateDistribution()
{
    const float distribution = Refs::BotDistribution();
    // Production adds fractions of a bot, and only whole bots are given work.
    const double bots = std::floor(Refs::Bots());
    // The worker share is taken in float, as the stored distribution is.
    const float workerShare = 1.0f - distribution;
    // Rounding workers down and scientists up hands the odd bot to science instead of losing it: 7
    // bots at a distribution of 0.5 give 3 workers and 4 scientists.
    _workers = std::floor(bots * workerShare);
    _scientists = std::ceil(bots * distribution);
    Format::AppendPercent(TextPieces::Cleared(_text), static_cast<double>(workerShare), 0);
    WidgetText::Set(workerDistributionString, _text);
    Format::AppendPercent(TextPieces::Cleared(_text), static_cast<double>(distribution), 0);
    WidgetText::Set(scienceDistributionString, _text);
}

// The texts share the _text buffer, so each must be handed to its widget before the next Assign or
// Cleared starts over. The rates shown leave out timeScale.
void QvrBotManager::SetStrings()
{
    const std::string& highlight = TextColourStrings::ColourHighlight;
    const float lifetime = PanelLifetime();
    TextPieces::Assign(_text, "<b>Panel Lifetime</b> | ", highlight);
    CalcUtils::AppendProduction(_text, lifetime, true);
    TextPieces::Append(_text, "</color> ", TextColourStrings::ColourGrey, "Seconds</color>\n<b>Bots</b> | ", highlight);
    CalcUtils::AppendNumber(_text, Refs::Bots());
    WidgetText::Set(leftInfoString, _text);
    TextPieces::Assign(_text, "<b>Active Panels</b> | ", highlight);
    CalcUtils::AppendNumber(_text, _workers / 100.0 * lifetime);
    TextPieces::Append(_text, "</color>\n<b>Total Panels Decayed</b> | ", highlight);
    CalcUtils::AppendNumber(_text, Refs::PanelsDecayed());
    WidgetText::Set(rightInfoString, _text);
    TextPieces::Assign(_text, "<b>Workers</b> | ", TextColourStrings::ColourGreen);
    CalcUtils::AppendNumber(_text, _workers);
    TextPieces::Append(_text, "</color> ", TextColourStrings::ColourGrey, "Producing ", highlight);
    CalcUtils::AppendProduction(_text, _workers / 100.0);
    WidgetText::Set(workerInfoString, TextPieces::Append(_text, "</color> Panels /s</color>"));
    TextPieces::Assign(_text, "<b>Scientists</b> | ", TextColourStrings::ColourGreen);
    CalcUtils::AppendNumber(_text, _scientists);
    TextPieces::Append(_text, "</color> ", TextColourStrings::ColourGrey, "Producing ", highlight);
    CalcUtils::AppendProduction(_text, _scientists * ResearchPerBot() * StatValue(StatType::QvrScienceMultiplier));
    WidgetText::Set(scienceInfoString, TextPieces::Append(_text, "</color> Science /s</color>"));
    // NOTE: below one bot the ratio is negative (minus infinity at 0 bots); the bar and its text show no progress.
    const double progress = Refs::Bots() < 1.0 ? 0.0 : std::clamp(infinityProgress(), 0.0, 1.0);
    TextPieces::Assign(_text, "<b>Progress</b> | ", TextColourStrings::ColourGreen);
    Format::AppendPercent(_text, progress, 2);
    WidgetText::Set(infinityProgressText, TextPieces::Append(_text, "</color>"));
    WidgetText::Set(meaningOfLifeText, AppendInfinityText(TextPieces::Cleared(_text), Refs::InfinityPoints()));
}

void QvrBotManager::SetUI()
{
    // The counts must be fresh before SetStrings prints them, or the texts would lag one redraw
    // behind the bots.
    UpdateDistribution();
    SetStrings();
    if (Engine::Image* bar = infinityProgressBar.Get())
        bar->SetFillAmount(Refs::Bots() < 1.0 ? 0.0f : static_cast<float>(std::clamp(infinityProgress(), 0.0, 1.0)));
}

void QvrBotManager::SetSliderDistribution()
{
    if (Engine::Slider* slider = distributionSlider.Get())
        slider->SetValue(Refs::BotDistribution());
}

void QvrBotManager::UpdateDistributionSlider(float value)
{
    Refs::SetBotDistribution(value);
}

std::string QvrBotManager::DisplayInfinityText(int infinities) const
{
    std::string text;
    return AppendInfinityText(text, infinities);
}

std::string& QvrBotManager::AppendInfinityText(std::string& text, int infinities) const
{
    TextPieces::Append(text, "<b>Meaning of Life</b> | ");
    // With no lines, last would be -1, leaving std::clamp with an upper bound below its lower one;
    // only the heading is appended then.
    if (secretReveals.empty())
        return text;
    const int last = static_cast<int>(secretReveals.size()) - 1;
    // Points beyond the list keep showing its last line: with 3 lines, 5 points pick index 2.
    return TextPieces::Append(text, secretReveals[static_cast<std::size_t>(std::clamp(infinities, 0, last))]);
}

std::vector<std::string> QvrBotManager::GetTags() const
{
    return tags;
}

UpgradableStat* QvrBotManager::GetStat(StatType statType)
{
    return UpgradeSystem::UpgradableStat::Find(UpgradableStats, statType);
}

void QvrBotManager::OnEnable()
{
    QvrEvents::UpdateUI.Subscribe(this, &QvrBotManager::SetUI);
    QvrEvents::Infinity.Subscribe(this, &QvrBotManager::SetSliderDistribution);
    Register();
}

void QvrBotManager::OnDisable()
{
    QvrEvents::UpdateUI.Unsubscribe(this, &QvrBotManager::SetUI);
    QvrEvents::Infinity.Unsubscribe(this, &QvrBotManager::SetSliderDistribution);
    Unregister();
}

void QvrBotManager::Start()
{
    // Caching comes first because SetUI below reads the cached values for its texts.
    for (auto& [type, stat] : UpgradableStats)
        stat.CacheStat();
    if (Engine::Slider* slider = distributionSlider.Get())
        slider->onValueChanged.AddListener(this, &QvrBotManager::UpdateDistributionSlider);
    SetSliderDistribution();
    SetUI();
}

} // namespace ChronicleArchivesNamespace::Quorvane
