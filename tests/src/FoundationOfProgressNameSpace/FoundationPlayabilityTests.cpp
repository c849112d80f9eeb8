// Plays the Foundation alone on the real content with a simple strategy, and checks that the milestones come within
// bounds of play time: the content must stay fun to play.

#include <cstdio>
#include <optional>
#include <vector>

#include "FoundationFixture.h"
#include "FoundationOnContent.h"
#include "engine/core/DataAssets.h"
#include "engine/core/Paths.h"
#include "src/EventHandler.h"
#include "src/FoundationOfProgressNameSpace/FoundationContent.h"

namespace FoundationTests
{

using FoundationOfProgressNameSpace::FoundationContent;
using FoundationOfProgressNameSpace::Prestige::PrestigeManager;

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

    FoundationOnContent foundation;
};

// The player buys the most of every shown tier once a second, top tier first, buys each automation entry as soon as
// it is offered and affordable, performs the first Resurgence as soon as it gains anything and every later one once
// it at least doubles the energy held and the run is five minutes old, and ascends as soon as it can.
TEST_F(FoundationPlayabilityTests, FirstBuildingResurgenceAndAscendancyComeWithinBounds)
{
    Load([this](Engine::Scene& scene) { foundation.Build(scene, Logic(scene)); });
    const std::vector<Building*>& tiers = foundation.tiers;
    PrestigeManager& prestige = *foundation.prestige;
    StaticReferences::SetLayerTab(SaveData::Tab::FoundationOfProduction);
    StaticReferences::SetTimeScale(1.0f);
    StaticReferences::SetPurchaseMode(SaveData::BuyMode::BuyMax);

    constexpr double Step = 0.25;
    double now = 0.0, runStart = 0.0;
    std::optional<double> firstBuilding, firstResurgence, firstAscendancy;
    const double limit = 12.0 * 3600.0;
    std::vector<std::optional<double>> tierOpened(tiers.size());
    int frame = 0;
    while (now < limit && !firstAscendancy)
    {
        Engine::Application::Step(Step);
        now += Step;
        if (++frame % 4 != 0)
            continue;
        FoundationOnContent::OpenRows();
        for (std::size_t t = 2; t < tiers.size(); ++t)
        {
            if (!tierOpened[t] && FoundationOnContent::RowShown(*tiers[t]))
                tierOpened[t] = now;
        }
        foundation.BuyShownTiers();
        if (!firstBuilding && Refs::FopBuildings().NebulaGenerator.NumberPurchased > 0.0)
            firstBuilding = now;

        if (prestige.ContinuumShardsToGain() > 0.0)
        {
            prestige.Ascend();
            firstAscendancy = now;
            break;
        }
        const double gain = prestige.ResurgenceEnergyToGain();
        const double energy = Refs::ResurgenceEnergy();
        if (gain > 0.0 && (!firstResurgence || (gain >= energy && now - runStart >= 300.0)))
        {
            prestige.Prestige();
            runStart = now;
            if (!firstResurgence)
                firstResurgence = now;
        }
        foundation.BuyOfferedAutomation();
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
