// Plays the Foundation alone on the real content with a simple strategy, and checks that the milestones come within
// bounds of play time: the content must stay fun to play.

#include <cstdio>
#include <functional>
#include <optional>

#include "FoundationFixture.h"
#include "engine/core/DataAssets.h"
#include "engine/core/Paths.h"
#include "src/EventHandler.h"
#include "src/FoundationOfProgressNameSpace/BuildingScriptables/BuildingRowData.h"
#include "src/FoundationOfProgressNameSpace/CelestialFoundry.h"
#include "src/FoundationOfProgressNameSpace/EternityBeacon.h"
#include "src/FoundationOfProgressNameSpace/FoundationContent.h"
#include "src/FoundationOfProgressNameSpace/FoundationOfProgressProductionManager.h"
#include "src/FoundationOfProgressNameSpace/GalacticNexus.h"
#include "src/FoundationOfProgressNameSpace/InfinityCrucible.h"
#include "src/FoundationOfProgressNameSpace/NebulaGenerator.h"
#include "src/FoundationOfProgressNameSpace/NovaSpire.h"
#include "src/FoundationOfProgressNameSpace/Prestige/PrestigeManager.h"
#include "src/FoundationOfProgressNameSpace/Prestige/ResurgenceUnlockData.h"
#include "src/FoundationOfProgressNameSpace/Prestige/ResurgenceUnlockReferences.h"
#include "src/FoundationOfProgressNameSpace/SingularityLoom.h"
#include "src/FoundationOfProgressNameSpace/StarCradle.h"

namespace FoundationTests
{

using namespace FoundationOfProgressNameSpace;
using BuildingScriptables::BuildingRowData;
using Prestige::PrestigeManager;
using Prestige::ResurgenceUnlockData;
using Prestige::ResurgenceUnlockReferences;
using UnlockNexus::UnlockKeys;

class FoundationPlayabilityTests : public FoundationTest
{
protected:
    void SetUp() override
    {
        FoundationTest::SetUp();
        Engine::DataAssets::Clear();
        ASSERT_TRUE(FoundationContent::Load(Engine::Paths::ContentDirectory()));
    }
    void TearDown() override
    {
        FoundationTest::TearDown();
        Engine::DataAssets::Clear();
    }

    template <class T> Building* Tier(Engine::Scene& scene, Engine::GameObject& logic, const char* asset)
    {
        T& tier = scene.CreateObject(asset, &logic).template AddComponent<T>();
        tier.buildingData = Engine::DataAssets::Find<BuildingData>(asset);
        tier.buildingUnlockKey = Engine::DataAssets::Find<BuildingRowData>(asset)->buildingUnlockKey;
        tiers.push_back(&tier);
        return &tier;
    }

    Engine::Ref<ResurgenceUnlockReferences> Entry(Engine::Scene& scene, const char* asset)
    {
        auto& entry = scene.CreateObject(asset).AddComponent<ResurgenceUnlockReferences>();
        entry.cost = Engine::DataAssets::Find<ResurgenceUnlockData>(asset)->cost;
        return &entry;
    }

    void BuildRealm(Engine::Scene& scene)
    {
        Engine::GameObject& logic = scene.CreateObject("Logic");
        auto& production =
            scene.CreateObject("Production", &logic).AddComponent<FoundationOfProgressProductionManager>();
        production.StarCradle = Tier<StarCradle>(scene, logic, "StarCradle");
        production.NebulaGenerator = Tier<NebulaGenerator>(scene, logic, "NebulaGenerator");
        production.CelestialFoundry = Tier<CelestialFoundry>(scene, logic, "CelestialFoundry");
        production.NovaSpire = Tier<NovaSpire>(scene, logic, "NovaSpire");
        production.GalacticNexus = Tier<GalacticNexus>(scene, logic, "GalacticNexus");
        production.SingularityLoom = Tier<SingularityLoom>(scene, logic, "SingularityLoom");
        production.EternityBeacon = Tier<EternityBeacon>(scene, logic, "EternityBeacon");
        production.InfinityCrucible = Tier<InfinityCrucible>(scene, logic, "InfinityCrucible");
        prestige = &scene.CreateObject("Prestige", &logic).AddComponent<PrestigeManager>();
        prestige->additionalBuildings = Entry(scene, "additionalBuildings");
        prestige->autoBuyNebulaGenerator = Entry(scene, "autoBuyNebulaGenerator");
        prestige->autoBuyCelestialFoundry = Entry(scene, "autoBuyCelestialFoundry");
        prestige->autoBuyNovaSpire = Entry(scene, "autoBuyNovaSpire");
        prestige->autoBuyGalacticNexus = Entry(scene, "autoBuyGalacticNexus");
        prestige->autoBuySingularityLoom = Entry(scene, "autoBuySingularityLoom");
        prestige->autoBuyEternityBeacon = Entry(scene, "autoBuyEternityBeacon");
        prestige->autoBuyInfinityCrucible = Entry(scene, "autoBuyInfinityCrucible");
    }

    // What the unlock tree opens for the rows: the first two from the start, each higher one at 100 bought below.
    void Unlocks()
    {
        auto& unlocks = StaticReferences::LiveTree().Unlocks;
        unlocks[UnlockKeys::Introduction] = true;
        const auto& b = Refs::FopBuildings();
        const std::pair<UnlockKeys, double> keys[] = {
            {UnlockKeys::CelestialFoundry, b.NebulaGenerator.NumberPurchased},
            {UnlockKeys::NovaSpire, b.CelestialFoundry.NumberPurchased},
            {UnlockKeys::GalacticNexus, b.NovaSpire.NumberPurchased},
            {UnlockKeys::SingularityLoom, b.GalacticNexus.NumberPurchased},
            {UnlockKeys::EternityBeacon, b.SingularityLoom.NumberPurchased},
            {UnlockKeys::InfinityCrucible, b.EternityBeacon.NumberPurchased},
        };
        for (const auto& [key, purchased] : keys)
            unlocks[key] = unlocks[key] || purchased >= 100.0;
    }

