/*
 * Steps a small scene holding the five research tiers and checks what a frame does to the shared
 * save data. On the research tab with a running clock, a frame drains 1 % per scaled second from
 * the Foundation stocks, lets the tiers produce from the top down with boosts read from what is
 * left, and raises one redraw. LoadRealm must run first, since it builds the tiers and zeroes the
 * redraw count; the tests then write stocks, tab and time scale straight into global state. Some
 * go through the production manager by stepping the engine, others call Drain directly to leave
 * the clock and tab out.
 */
#include <cmath>

#include "ResearchFixture.h"
#include "src/RealmOfResearchNamespace/CollapseEngine.h"
#include "src/RealmOfResearchNamespace/DarkArchitect.h"
#include "src/RealmOfResearchNamespace/FractureLoom.h"
#include "src/RealmOfResearchNamespace/RealmOfResearchEvents.h"
#include "src/RealmOfResearchNamespace/RealmOfResearchProductionManager.h"
#include "src/RealmOfResearchNamespace/SingularityVault.h"
#include "src/RealmOfResearchNamespace/VoidScribe.h"
#include "src/Utilities/CalcUtils.h"

namespace ResearchTests
{

using namespace RealmOfResearchNamespace;

class ResearchProductionTests : public ResearchTest
{
protected:
    // All five tiers, each producing or creating 1 per second per unit, with the driver wired to them.
    void LoadRealm()
    {
        Load(
            [&](Engine::Scene& scene)
            {
                // One consumption component serves the manager and all five tiers, so the stock
                // that is drained is the same one the boosts are read from.
                FopConsumptionManager& drain = Consumption(scene);
                consumption = &drain;
                auto& manager =
                    scene.CreateObject("Production", &Logic(scene)).AddComponent<RealmOfResearchProductionManager>();
                manager.FopConsumptionManager = &drain;
                // The last two numbers given to Data are the production and creation rates. Only
                // the scribe has a production rate; the tiers above it have a creation rate
                // instead.
                manager.VoidScribe = &AddTier<VoidScribe>(scene, Data("Void Scribe", 1, 1.1, 1, 0, false),
                                                          ResearcherType::VoidScribe, &drain);
                manager.FractureLoom = &AddTier<FractureLoom>(scene, Data("Fracture Loom", 1, 1.1, 0, 1),
                                                              ResearcherType::FractureLoom, &drain);
                manager.DarkArchitect = &AddTier<DarkArchitect>(scene, Data("Dark Architect", 1, 1.1, 0, 1),
                                                                ResearcherType::DarkArchitect, &drain);
                manager.CollapseEngine = &AddTier<CollapseEngine>(scene, Data("Collapse Engine", 1, 1.1, 0, 1),
                                                                  ResearcherType::CollapseEngine, &drain);
                manager.SingularityVault = &AddTier<SingularityVault>(scene, Data("Singularity Vault", 1, 1.1, 0, 1),
                                                                      ResearcherType::SungularityVault, &drain);
            });
        RealmOfResearchEvents::UpdateUI.Subscribe(this, [this] { ++redraws; });
        // The first frame lets the components start. Redraws raised while starting are then
        // discarded, so a test counts only those from its own frames.
        Steps(1);
        redraws = 0;
    }
    void TearDown() override
    {
        // The handler captures this fixture while the event is global, so it has to be removed
        // before the fixture is destroyed, or a later redraw would call into a dead object.
        RealmOfResearchEvents::UpdateUI.Unsubscribe(this);
        ResearchTest::TearDown();
    }

