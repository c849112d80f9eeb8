#include <cmath>
#include <filesystem>
#include <optional>
#include <unistd.h>

#include "MinigameUnitFixture.h"
#include "engine/core/ExecutionOrder.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/platform/Base64.h"
#include "engine/platform/IClipboard.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/ChronicleArchivesNamespace/Quorvane/QvrFacilityReferences.h"
#include "src/Oracle.h"
#include "src/SaveData/SaveDataSerializer.h"
#include "src/Utilities/CalcUtils.h"
#include "tests/ScratchDirectory.h"

namespace MinigameTests
{

using BuyMode = ::Corvanta::SaveData::SaveData::BuyMode;
using ::Corvanta::Utilities::CalcUtils;

class QvrBuildingTests : public MinigameTest
{
};

// The price and the units of one purchase on the default curve (base 10, exponent 1.06) under each buy mode.
TEST_F(QvrBuildingTests, PurchaseAmountAndPriceFollowTheBuyMode)
{
    struct Case
    {
        BuyMode mode;
        bool rounded;
        double purchased;
        double cash;
        int amount;
        double cost;
    };
    // The exponent is stored as a float.
    const double e = 1.06f;
    const double tenFromZero = 10.0 * (std::pow(e, 10) - 1.0) / (e - 1.0);
    const Case cases[] = {
        {BuyMode::Buy1, false, 0, 0, 1, 10.0},
        {BuyMode::Buy10, false, 0, 0, 10, tenFromZero},
        {BuyMode::Buy10, true, 23, 0, 7, 10.0 * std::pow(e, 23) * (std::pow(e, 7) - 1.0) / (e - 1.0)},
        {BuyMode::Buy10, true, 20, 0, 10, 10.0 * std::pow(e, 20) * (std::pow(e, 10) - 1.0) / (e - 1.0)},
        {BuyMode::BuyMax, false, 0, 5, 1, 10.0},
        {BuyMode::BuyMax, false, 0, 131.9, 10, tenFromZero},
    };
    Start();
    QvrBuildingController& building = Building(0);
    for (const Case& c : cases)
    {
        StaticReferences::SetPurchaseMode(c.mode);
        StaticReferences::SetRoundedBulkBuy(c.rounded);
        building.SetPurchased(c.purchased);
        Refs::SetCash(c.cash);
        EXPECT_EQ(building.PurchaseAmount(), c.amount) << static_cast<int>(c.mode) << " at " << c.purchased;
        EXPECT_NEAR(building.Cost(), c.cost, 1e-9 * c.cost) << static_cast<int>(c.mode) << " at " << c.purchased;
    }
    EXPECT_NEAR(tenFromZero, 131.81, 0.01);
}

// A purchase spends the Cash and adds the units; one the Cash cannot pay for changes nothing, and its button is
// not interactable. Created units produce but never raise the price.
TEST_F(QvrBuildingTests, BuyingSpendsCashAndOnlyBoughtUnitsRaiseThePrice)
{
    Start();
    QvrBuildingController& building = Building(1);
    Engine::GameObject& row = game.panel->OwnerScene().CreateObject("Row", game.panel);
    auto& references = row.AddComponent<QvrFacilityReferences>();
    references.buyButton = &row.OwnerScene().CreateObject("Buy", &row).AddComponent<Engine::Button>();
    references.owned = &row.OwnerScene().CreateObject("Owned", &row).AddComponent<Engine::Text>();
    building.facilityReferences = &references;

    StaticReferences::SetPurchaseMode(BuyMode::BuyMax);
    Refs::SetCash(9.0);
    Frame(Step60);
    EXPECT_FALSE(references.buyButton->Interactable());
    building.Buy();
    EXPECT_EQ(Purchased(*data[1]), 0.0);
    EXPECT_EQ(Refs::Cash(), 9.0);

    Refs::SetCash(25.0);
    building.Buy();
    EXPECT_EQ(Purchased(*data[1]), 2.0);
    EXPECT_NEAR(Refs::Cash(), 25.0 - 10.0 - 10.0 * double(1.06f), 1e-9);
    const double price = building.Cost();
    data[1]->BuildingSaveData().PurchaseData.Created = 4.5;
    EXPECT_EQ(building.Cost(), price);
    EXPECT_EQ(building.Production(), 6.5);
    building.UpdateAmountText();
    // The whole count, then the bought units in parentheses.
    EXPECT_EQ(references.owned->GetText(), "<color=#98C560>" + CalcUtils::FormatNumber(6.5) +
                                               "</color>(+<color=#91CC95>" + CalcUtils::FormatNumber(2.0) +
                                               "</color>)");
}

// One production step: bots from the building that makes them, created units of the building below from the others.
TEST_F(QvrBuildingTests, ProductionRaisesBotsOrTheProducedBuildingsCreatedCount)
{
    Start();
    data[2]->Stat(StatType::QvrProduction)->baseValue = 2.0;
    data[2]->CacheStats();
    data[2]->BuildingSaveData().PurchaseData.Purchased = 3.0;
    Building(2).Produce(0.5f);
    EXPECT_EQ(Created(*data[1]), 3.0);
    EXPECT_EQ(Created(*data[2]), 0.0);

    data[0]->BuildingSaveData().PurchaseData.Purchased = 4.0;
    Building(0).Produce(0.25f);
    EXPECT_EQ(Refs::Bots(), 1.0);
}

// An infinity starts every building from a new record; the old run's records are gone with its run.
TEST_F(QvrBuildingTests, AnInfinityGivesEveryBuildingANewRecord)
{
    Start();
    for (QvrBuildingData* asset : data)
        asset->BuildingSaveData().PurchaseData = {7.0, 2.5};
    Refs::SetOnInfinityDataToReset({});
    QvrEvents::OnInfinity();
    for (QvrBuildingData* asset : data)
    {
        EXPECT_EQ(Purchased(*asset), 0.0) << asset->Name();
        EXPECT_EQ(Created(*asset), 0.0) << asset->Name();
        EXPECT_TRUE(Refs::AllBuildingsSaveData().contains(asset->BuildingName)) << asset->Name();
    }
}

// The game root around the minigame: exports and imports go through the clipboard as the player's do.
class QvrBuildingSaveTests : public MinigameTest
{
protected:
    void SetUp() override
    {
        MinigameTest::SetUp();
        dir = TestSupport::FreshDirectory("qvr", false);
        Engine::Paths::SetDataDirectory(dir);
        Engine::IClipboard::SetCurrent(nullptr);
        Engine::ExecutionOrder::Set<::Corvanta::Oracle>(-1000);
        log.emplace();
        Load(
            [this](Engine::Scene& scene)
            {
                scene.CreateObject("Oracle", &Logic(scene)).AddComponent<::Corvanta::Oracle>();
                game.Build(scene, Logic(scene), values, data);
            });
        Frame(Step60);
    }
    void TearDown() override
    {
        MinigameTest::TearDown();
        log.reset();
        Engine::Paths::Reset();
        std::filesystem::remove_all(dir);
    }
    static ::Corvanta::Oracle& Root() { return *::Corvanta::Oracle::oracle.Get(); }

