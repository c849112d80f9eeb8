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
#include "src/Utilities/WidgetText.h"

namespace ChronicleArchivesNamespace::Quorvane
{

using ::Corvanta::Utilities::WidgetText;

using ::Corvanta::SaveData::TextColourStrings;
using ::Corvanta::Utilities::CalcUtils;
using ::Corvanta::Utilities::Format;
using UpgradeSystem::StatType;
using UpgradeSystem::UpgradableStat;
using Refs = QvrStaticReferences;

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

double QvrBotManager::infinityProgress() const
{
    return std::log2(Refs::Bots()) / std::log2(Refs::RequiredBotsForInfinity());
}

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
    const double bots = std::floor(Refs::Bots());
    // The worker share is taken in float, as the stored distribution is.
    const float workerShare = 1.0f - distribution;
    _workers = std::floor(bots * workerShare);
    _scientists = std::ceil(bots * distribution);
    WidgetText::Set(workerDistributionString, Format::Composite("{0:P0}", workerShare));
    WidgetText::Set(scienceDistributionString, Format::Composite("{0:P0}", distribution));
}

void QvrBotManager::SetStrings()
{
    const std::string& highlight = TextColourStrings::ColourHighlight;
    const float lifetime = PanelLifetime();
    WidgetText::Set(leftInfoString, "<b>Panel Lifetime</b> | " + highlight +
                                        CalcUtils::FormatProduction(lifetime, true) + "</color> " +
                                        TextColourStrings::ColourGrey + "Seconds</color>\n<b>Bots</b> | " + highlight +
                                        CalcUtils::FormatNumber(Refs::Bots()));
    WidgetText::Set(rightInfoString, "<b>Active Panels</b> | " + highlight +
                                         CalcUtils::FormatNumber(_workers / 100.0 * lifetime) +
                                         "</color>\n<b>Total Panels Decayed</b> | " + highlight +
                                         CalcUtils::FormatNumber(Refs::PanelsDecayed()));
    WidgetText::Set(workerInfoString, "<b>Workers</b> | " + TextColourStrings::ColourGreen +
                                          CalcUtils::FormatNumber(_workers) + "</color> " +
                                          TextColourStrings::ColourGrey + "Producing " + highlight +
                                          CalcUtils::FormatProduction(_workers / 100.0) + "</color> Panels /s</color>");
    WidgetText::Set(
        scienceInfoString,
        "<b>Scientists</b> | " + TextColourStrings::ColourGreen + CalcUtils::FormatNumber(_scientists) + "</color> " +
            TextColourStrings::ColourGrey + "Producing " + highlight +
            CalcUtils::FormatProduction(_scientists * ResearchPerBot() * StatValue(StatType::QvrScienceMultiplier)) +
            "</color> Science /s</color>");
    // NOTE: below one bot the ratio is negative (minus infinity at 0 bots); the bar and its text show no progress.
    const double progress = Refs::Bots() < 1.0 ? 0.0 : std::clamp(infinityProgress(), 0.0, 1.0);
    WidgetText::Set(infinityProgressText, Format::Composite("<b>Progress</b> | {0}{1:P2}{2}",
                                                            TextColourStrings::ColourGreen, progress, "</color>"));
    WidgetText::Set(meaningOfLifeText, DisplayInfinityText(Refs::InfinityPoints()));
}

void QvrBotManager::SetUI()
{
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
    std::string text = "<b>Meaning of Life</b> | ";
    if (secretReveals.empty())
        return text;
    const int last = static_cast<int>(secretReveals.size()) - 1;
    text += secretReveals[static_cast<std::size_t>(std::clamp(infinities, 0, last))];
    return text;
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
    for (auto& [type, stat] : UpgradableStats)
        stat.CacheStat();
    if (Engine::Slider* slider = distributionSlider.Get())
        slider->onValueChanged.AddListener(this, &QvrBotManager::UpdateDistributionSlider);
    SetSliderDistribution();
    SetUI();
}

} // namespace ChronicleArchivesNamespace::Quorvane