    int redraws = 0;
    // Owned by the scene, so it is null before LoadRealm and usable only while that scene is
    // loaded.
    FopConsumptionManager* consumption = nullptr;
};

TEST_F(ResearchProductionTests, OneScaledSecondDrainsOnePercentAndTheBoostReadsTheStockAfterIt)
{
    LoadRealm();
    StaticReferences::SetLayerTab(SaveData::Tab::RealmOfResearch);
    // A quarter of a real second at scale -4 is one scaled second, exactly.
    StaticReferences::SetTimeScale(-4.0f);
    FopRefs::FopCurrencies().StellarParticles = 1000.0;
    Steps(1, 0.25);

    EXPECT_DOUBLE_EQ(FopRefs::FopCurrencies().StellarParticles, 990.0);
    // The multiplier is log10(1 + consumption per second). The remaining 990 gives 9.9 per second
    // and so about 1.037; reading the stock before the drain would give log10(11), about 1.041,
    // which the tolerances reject.
    EXPECT_NEAR(consumption->VoidScribeMultiplier(), std::log10(9.9 + 1.0), 1e-12);
    EXPECT_NEAR(consumption->VoidScribeMultiplier(), 1.037, 5e-4);
    // The one created Void Scribe produced with the boost of the drained stock.
    EXPECT_DOUBLE_EQ(RorRefs::Currencies().EntropyFragments(), 1.0 + std::log10(10.9));
    // One frame raises one redraw, not one for each of the five tiers.
    EXPECT_EQ(redraws, 1);
}

TEST_F(ResearchProductionTests, EachTierDrainsItsOwnFoundationCurrencyAndNoOther)
{
    LoadRealm();
    auto& c = FopRefs::FopCurrencies();
    c.StellarParticles = c.NebulaDust = c.ForgeEssence = c.NovaCores = c.QuantumSeeds = 100.0;
    c.TranscendentFilaments = c.EterniumSparks = c.TemporalShards = 100.0;
    // The argument is in scaled seconds: 1 % of 100 for 10 seconds takes 10 and leaves 90.
    consumption->Drain(10.0f);
    for (double drained : {c.StellarParticles, c.NebulaDust, c.ForgeEssence, c.NovaCores, c.QuantumSeeds})
        EXPECT_DOUBLE_EQ(drained, 90.0);
    for (double kept : {c.TranscendentFilaments, c.EterniumSparks, c.TemporalShards})
        EXPECT_EQ(kept, 100.0);
    // 0.9 consumed per second each: log10(1.9).
    for (ResearcherType type : {ResearcherType::VoidScribe, ResearcherType::FractureLoom, ResearcherType::DarkArchitect,
                                ResearcherType::CollapseEngine, ResearcherType::SungularityVault})
        EXPECT_DOUBLE_EQ(consumption->GetResearcherMultiplier(type), std::log10(1.9));
    // A value outside the enum falls back to a neutral 1 and its plain text instead of throwing.
    // That differs from a real tier with an empty stock, whose multiplier is 0.
    EXPECT_EQ(consumption->GetResearcherMultiplier(static_cast<ResearcherType>(9)), 1.0);
    EXPECT_EQ(consumption->GetResearcherMultiplierString(static_cast<ResearcherType>(9), true), "1.00");
}

TEST_F(ResearchProductionTests, TheDrainStopsAtEmptyInALongStep)
{
    LoadRealm();
    auto& c = FopRefs::FopCurrencies();
    c.StellarParticles = 1000.0;
    c.QuantumSeeds = 5.0;
    // At 1 % per second, 250 scaled seconds in one step would take 2.5 times the stock.
    consumption->Drain(250.0f);
    // The comparison is exact because the stock is clamped: 1000 would otherwise end at -1500 and
    // 5 at -7.5. A negative stock would also feed a negative rate into the logarithm.
    EXPECT_EQ(c.StellarParticles, 0.0);
    EXPECT_EQ(c.QuantumSeeds, 0.0);
    // With nothing left to consume, log10(0 + 1) is 0.
    EXPECT_EQ(consumption->VoidScribeMultiplier(), 0.0);
    EXPECT_EQ(consumption->SungularityVaultMultiplier(), 0.0);
    // An empty stock stays empty and loses nothing.
    consumption->Drain(1.0f);
    EXPECT_EQ(c.StellarParticles, 0.0);
}

TEST_F(ResearchProductionTests, AnEmptyStockStaysEmptyAndItsTierStillProduces)
{
    LoadRealm();
    StaticReferences::SetLayerTab(SaveData::Tab::RealmOfResearch);
    StaticReferences::SetTimeScale(-4.0f);
    // No stock is set in this test, so the multiplier is 0. The tier's factor is 1 plus that
    // multiplier, which leaves the plain rate of 1 fragment for the one scaled second.
    Steps(1, 0.25);
    EXPECT_EQ(FopRefs::FopCurrencies().StellarParticles, 0.0);
    EXPECT_DOUBLE_EQ(RorRefs::Currencies().EntropyFragments(), 1.0);
}

TEST_F(ResearchProductionTests, OnAnotherTabOrInTheVoidLullAFrameChangesNothingAndRedrawsNothing)
{
    LoadRealm();
    FopRefs::FopCurrencies().StellarParticles = 1000.0;
    // A stock to drain, a vault that could create engines and the scribe that exists from the
    // start give each of the checks below something that would change if the frame did run.
    RorRefs::RorBuildings().SingularityVault.NumberPurchased = 1.0;
    struct Case
    {
        SaveData::Tab tab;
        float scale;
    };
    // The first three cases are on other tabs, two of them with a running clock; the last is on
    // the right tab but with the clock standing. State is not reset between cases, so a change in
    // one would also fail those after it.
    for (const Case& c : {Case{SaveData::Tab::FoundationOfProduction, 1.0f}, Case{SaveData::Tab::Zero, 0.0f},
                          Case{SaveData::Tab::CollapseOfTime, -1.0f}, Case{SaveData::Tab::RealmOfResearch, 0.0f}})
    {
        StaticReferences::SetLayerTab(c.tab);
        StaticReferences::SetTimeScale(c.scale);
        Steps(20);
        EXPECT_EQ(FopRefs::FopCurrencies().StellarParticles, 1000.0) << static_cast<int>(c.tab);
        EXPECT_EQ(RorRefs::Currencies().EntropyFragments(), 0.0) << static_cast<int>(c.tab);
        EXPECT_EQ(RorRefs::RorBuildings().CollapseEngine.NumberCreated, 0.0) << static_cast<int>(c.tab);
        EXPECT_EQ(redraws, 0) << static_cast<int>(c.tab);
    }
}

TEST_F(ResearchProductionTests, UnitsCreatedInAStepAlreadyCreateInThatStepTopTierFirst)
{
    LoadRealm();
    StaticReferences::SetLayerTab(SaveData::Tab::RealmOfResearch);
    StaticReferences::SetTimeScale(-4.0f);
    auto& b = RorRefs::RorBuildings();
    // The realm starts with one created scribe; removing it means the final fragment can only have
    // come down the chain from the vault.
    b.VoidScribe.NumberCreated = 0.0;
    b.SingularityVault.NumberPurchased = 1.0;
    Steps(1, 0.25);
    // dt = 1: the vault makes 1 engine, which makes 1 architect, and so on down to 1 fragment.
    EXPECT_DOUBLE_EQ(b.CollapseEngine.NumberCreated, 1.0);
    EXPECT_DOUBLE_EQ(b.DarkArchitect.NumberCreated, 1.0);
    EXPECT_DOUBLE_EQ(b.FractureLoom.NumberCreated, 1.0);
    EXPECT_DOUBLE_EQ(b.VoidScribe.NumberCreated, 1.0);
    EXPECT_DOUBLE_EQ(RorRefs::Currencies().EntropyFragments(), 1.0);
}

TEST_F(ResearchProductionTests, TheConsumptionTextNamesTheCurrencyAndTheKindOfRate)
{
    LoadRealm();
    // 1 % of 900 is 9 per second, and log10(9 + 1) is 1, shown as 100%.
    FopRefs::FopCurrencies().NebulaDust = 900.0;
    const std::string loom = consumption->GetResearcherMultiplierString(ResearcherType::FractureLoom, true);
    EXPECT_EQ(loom, "<color=#A5A5A5>Consumes <color=#C56260>" + ::Corvanta::Utilities::CalcUtils::FormatNumber(9) +
                        "</color> <color=#C69B60>Nebula Dust</color> /Second\n"
                        "Boosting Creation by <color=#98C560>100%</color>");
    // The flag picks the wording: true speaks of creation, false of production.
    const std::string scribe = consumption->GetResearcherMultiplierString(ResearcherType::VoidScribe, false);
    EXPECT_NE(scribe.find("Stellar Particles"), std::string::npos);
    EXPECT_NE(scribe.find("Boosting production by"), std::string::npos);
    // Per scaled second whatever the display preference, and with no leading "-".
    StaticReferences::SetTimeScale(-5.0f);
    StaticReferences::SetUseScaledTimeForValues(false);
    // At scale -5 a rate per real second would read 45 instead of 9, so equality with the earlier
    // text shows that neither the scale nor the preference is applied.
    EXPECT_EQ(consumption->GetResearcherMultiplierString(ResearcherType::FractureLoom, true), loom);
    EXPECT_EQ(loom.find("<color=#C56260>-"), std::string::npos);
}

} // namespace ResearchTests
