/*
 * Steps a production manager through whole frames over eight linked tiers and checks what reaches
 * the static save data and how often the redraw event fires. LoadRealm builds the scene and
 * subscribes a counter; a test then picks the layer tab and time scale, seeds building counts and
 * runs frames. The tab decides whether a frame does anything at all, while the time scale only
 * decides how much is produced. The last two tests build no scene and call the events and save
 * accessors directly. Events and save data are static, so the subscription has to be removed again
 * in TearDown.
 */
#include "FoundationFixture.h"
#include "src/FoundationOfProgressNameSpace/CelestialFoundry.h"
#include "src/FoundationOfProgressNameSpace/EternityBeacon.h"
#include "src/FoundationOfProgressNameSpace/FoundationOfProductionEvents.h"
#include "src/FoundationOfProgressNameSpace/FoundationOfProgressProductionManager.h"
#include "src/FoundationOfProgressNameSpace/GalacticNexus.h"
#include "src/FoundationOfProgressNameSpace/InfinityCrucible.h"
#include "src/FoundationOfProgressNameSpace/NebulaGenerator.h"
#include "src/FoundationOfProgressNameSpace/NovaSpire.h"
#include "src/FoundationOfProgressNameSpace/SingularityLoom.h"
#include "src/FoundationOfProgressNameSpace/StarCradle.h"
#include "src/SaveData/ResurgenceResets.h"

namespace FoundationTests
{

using namespace FoundationOfProgressNameSpace;

class ProductionManagerTests : public FoundationTest
{
protected:
    // All eight tiers, each producing 1 and creating 1 per second per building, with the manager wired to them.
    void LoadRealm()
    {
        // The scene is built inside the callback, so the manager has its eight tier pointers set
        // before the first call to Steps.
        Load(
            [&](Engine::Scene& scene)
            {
                auto& manager = scene.CreateObject("Production").AddComponent<FoundationOfProgressProductionManager>();
                manager.StarCradle = &AddTier<FoundationOfProgressNameSpace::StarCradle>(
                    scene, Data("Star Cradle", 1, 1.1, 1, 0, false));
                manager.NebulaGenerator = &AddTier<FoundationOfProgressNameSpace::NebulaGenerator>(
                    scene, Data("Nebula Generator", 1, 1.1, 1, 1));
                manager.CelestialFoundry = &AddTier<FoundationOfProgressNameSpace::CelestialFoundry>(
                    scene, Data("Celestial Foundry", 1, 1.1, 1, 1));
                manager.NovaSpire =
                    &AddTier<FoundationOfProgressNameSpace::NovaSpire>(scene, Data("Nova Spire", 1, 1.1, 1, 1));
                manager.GalacticNexus =
                    &AddTier<FoundationOfProgressNameSpace::GalacticNexus>(scene, Data("Galactic Nexus", 1, 1.1, 1, 1));
                manager.SingularityLoom = &AddTier<FoundationOfProgressNameSpace::SingularityLoom>(
                    scene, Data("Singularity Loom", 1, 1.1, 1, 1));
                manager.EternityBeacon = &AddTier<FoundationOfProgressNameSpace::EternityBeacon>(
                    scene, Data("Eternity Beacon", 1, 1.1, 1, 1));
                manager.InfinityCrucible = &AddTier<FoundationOfProgressNameSpace::InfinityCrucible>(
                    scene, Data("Infinity Crucible", 1, 1.1, 1, 1));
            });
        // Subscribed after Load, so redraws raised while the scene loads are not counted. The key
        // is this, which TearDown uses to remove the handler.
        FoundationOfProductionEvents::UpdateUI.Subscribe(this, [this] { ++redraws; });
        // A fresh save holds 0 here, as the last test shows. With 1.0 the expected amounts can be
        // read straight from the tier data.
        Refs::SetResurgenceProductionMultiplier(1.0);
    }
    // The handler captures this fixture while the event is static and outlives it, so it must go
    // before the fixture is destroyed. This also runs for tests that never subscribed.
    void TearDown() override
    {
        FoundationOfProductionEvents::UpdateUI.Unsubscribe(this);
        FoundationTest::TearDown();
    }