    bool RowShown(const Building& tier) const
    {
        const auto& unlocks = StaticReferences::LiveTree().Unlocks;
        const auto found = unlocks.find(tier.buildingUnlockKey);
        return found != unlocks.end() && found->second;
    }

    std::vector<Building*> tiers;
    PrestigeManager* prestige = nullptr;
};

// The player buys the most of every shown tier once a second, top tier first, buys each automation entry as soon as
// it is offered and affordable, performs the first Resurgence as soon as it gains anything and every later one once
// it at least doubles the energy held and the run is five minutes old, and ascends as soon as it can.
TEST_F(FoundationPlayabilityTests, FirstBuildingResurgenceAndAscendancyComeWithinBounds)
{
    Load([this](Engine::Scene& scene) { BuildRealm(scene); });
    StaticReferences::SetLayerTab(SaveData::Tab::FoundationOfProduction);
    StaticReferences::SetTimeScale(1.0f);
    StaticReferences::SetPurchaseMode(SaveData::BuyMode::BuyMax);

    constexpr double Step = 0.25;
    double now = 0.0, runStart = 0.0;
    std::optional<double> firstBuilding, firstResurgence, firstAscendancy;
    const double limit = 12.0 * 3600.0;
    const std::vector<Engine::Ref<ResurgenceUnlockReferences>*> entries = {
        &prestige->autoBuyNebulaGenerator, &prestige->autoBuyCelestialFoundry, &prestige->autoBuyNovaSpire,
        &prestige->autoBuyGalacticNexus,   &prestige->autoBuySingularityLoom,  &prestige->autoBuyEternityBeacon,
        &prestige->autoBuyInfinityCrucible};
    const std::vector<std::function<void()>> unlockers = {
        [this] { prestige->UnlockAutoBuyNebulaGenerator(); }, [this] { prestige->UnlockAutoBuyCelestialFoundry(); },
        [this] { prestige->UnlockAutoBuyNovaSpire(); },       [this] { prestige->UnlockAutoBuyGalacticNexus(); },
        [this] { prestige->UnlockAutoBuySingularityLoom(); }, [this] { prestige->UnlockAutoBuyEternityBeacon(); },
        [this] { prestige->UnlockAutoBuyInfinityCrucible(); }};
    std::vector<std::optional<double>> tierOpened(tiers.size());
    int frame = 0;
    while (now < limit && !firstAscendancy)
    {
        Engine::Application::Step(Step);
        now += Step;
        if (++frame % 4 != 0)
            continue;
        Unlocks();
        for (std::size_t t = 2; t < tiers.size(); ++t)
        {
            if (!tierOpened[t] && RowShown(*tiers[t]))
                tierOpened[t] = now;
        }
        for (auto it = tiers.rbegin(); it != tiers.rend(); ++it)
        {
            if ((*it)->Creates() && RowShown(**it))
                (*it)->PurchaseBuildings();
        }
        if (!firstBuilding && Refs::FopBuildings().NebulaGenerator.NumberPurchased > 0.0)
            firstBuilding = now;

        if (prestige->ContinuumShardsToGain() > 0.0)
        {
            prestige->Ascend();
            firstAscendancy = now;
            break;
        }
        const double gain = prestige->ResurgenceEnergyToGain();
        const double energy = Refs::ResurgenceEnergy();
        if (gain > 0.0 && (!firstResurgence || (gain >= energy && now - runStart >= 300.0)))
        {
            prestige->Prestige();
            runStart = now;
            if (!firstResurgence)
                firstResurgence = now;
        }
        for (std::size_t i = 0; i < entries.size(); ++i)
        {
            ResurgenceUnlockReferences* entry = entries[i]->Get();
            const bool offered = entry->GetGameObject().ActiveSelf();
            if (offered && Refs::ResurgenceEnergy() >= entry->cost)
                unlockers[i]();
        }
        ::Corvanta::EventHandler::UnlockNexusEvent();
    }

    std::printf("first building %.0f s, first Resurgence %.1f min, first Ascendancy %.2f h, %lld Resurgences\n",
                firstBuilding.value_or(-1), firstResurgence.value_or(-60) / 60.0,
                firstAscendancy.value_or(-3600) / 3600.0, static_cast<long long>(Refs::TimesPrestiged()));
    for (std::size_t t = 2; t < tiers.size(); ++t)
        std::printf("  %s opens at %.1f min\n", tiers[t]->buildingData->buildingName.c_str(),
                    tierOpened[t].value_or(-60) / 60.0);
    ASSERT_TRUE(firstBuilding.has_value());
    EXPECT_LE(*firstBuilding, 10.0);
    ASSERT_TRUE(firstResurgence.has_value());
    // Foundation time only: in play the Void Lull at the forward limit makes the player alternate with the Realm of
    // Research, so the first Resurgence comes later in play than here.
    EXPECT_GE(*firstResurgence, 8.0 * 60.0);
    EXPECT_LE(*firstResurgence, 25.0 * 60.0);
    ASSERT_TRUE(firstAscendancy.has_value()) << "no Ascendancy within " << limit / 3600.0 << " h";
    EXPECT_GE(*firstAscendancy, 2.0 * 3600.0);
    EXPECT_LE(*firstAscendancy, 6.0 * 3600.0);
}

} // namespace FoundationTests
