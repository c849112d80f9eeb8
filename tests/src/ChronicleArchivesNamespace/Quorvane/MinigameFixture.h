/*
 * Assembles a playable minigame in a test scene from a set of values and five building assets.
 * Build creates the components, copies the settings onto them and links them to the driver; Open
 * then puts the game on its tab with time running. Build belongs inside the scene load callback,
 * after the assets and upgrades are registered, because upgrades are looked up by guid among the
 * loaded ones. The public pointers refer to objects the scene owns, so they last no longer than
 * the scene.
 */
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DataAssets.h"
#include "engine/core/ExecutionOrder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "src/ChronicleArchivesNamespace/Quorvane/QvrBotManager.h"
#include "src/ChronicleArchivesNamespace/Quorvane/QvrBuildingController.h"
#include "src/ChronicleArchivesNamespace/Quorvane/QvrEvents.h"
#include "src/ChronicleArchivesNamespace/Quorvane/QvrProductionManager.h"
#include "src/ChronicleArchivesNamespace/Quorvane/QvrScriptables/QvrBuildingData.h"
#include "src/ChronicleArchivesNamespace/Quorvane/QvrScriptables/QvrMinigameData.h"
#include "src/ChronicleArchivesNamespace/Quorvane/QvrStaticReferences.h"
#include "src/ChronicleArchivesNamespace/Quorvane/Tinker.h"
#include "src/LayerSwitcher.h"
#include "src/StaticReferences.h"
#include "src/UpgradeSystem/UpgradeManager.h"
#include "src/UpgradeSystem/UpgradeReferences.h"
#include "src/UpgradeSystem/UpgradeSo.h"
#include "tests/src/RealmFixture.h"

namespace MinigameTests
{

using namespace ChronicleArchivesNamespace::Quorvane;
using QvrScriptables::QvrBuildingData;
using QvrScriptables::QvrMinigameData;
using Refs = QvrStaticReferences;
using Tab = ::Corvanta::SaveData::SaveData::Tab;
using ::Corvanta::SaveData::StaticReferences;
using UpgradeSystem::StatType;
using UpgradeSystem::UpgradableStat;

// The minigame's logic on the logic object, around a panel object that stands for its tab: the driver, the bot
// manager, the tinker, the five building controllers, the tab switcher a completion calls, and a buy card for
// each research upgrade. Buildings and values come from the assets handed in (the real content or a test's own).
class Minigame
{
public:
    QvrProductionManager* driver = nullptr;
    QvrBotManager* bots = nullptr;
    ChronicleArchivesNamespace::Quorvane::Tinker* tinker = nullptr;
    std::array<QvrBuildingController*, 5> buildings{};
    Engine::GameObject* panel = nullptr;
    Engine::GameObject* archivePanel = nullptr;
    ::Corvanta::LayerSwitcher* switcher = nullptr;
    // One card for each entry of values.QvrUpgrades, in the same order. Build appends without
    // clearing, so use a new Minigame for each Build to keep the indexes in step.
    std::vector<UpgradeSystem::UpgradeReferences*> cards;

    void Build(Engine::Scene& scene, Engine::GameObject& logic, const QvrMinigameData& values,
               const std::array<QvrBuildingData*, 5>& data)
    {
        // Both orders are set before the components they concern are added to the scene.
        Engine::ExecutionOrder::Set<UpgradeSystem::UpgradeManager>(-900);
        Engine::ExecutionOrder::Set<::Corvanta::LayerSwitcher>(100);
        scene.CreateObject("UpgradeManager", &logic).AddComponent<UpgradeSystem::UpgradeManager>();
        switcher = &scene.CreateObject("LayerSwitcher", &logic).AddComponent<::Corvanta::LayerSwitcher>();
        // The two panels are created outside the logic object, so hiding one does not deactivate
        // the driver, the bot manager or the buildings.
        archivePanel = &scene.CreateObject("ArchivePanel");
        panel = &scene.CreateObject("QvrTab");
        switcher->twentyObjects.emplace_back(archivePanel);
        switcher->toDisable.emplace_back(archivePanel);
        switcher->toDisable.emplace_back(panel);

        bots = &scene.CreateObject("BotManager", &logic).AddComponent<QvrBotManager>();
        bots->UpgradableStats = values.botManagerStats;
        bots->tags = values.botManagerTags;
        bots->secretReveals = values.secretReveals;
        tinker = &scene.CreateObject("Tinker", &logic).AddComponent<ChronicleArchivesNamespace::Quorvane::Tinker>();
        tinker->_duration = values.tinkerDuration;
        driver = &scene.CreateObject("Driver", &logic).AddComponent<QvrProductionManager>();
        driver->UpgradableStats = values.productionManagerStats;
        driver->tags = values.productionManagerTags;
        driver->layerSwitcher = switcher;
        driver->BotManager = bots;
        driver->Tinker = tinker;
        driver->QvrTab = panel;
        // The driver's fields in the order the assets must come in: data[2], for example, ends up
        // in both driver->Server and buildings[2]. Reordering one list without the other would
        // wire buildings to the wrong role.
        Engine::Ref<QvrBuildingController>* fields[] = {&driver->AssemblyLine, &driver->AiManager, &driver->Server,
                                                        &driver->DataCenter, &driver->Planet};
        for (std::size_t i = 0; i < data.size(); ++i)
        {
            // The asset's name is read here, so no entry of data may be null.
            auto& building =
                scene.CreateObject("Building " + data[i]->Name(), &logic).AddComponent<QvrBuildingController>();
            building.buildingData = data[i];
            building.producesBots = data[i]->producesBots;
            buildings[i] = &building;
            *fields[i] = &building;
        }
        for (const std::string& guid : values.QvrUpgrades)
        {
            // Throws for an unknown guid, so a mistake in the values stops the build here instead
            // of leaving a card without an upgrade.
            UpgradeSystem::UpgradeSo* upgrade = Upgrade(guid);
            driver->QvrUpgrades.push_back(upgrade);
            auto& card = scene.CreateObject("Card " + upgrade->upgradeName, &logic)
                             .AddComponent<UpgradeSystem::UpgradeReferences>();
            card.upgrade = upgrade;
            card.continueInvoke = true;
            card.dontHideMaxed = true;
            cards.push_back(&card);
            // The driver's list follows the order of QvrUpgrades, not that of
            // autoPurchasedUpgrades: upgrades a, b, c with automatic c, a give a, c. A guid listed
            // only as automatic gets no card and is passed over.
            for (const std::string& automatic : values.autoPurchasedUpgrades)
                if (automatic == guid)
                    driver->autoPurchasedUpgrades.emplace_back(&card);
        }
    }

    // Searches the loaded upgrades one by one and returns the first match, never null. The asset
    // registry must be filled before this is called.
    static UpgradeSystem::UpgradeSo* Upgrade(const std::string& guid)
    {
        for (UpgradeSystem::UpgradeSo* upgrade : Engine::DataAssets::FindAll<UpgradeSystem::UpgradeSo>())
            if (upgrade->guid == guid)
                return upgrade;
        throw std::logic_error("no upgrade " + guid);
    }

    // The minigame open on its tab with the clock moving at `scale`.
    void Open(float scale)
    {
        // The tab and the time scale are set before the panel is activated, so anything that
        // reacts to the activation already sees both.
        StaticReferences::SetLayerTab(Tab::ChronicleArchives);
        StaticReferences::SetTimeScale(scale);
        panel->SetActive(true);
    }
};

} // namespace MinigameTests