    // Raises of UpdateUI seen by this test, whether subscribed in LoadRealm or in the test body.
    int redraws = 0;
};

TEST_F(ProductionManagerTests, NothingAdvancesOrRedrawsOnAnotherTab)
{
    LoadRealm();
    StaticReferences::SetLayerTab(SaveData::Tab::RealmOfResearch);
    StaticReferences::SetTimeScale(-1.0f);
    // Gives the top tier a building, so a manager that did run on this tab would have work at both
    // ends of the chain.
    Refs::FopBuildings().InfinityCrucible.NumberPurchased = 1.0;

    // Two seconds of frames at 60 per second. With a scale of size 1 that is ample for a stray
    // advance to show as a nonzero currency.
    Steps(120);

    EXPECT_EQ(Refs::FopCurrencies().StellarParticles, 0.0);
    EXPECT_EQ(Refs::FopCurrencies().TemporalShards, 0.0);
    EXPECT_EQ(redraws, 0);
}

TEST_F(ProductionManagerTests, TheVoidLullStopsProductionButNotTheRedraw)
{
    LoadRealm();
    StaticReferences::SetLayerTab(SaveData::Tab::FoundationOfProduction);
    StaticReferences::SetTimeScale(0.0f);

    Steps(10);

    EXPECT_EQ(Refs::FopCurrencies().StellarParticles, 0.0);
    // One redraw per frame even though nothing was produced: the redraw depends on the tab, not on
    // the scale.
    EXPECT_EQ(redraws, 10);
}

TEST_F(ProductionManagerTests, ANegativeScaleStillAdvancesForwardByItsSize)
{
    LoadRealm();
    StaticReferences::SetLayerTab(SaveData::Tab::FoundationOfProduction);
    StaticReferences::SetTimeScale(-2.0f);

    Steps(30); // half a second at twice the speed

    // 30 frames are 0.5 s, times 2 gives 1 scaled second. A fresh save starts with one Star Cradle
    // making 1 per second, hence 1 particle. The sign of the scale must not turn this into a loss.
    EXPECT_NEAR(Refs::FopCurrencies().StellarParticles, 1.0, 1e-5);
}

TEST_F(ProductionManagerTests, TiersRunTopFirstSoBuildingsCreatedInAFrameWorkInThatFrame)
{
    LoadRealm();
    StaticReferences::SetLayerTab(SaveData::Tab::FoundationOfProduction);
    StaticReferences::SetTimeScale(60.0f); // one scaled second per frame
    // Removes the Star Cradle a fresh save starts with, so any particle has to come from the chain
    // that begins at the crucible.
    Refs::FopBuildings().StarCradle.NumberCreated = 0.0;
    Refs::FopBuildings().InfinityCrucible.NumberPurchased = 1.0;

    Steps(1);

    // The crucible's new beacon creates a loom in the same frame, and so on down to one Star Cradle, which then
    // produces one Stellar Particle in the last step.
    EXPECT_NEAR(Refs::FopBuildings().EternityBeacon.NumberCreated, 1.0, 1e-5);
    // Running the tiers from the bottom up would leave the lower ones with no buildings yet in
    // this single frame, and these counts would stay at 0.
    EXPECT_NEAR(Refs::FopBuildings().NebulaGenerator.NumberCreated, 1.0, 1e-5);
    EXPECT_NEAR(Refs::FopBuildings().StarCradle.NumberCreated, 1.0, 1e-5);
    EXPECT_NEAR(Refs::FopCurrencies().StellarParticles, 1.0, 1e-5);
    EXPECT_NEAR(Refs::FopCurrencies().TemporalShards, 1.0, 1e-5);
    EXPECT_EQ(redraws, 1);
}

TEST_F(ProductionManagerTests, ResetRaisesRedrawEvenWithoutResetListeners)
{
    FoundationOfProductionEvents::UpdateUI.Subscribe(this, [this] { ++redraws; });
    // Guards the premise: with a reset listener attached, the calls below would no longer cover
    // the case of an event without subscribers.
    ASSERT_FALSE(FoundationOfProductionEvents::PrestigeOne.HasSubscribers());

    FoundationOfProductionEvents::OnPrestigeOne();
    FoundationOfProductionEvents::OnPrestigeTwo();
    FoundationOfProductionEvents::OnProduce(1.0f);

    // Each of the three calls raises the redraw exactly once, the two resets and the produce call
    // alike.
    EXPECT_EQ(redraws, 3);
}

TEST_F(ProductionManagerTests, AccessorsReachTheNewRunRightAfterAReset)
{
    Refs::FopBuildings().StarCradle.NumberPurchased = 50.0;
    Refs::FopCurrencies().NebulaDust = 9.0;
    Refs::Stats().StarCradleStats.TotalProduction = 70.0;
    // 50 purchased plus the one a fresh save starts with.
    EXPECT_EQ(Refs::StarCradles(), 51.0);

    // Replaces the whole reset block. Accessors have to look the block up on each call, since a
    // reference kept from before would still point at the old run.
    Refs::SetResurgenceResetData(::Corvanta::SaveData::ResurgenceResets{});

    EXPECT_EQ(Refs::StarCradles(), 1.0);
    EXPECT_EQ(Refs::FopCurrencies().NebulaDust, 0.0);
    // The statistics live outside the replaced block, so the total survives the reset.
    EXPECT_EQ(Refs::Stats().StarCradleStats.TotalProduction, 70.0);
    EXPECT_EQ(Refs::ResurgenceProductionMultiplier(), 0.0) << "a fresh save holds 0 until the first recomputation";
    EXPECT_EQ(Refs::ContinuumProductionBuff(), 0.0);
    EXPECT_EQ(Refs::ContinuumRealmOfResearchMultiplier(), 0.0);
}

} // namespace FoundationTests
