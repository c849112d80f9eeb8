#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/UpgradeSystem/IUpgradable.h"
#include "src/UpgradeSystem/UpgradableStat.h"

#include <map>
#include <string>
#include <vector>

namespace Engine
{
class Button;
class Slider;
class Text;
} // namespace Engine

namespace TimeManagement
{

// The one clock of the game. Each frame it works out the effective time scale of the open layer, stores it in the
// save tree (where every realm's production reads it) and moves the timeline position by it. Forward realms push
// the clock towards the forward limit, backward realms pull it towards the backward limit; within 0.1 s of the
// limit in the open realm's direction the clock stands (the Void Lull). The hub is paused.
class TimeManager : public Engine::Component, public UpgradeSystem::IUpgradable
{
public:
    static Engine::Ref<TimeManager> timeManager;

    // Must hold MaxTime, MaxForwardsTime, MaxBackwardsTime and TimeScale (authored in content/timeline.json).
    std::map<UpgradeSystem::StatType, UpgradeSystem::UpgradableStat> UpgradableStats;
    std::vector<std::string> tags{"Timeline"};

    Engine::Ref<Engine::Text> timeText;
    Engine::Ref<Engine::Text> timeScaleText;
    Engine::Ref<Engine::Text> maxForwardTimeText;
    Engine::Ref<Engine::Text> maxBackwardTimeText;
    Engine::Ref<Engine::Slider> timeLine;
    Engine::Ref<Engine::Text> offlineTimeText;
    Engine::Ref<Engine::Button> offlineActivateButton;
    Engine::Ref<Engine::Text> offlineActivateButtonText;
    Engine::Ref<Engine::Button> autoDisableOfflineTimeButton;
    Engine::Ref<Engine::Text> autoDisableOfflineTimeButtonText;

    // Takes the open tab's signed base scale; the stored scale follows at the next frame step.
    void SetTimeScale();

    // Each stat is converted to float before the two are added.
    float MaxForwardTime();
    float MaxBackwardTime();

    // Banks time spent away as offline time.
    void AwayFor(float seconds);

    std::vector<std::string> GetTags() const override;
    UpgradeSystem::UpgradableStat* GetStat(UpgradeSystem::StatType statType) override;

    // Presses of the two offline buttons.
    void UpdateActivateButton();
    void UpdateAutoDisableOfflineTimeButton();
    void UpdateActivateButtonText();
    void UpdateAutoDisableOfflineTimeButtonText();

    void SetTimeline();
    void SetTimelineRange();

    float TempTimeScale() const { return _tempTimeScale; }

    // The stats the clock cannot run without.
    static const std::vector<UpgradeSystem::StatType>& RequiredStats();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    float StatValue(UpgradeSystem::StatType statType);

    float _tempTimeScale = 0.0f;
    // Where the bar's texts are put together each frame before each is handed to its widget.
    std::string _text;
};

} // namespace TimeManagement
