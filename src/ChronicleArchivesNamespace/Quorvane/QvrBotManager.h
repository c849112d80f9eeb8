#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/UpgradeSystem/IUpgradable.h"
#include "src/UpgradeSystem/UpgradableStat.h"

namespace Engine
{
class Image;
class Slider;
class Text;
} // namespace Engine

namespace ChronicleArchivesNamespace::Quorvane
{

// Splits the run's bots into workers, whose panels earn Cash while they last, and scientists, who make Science; and
// draws the bot texts, the distribution slider, the progress towards the next infinity and the reveal line.
class QvrBotManager : public Engine::Component, public UpgradeSystem::IUpgradable
{
public:
    Engine::Ref<Engine::Text> leftInfoString;
    Engine::Ref<Engine::Text> rightInfoString;
    Engine::Ref<Engine::Text> workerInfoString;
    Engine::Ref<Engine::Text> scienceInfoString;
    Engine::Ref<Engine::Slider> distributionSlider;
    Engine::Ref<Engine::Text> workerDistributionString;
    Engine::Ref<Engine::Text> scienceDistributionString;
    Engine::Ref<Engine::Text> meaningOfLifeText;
    Engine::Ref<Engine::Image> infinityProgressBar;
    Engine::Ref<Engine::Text> infinityProgressText;

    std::vector<std::string> tags{"QvrBM"};
    // QvrPanelLifetime, QvrResearchPerBot, QvrCashMultiplier and QvrScienceMultiplier, from content.
    std::map<UpgradeSystem::StatType, UpgradeSystem::UpgradableStat> UpgradableStats;
    // One line per infinity point reached, from content.
    std::vector<std::string> secretReveals;

    // With the workers and scientists of the last redraw.
    void ProduceCashAndScience(float timeScale);
    void SetUI();
    void UpdateDistribution();
    void SetStrings();
    void SetSliderDistribution();
    void UpdateDistributionSlider(float value);
    std::string DisplayInfinityText(int infinities) const;
    // The same appended to text, which is returned.
    std::string& AppendInfinityText(std::string& text, int infinities) const;

    float PanelLifetime();
    double ResearchPerBot();
    // log2(bots) / log2(bots an infinity needs): below one bot it is negative, at 0 bots minus infinity.
    double infinityProgress() const;
    double panelsPerSecond() const { return _workers / 100.0; }
    double activePanels() { return _workers / 100.0 * PanelLifetime(); }
    double Workers() const { return _workers; }
    double Scientists() const { return _scientists; }

    std::vector<std::string> GetTags() const override;
    UpgradeSystem::UpgradableStat* GetStat(UpgradeSystem::StatType statType) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    double StatValue(UpgradeSystem::StatType statType);

    double _workers = 0.0;
    double _scientists = 0.0;
    // Where the panel's texts are put together before each is handed to its widget.
    std::string _text;
};

} // namespace ChronicleArchivesNamespace::Quorvane
