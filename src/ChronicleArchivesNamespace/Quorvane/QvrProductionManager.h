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
class GameObject;
}

namespace Corvanta
{
class LayerSwitcher;
}

namespace UpgradeSystem
{
class UpgradeReferences;
class UpgradeSo;
} // namespace UpgradeSystem

namespace ChronicleArchivesNamespace::Quorvane
{

class QvrBotManager;
class QvrBuildingController;
class Tinker;

// The minigame's frame: while its panel is open on the Chronicle Archives and the clock moves, the bots earn Cash
// and Science, the tinker and the five buildings advance, and at enough bots the run reaches an infinity or, after
// the last infinity point, its completion.
class QvrProductionManager : public Engine::Component, public UpgradeSystem::IUpgradable
{
public:
    // Infinity points a run holds before the next threshold completes it.
    static constexpr int InfinitiesPerCompletion = 27;

    Engine::Ref<::Corvanta::LayerSwitcher> layerSwitcher;
    Engine::Ref<QvrBotManager> BotManager;
    Engine::Ref<::ChronicleArchivesNamespace::Quorvane::Tinker> Tinker;
    Engine::Ref<QvrBuildingController> AssemblyLine;
    Engine::Ref<QvrBuildingController> AiManager;
    Engine::Ref<QvrBuildingController> Server;
    Engine::Ref<QvrBuildingController> DataCenter;
    Engine::Ref<QvrBuildingController> Planet;
    // The minigame panel: the minigame runs only while its own flag is set.
    Engine::Ref<Engine::GameObject> QvrTab;
    // Owned by the asset registry.
    std::vector<UpgradeSystem::UpgradeSo*> QvrUpgrades;
    std::vector<Engine::Ref<UpgradeSystem::UpgradeReferences>> autoPurchasedUpgrades;
    std::vector<std::string> tags{"QvrPM"};
    // QvrAutoResearch and the five starting stats, from content.
    std::map<UpgradeSystem::StatType, UpgradeSystem::UpgradableStat> UpgradableStats;

    void ResetQvrUpgrades();
    void ApplyInfinityBuffs();

    std::vector<std::string> GetTags() const override;
    UpgradeSystem::UpgradableStat* GetStat(UpgradeSystem::StatType statType) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    double StatValue(UpgradeSystem::StatType statType);
    // The threshold reached: an infinity, or a completion after the last infinity point.
    void ReachInfinity();
};

} // namespace ChronicleArchivesNamespace::Quorvane
