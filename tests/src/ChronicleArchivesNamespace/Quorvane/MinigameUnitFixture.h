#pragma once

#include <array>
#include <memory>
#include <string>

#include "MinigameFixture.h"
#include "engine/core/Application.h"
#include "src/UpgradeSystem/QvrUpgradeSO.h"

namespace MinigameTests
{

// The minigame on a small authored set of its own: five buildings at the default price curve, each but the first
// producing the one below it, the bot manager's stats at 10, 1, 1 and 1, the driver's at 0, three reveal lines and
// one research upgrade (Science for panel lifetime).
class MinigameTest : public RealmTests::RealmTest
{
protected:
    void SetUp() override
    {
        RealmTest::SetUp();
        Engine::DataAssets::Clear();
        static constexpr const char* Roles[] = {"AssemblyLine", "AiManager", "Server", "DataCenter", "Planet"};
        for (std::size_t i = 0; i < data.size(); ++i)
        {
            auto asset = std::make_unique<QvrBuildingData>();
            asset->SetName(Roles[i]);
            asset->BuildingName = std::string("Building ") + Roles[i];
            asset->producesBots = i == 0;
            asset->ProducedBuilding = i == 0 ? nullptr : data[i - 1];
            data[i] = &Engine::DataAssets::Add(std::move(asset));
        }
        auto upgrade = std::make_unique<UpgradeSystem::QvrUpgradeSO>();
        upgrade->SetName("Lifetime");
        upgrade->guid = "00000000-0000-4000-8000-000000000021";
        upgrade->upgradeName = "Lifetime";
        upgrade->costCurrencyType = UpgradeSystem::CurrencyType::QvrResearch;
        upgrade->baseCost = 5;
        upgrade->costMultiplier = 2;
        upgrade->effectGroups.push_back(
            {{"QvrBM"}, {{StatType::QvrPanelLifetime, UpgradeSystem::ModifierType::Additive, 5}}});
        research = &Engine::DataAssets::Add(std::move(upgrade));

        values.botManagerStats = {{StatType::QvrPanelLifetime, UpgradableStat(10)},
                                  {StatType::QvrResearchPerBot, UpgradableStat(1)},
                                  {StatType::QvrCashMultiplier, UpgradableStat(1)},
                                  {StatType::QvrScienceMultiplier, UpgradableStat(1)}};
        for (StatType type :
             {StatType::QvrAutoResearch, StatType::StartingQvrAssemblyLines, StatType::StartingQvrAiManagers,
              StatType::StartingQvrServers, StatType::StartingQvrDataCenters, StatType::StartingQvrPlanets})
            values.productionManagerStats[type] = UpgradableStat(0);
        values.secretReveals = {"line 0", "line 1", "line 2"};
        values.QvrUpgrades = {research->guid};
    }
    void TearDown() override
    {
        RealmTest::TearDown();
        Engine::DataAssets::Clear();
    }

    // Builds the scene, runs its first frame with the panel closed, then opens the minigame at `scale`.
    void Start(float scale = 1.0f)
    {
        Load([this](Engine::Scene& scene) { game.Build(scene, Logic(scene), values, data); });
        Engine::Application::Step(Step60);
        game.Open(scale);
    }

    // One frame of `seconds`.
    static void Frame(double seconds) { Engine::Application::Step(seconds); }

    QvrBuildingController& Building(std::size_t index) { return *game.buildings[index]; }
    static double Purchased(const QvrBuildingData& asset) { return asset.BuildingSaveData().PurchaseData.Purchased; }
    static double Created(const QvrBuildingData& asset) { return asset.BuildingSaveData().PurchaseData.Created; }

    std::array<QvrBuildingData*, 5> data{};
    UpgradeSystem::UpgradeSo* research = nullptr;
    QvrMinigameData values;
    Minigame game;
};

} // namespace MinigameTests