    std::filesystem::path dir;
    std::optional<Engine::LogCapture> log;
};

// An export made right after a purchase, before any store, carries the units the Cash was spent on.
TEST_F(QvrBuildingSaveTests, AnExportRightAfterAPurchaseKeepsTheBoughtUnits)
{
    StaticReferences::SetPurchaseMode(BuyMode::Buy1);
    Refs::SetCash(100.0);
    Building(0).Buy();
    Building(3).Buy();
    Root().SaveToClipboard();
    Building(0).Buy();

    ASSERT_TRUE(Root().LoadFromClipboard());
    EXPECT_EQ(Purchased(*data[0]), 1.0);
    EXPECT_EQ(Purchased(*data[3]), 1.0);
    EXPECT_EQ(Refs::Cash(), 80.0);
    EXPECT_EQ(Building(0).Count(), 1.0);
}

// A tree without building entries starts each building from 0, with its entry made at once, never from the counts
// of the tree it replaced.
TEST_F(QvrBuildingSaveTests, AnImportWithoutBuildingEntriesStartsEveryBuildingAtZero)
{
    auto tree = std::make_unique<::Corvanta::SaveData::SaveData>();
    tree->ChronicleArchivesSaveDataData.Quorvane.QuorvaneData.Cash = 3.0;
    const std::string imported = ::Corvanta::SaveData::SaveDataSerializer::ToText(*tree);
    ASSERT_EQ(imported.find("Building "), std::string::npos);

    for (QvrBuildingData* asset : data)
        asset->BuildingSaveData().PurchaseData = {12.0, 4.0};
    Engine::IClipboard::Current().SetText(Engine::Base64::Encode(imported));
    ASSERT_TRUE(Root().LoadFromClipboard());
    const auto& buildings = StaticReferences::LiveTree().ChronicleArchivesSaveDataData.Quorvane.QuorvaneData.Buildings;
    for (QvrBuildingData* asset : data)
    {
        ASSERT_TRUE(buildings.contains(asset->BuildingName)) << asset->Name();
        EXPECT_EQ(buildings.at(asset->BuildingName).PurchaseData.Count(), 0.0) << asset->Name();
    }
    EXPECT_EQ(Building(4).Count(), 0.0);
    EXPECT_EQ(Refs::Cash(), 3.0);
}

} // namespace MinigameTests
