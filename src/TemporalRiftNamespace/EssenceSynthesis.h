#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/TemporalRiftNamespace/EssenceType.h"
#include "src/UpgradeSystem/IUpgradable.h"
#include "src/UpgradeSystem/UpgradableStat.h"

namespace Engine
{
class Button;
class Image;
class Text;
} // namespace Engine

namespace TemporalRiftNamespace
{

class EssenceConverter;

// The rifts' state machine. A synthesis spends a share of one converter's stock and, once its duration has passed,
// pays Eternum Essence; it makes its own converter dearer (EssenceSynthesisCostIncrease) and every other one cheaper
// (EssenceSynthesisCostDecrease, never below 10 %). A recalibration turns all Eternum Essence into Stabilized Matrix
// Fragments after a wait and returns every converter to 10 %. At most one synthesis or one recalibration runs.
// Every state lives in the save tree; the component binds the converters to their saved records when it starts and
// again on every load signal, so an imported tree is followed at once.
class EssenceSynthesis : public Engine::Component, public UpgradeSystem::IUpgradable
{
public:
    std::vector<Engine::Ref<EssenceConverter>> essenceConverters;
    Engine::Ref<Engine::Text> stabilizedMatrixFragmentsText;
    Engine::Ref<Engine::Text> matrixFragmentsToGainText;
    Engine::Ref<Engine::Text> recalibrationTimerText;
    Engine::Ref<Engine::Image> recalibrationProgressBar;
    Engine::Ref<Engine::Button> recalibrationButton;
    Engine::Ref<Engine::Text> recalibrationButtonText;

    // Fragments = floor((essence / X) ^ Y × (peak strain / Z + 1)).
    double recalibrationX = 10000.0;
    double recalibrationY = 0.5;
    double recalibrationZ = 100.0;
    // Duration = base + per fragment × fragments, held between the shortest and the longest.
    float recalibrationBaseTime = 180.0f;
    float recalibrationTimePerFragment = 15.0f;
    float recalibrationMinTime = 180.0f;
    float recalibrationMaxTime = 600.0f;
    // The running recalibration's full duration, kept here too for the bar when the stored one is missing.
    float currentRecalibrationTimeTotal_Instance = 0.0f;

    std::vector<std::string> tags;
    std::map<UpgradeSystem::StatType, UpgradeSystem::UpgradableStat> UpgradableStats;

    void StartSynthesis(EssenceType essenceType);
    void StartRecalibration();
    // Seconds of scaled time for the running synthesis and recalibration.
    void UpdateTimers(float deltaTime);
    void UpdateAllVisuals();
    double CalculateSMFToGain();
    bool AnyRunningConverters() const;
    void ResetConvertersAndRecalibration();
    // The duration a recalibration paying these fragments takes.
    float RecalibrationDuration(double fragments) const;

    // The stock of each type through the rifts' accessors; None and unknown types read 0 and spend nothing.
    static double GetCurrentResourceAmount(EssenceType type);
    static void SubtractResource(EssenceType type, double amt);

    std::vector<std::string> GetTags() const override;
    UpgradeSystem::UpgradableStat* GetStat(UpgradeSystem::StatType statType) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void SetupSaveData();
    void SetupButtons();
    void SyncRecalibrationStateOnLoad();
    void TakeTreeAgain();
    void CompleteRecalibration();
    void UpdateSingleConverterVisuals(EssenceConverter& c, bool isRecalibrationGloballyActive,
                                      bool isAnySynthesisGloballyActive);
    void UpdateRecalibrationVisuals(bool isRecalibrationCurrentlyActive, bool isAnySynthesisCurrentlyActive);
    void UpdateRecalibrationTimerVisuals();
    void SetButtonsInteractable(bool isRecalibrating, bool isAnyConverterRunning);
    // Clears a converter's state on its own record and on the saved one for its type.
    template <class Change> void OnBothRecords(EssenceConverter& converter, Change change);
    float StatValue(UpgradeSystem::StatType statType);
    // Where the texts are put together before each is handed to its widget.
    std::string _text;
};

} // namespace TemporalRiftNamespace
