#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/TemporalRiftNamespace/EssenceSaveData.h"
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

// One converter row of the rifts: the stock it spends, its saved state and its two upgradable stats,
// EssenceConverterDuration (seconds of scaled time) and EssenceConverterGainMultiplier. The synthesis binds its
// record to the saved tree's entry for its type and draws its row.
class EssenceConverter : public Engine::Component, public UpgradeSystem::IUpgradable
{
public:
    EssenceConverter();
    EssenceConverter(const EssenceConverter&) = delete;
    EssenceConverter& operator=(const EssenceConverter&) = delete;

    EssenceType essenceType = EssenceType::None;
    // Its state: a record of its own until the synthesis binds it to the saved tree's entry for its type.
    ::TemporalRiftNamespace::EssenceSaveData* EssenceSaveData = nullptr;

    Engine::Ref<Engine::Text> nameText;
    Engine::Ref<Engine::Text> conversionText;
    Engine::Ref<Engine::Text> gainText;
    Engine::Ref<Engine::Text> timerText;
    Engine::Ref<Engine::Button> convertButton;
    Engine::Ref<Engine::Text> convertButtonText;
    Engine::Ref<Engine::Image> conversionProgressBar;

    std::vector<std::string> tags;
    std::map<UpgradeSystem::StatType, UpgradeSystem::UpgradableStat> UpgradableStats;

    std::vector<std::string> GetTags() const override;
    UpgradeSystem::UpgradableStat* GetStat(UpgradeSystem::StatType statType) override;

    // The duration stat narrowed to float; 0 or below counts as 1 s.
    float Duration();
    // The gain multiplier stat (0 without the stat, which content refuses).
    double GainMultiplier();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ::TemporalRiftNamespace::EssenceSaveData ownRecord;
};

} // namespace TemporalRiftNamespace
