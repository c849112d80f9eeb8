/*
 * Plays the Foundation realm with simulated clicks and frames, then checks the stored values and
 * the objects on screen together. A test opens the unlock keys it needs with Unlocked, enters the
 * realm with OpenFoundation and lets time pass with UiTestPointer::Frame. Late stages of a run are
 * reached by writing amounts straight into the static references that the running game also uses,
 * after which a few frames let the game respond. Restart then shows which of those values come
 * back from the save.
 */
#include "scene/FoundationScreen.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "src/EventHandler.h"
#include "src/FoundationOfProgressNameSpace/BuildingReferences.h"
#include "src/FoundationOfProgressNameSpace/BuildingScriptables/BuildingData.h"
#include "src/FoundationOfProgressNameSpace/FoundationOfProductionStaticReferences.h"
#include "src/FoundationOfProgressNameSpace/Prestige/ResurgenceUnlockReferences.h"
#include "src/UpgradeSystem/UpgradeSo.h"
#include "tests/scene/GameSceneFixture.h"

namespace
{

using Corvanta::SaveData::StaticReferences;
using Corvanta::SceneTests::Tab;
using Engine::UiTestPointer;
using FoundationOfProgressNameSpace::BuildingReferences;
using FoundationOfProgressNameSpace::Prestige::ResurgenceUnlockReferences;
using Refs = FoundationOfProgressNameSpace::FoundationOfProductionStaticReferences;
using UnlockNexus::UnlockKeys;

// The player plays the Foundation through the pointer only.
class FoundationScreenTest : public Corvanta::SceneTests::GameSceneFixture
{
protected:
    // What the unlock tree holds once these keys have opened, announced as an unlock announces itself.
    static void Unlocked(std::initializer_list<UnlockKeys> keys)
    {
        for (UnlockKeys key : keys)
            StaticReferences::LiveTree().Unlocks[key] = true;
        // Sent once, after the whole set is open, so a listener that reads the tree never meets
        // only a part of the keys.
        Corvanta::EventHandler::UnlockNexusEvent();
    }

    // Object also finds hidden entries and throws for an unknown name, so a test can check that an
    // entry is hidden. The name must belong to an object that carries ResurgenceUnlockReferences,
    // because the component is dereferenced unchecked.
    static ResurgenceUnlockReferences& Entry(const std::string& name)
    {
        return *Object("Entry " + name).GetComponent<ResurgenceUnlockReferences>();
    }

    // The tests call this after Unlocked. A failing ASSERT_EQ leaves only this helper, and the
    // calling test carries on.
    static void OpenFoundation()
    {
        ClickTab(Tab::FoundationOfProduction);
        ASSERT_EQ(StaticReferences::LayerTab(), Tab::FoundationOfProduction);
    }
};

TEST_F(FoundationScreenTest, ANewGameShowsOneStarCradleAndTheFirstGenerator)
{
    Unlocked({UnlockKeys::Introduction});
    OpenFoundation();
    UiTestPointer::Frame(2);

    EXPECT_TRUE(Object("Row StarCradle").ActiveInHierarchy());
    EXPECT_TRUE(Object("Row NebulaGenerator").ActiveInHierarchy());
    EXPECT_FALSE(Object("Row CelestialFoundry").ActiveSelf()) << "its key is still locked";
    EXPECT_EQ(Refs::StarCradles(), 1.0);
    EXPECT_EQ(Refs::ResurgenceProductionMultiplier(), 1.0) << "stored by the reset manager's start";
    EXPECT_NE(Row("StarCradle").production->GetText().find("Stellar Particle /s"), std::string::npos)
        << Row("StarCradle").production->GetText();
    EXPECT_EQ(Row("StarCradle").buyButton.Get(), nullptr) << "the base tier is never bought";
    EXPECT_FALSE(Object("Resurgence").ActiveSelf()) << "shown by the unlock tree once Resurgence opens";
    EXPECT_FALSE(Object("Ascendancy").ActiveSelf());
    // The capture is set up before the scene starts, so errors logged while the scene is built
    // count here too.
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 0);
}

// The realm played end to end: the first purchases, time running, a Resurgence, an automation entry that buys, an
// Ascendancy, and a restart that keeps it all.
TEST_F(FoundationScreenTest, ThePlayerBuysResurgesAutomatesAndAscendsThroughThePointer)
{
    Unlocked({UnlockKeys::Introduction});
    OpenFoundation();
    // Six seconds at sixty frames a second, in which the single Star Cradle has to earn at least 5
    // Stellar Particles.
    UiTestPointer::Frame(6 * 60);
    EXPECT_GE(Refs::FopCurrencies().StellarParticles, 5.0);

    BuildingReferences& generators = Row("NebulaGenerator");
    UiTestPointer::Frame(1);
    ASSERT_TRUE(generators.buyButton->Interactable());
    ScrollAndClick(generators.buyButton->GetGameObject());
    // The purchase mode is left as a new game has it, so one press may buy several levels; the
    // check asks for at least one instead of exactly one.
    const double bought = Refs::FopBuildings().NebulaGenerator.NumberPurchased;
    EXPECT_GE(bought, 1.0);
    EXPECT_NE(generators.owned->GetText().find("(+"), std::string::npos);

    UiTestPointer::Frame(10 * 60);
    EXPECT_GT(Refs::StarCradles(), 1.0) << "the generators create Star Cradles";
    EXPECT_GT(Refs::FopCurrencies().NebulaDust, 0.0);

    // Much later in the run: seven million Star Cradles and as many Stellar Particles.
    Refs::FopBuildings().StarCradle.NumberCreated = 7000000.0;
    Refs::FopCurrencies().StellarParticles = 7000000.0;
    // The amounts were written without the interface knowing, so half a second of frames runs
    // before the button's state is read.
    UiTestPointer::Frame(30);
    Engine::GameObject& resurgence = Object("ResurgenceButton");
    ASSERT_TRUE(resurgence.ActiveInHierarchy());
    ASSERT_TRUE(resurgence.GetComponent<Engine::Button>()->Interactable());
    ScrollAndClick(resurgence);

    EXPECT_EQ(Refs::TimesPrestiged(), 1);
    EXPECT_GE(Refs::ResurgenceEnergy(), 1.0);
    // With the 7,000,000 created cradles gone, only the one that a run starts with is left, which
    // keeps the count under 2.
    EXPECT_LT(Refs::StarCradles(), 2.0) << "the run starts again from one Star Cradle";
    EXPECT_EQ(Refs::FopBuildings().NebulaGenerator.NumberPurchased, 0.0);

    UiTestPointer::Frame(12);
    ResurgenceUnlockReferences& automation = Entry("autoBuyNebulaGenerator");
    // Entry returns a hidden object as well, so finding it proves nothing; its activity has to be
    // checked separately.
    ASSERT_TRUE(automation.GetGameObject().ActiveInHierarchy()) << "the entries show after the first Resurgence";
    ASSERT_TRUE(automation.unlockButton->Interactable());
    ScrollAndClick(automation.unlockButton->GetGameObject());
    EXPECT_TRUE(Refs::Ascendancy().AutobuyNebulaGenerator);
    EXPECT_FALSE(automation.GetGameObject().ActiveSelf()) << "a bought entry is no longer offered";

    // The Resurgence set the purchases back to 0 and no buy button is pressed from here on, so a
    // count above 0 after these frames can only come from the automation entry.
    Refs::FopCurrencies().StellarParticles = 1000.0;
    UiTestPointer::Frame(12);
    EXPECT_GT(Refs::FopBuildings().NebulaGenerator.NumberPurchased, 0.0) << "bought without a click";

    // Hours later: the first hundred Temporal Shards, and an Ascendancy.
    EXPECT_FALSE(Object("ContinuumDetails").ActiveSelf());
    // Exactly the threshold: 100 Temporal Shards open the panel and pay 1 Continuum Shard, which
    // brings the production buff to 2.
    Refs::FopCurrencies().TemporalShards = 100.0;
    UiTestPointer::Frame(30);
    Engine::GameObject& ascend = Object("AscendancyButton");
    ASSERT_TRUE(ascend.ActiveInHierarchy()) << "the unlock tree opens the Ascendancy panel at 100 Temporal Shards";
    ASSERT_TRUE(ascend.GetComponent<Engine::Button>()->Interactable());
    ScrollAndClick(ascend);
    EXPECT_EQ(Refs::TimesAscended(), 1);
    EXPECT_EQ(Refs::ContinuumShards(), 1.0);
    EXPECT_EQ(Refs::ResurgenceEnergy(), 0.0);
    EXPECT_DOUBLE_EQ(Refs::ContinuumProductionBuff(), 2.0);
    UiTestPointer::Frame(12);
    EXPECT_TRUE(Object("ContinuumDetails").ActiveSelf()) << "the Continuum values show after the first Ascendancy";

    // Everything survives a restart.
    Refs::FopCurrencies().StellarParticles = 1000.0;
    UiTestPointer::Frame(12);
    // Read just before the restart. The automation may buy again in the frames that the new start
    // runs, so the loaded count is compared with "at least".
    const double purchased = Refs::FopBuildings().NebulaGenerator.NumberPurchased;
    EXPECT_GT(purchased, 0.0) << "automation lasts through an Ascendancy";
    Restart();
    EXPECT_EQ(Refs::TimesPrestiged(), 1);
    EXPECT_EQ(Refs::TimesAscended(), 1);
    EXPECT_EQ(Refs::ContinuumShards(), 1.0);
    EXPECT_TRUE(Refs::Ascendancy().AutobuyNebulaGenerator);
    EXPECT_GE(Refs::FopBuildings().NebulaGenerator.NumberPurchased, purchased);
    EXPECT_TRUE(Object("ContinuumDetails").ActiveSelf());
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 0);
}

// Covers two kinds of opening: a row's statistics panel, and the fold-out around the building
// list, whose state has to outlast a restart.
TEST_F(FoundationScreenTest, TheInfoExpanderOpensTheStatisticsAndTheFoldoutHidesTheList)
{
    Unlocked({UnlockKeys::Introduction});
    OpenFoundation();
    UiTestPointer::Frame(2);
    BuildingReferences& generators = Row("NebulaGenerator");
    ASSERT_FALSE(generators.expandedInfo->ActiveSelf());

    ScrollAndClick(generators.infoExpander->GetGameObject());
    EXPECT_TRUE(generators.expandedInfo->ActiveSelf());
    // The arrow is drawn unflipped while its panel is open.
    EXPECT_FALSE(generators.infoExpanderImage->FlipVertical());
    EXPECT_NE(generators.additionalInfo->GetText().find("Lifetime Purchased"), std::string::npos);
    EXPECT_NE(generators.upgradesMathBaseProduction->GetText().find("<b>Cost Multiplier</b>"), std::string::npos);

    ScrollAndClick(Object("Buildings").GetChild(0));
    EXPECT_FALSE(Object("Buildings").GetChild(1).ActiveSelf());
    // False stands for the folded list. Restart builds a new scene, so the list is looked up again
    // by name afterwards and `generators` is no longer used.
    EXPECT_FALSE(Refs::BuildingFoldoutPreference());
    Restart();
    EXPECT_FALSE(Object("Buildings").GetChild(1).ActiveSelf()) << "the fold-out is remembered";
}

TEST_F(FoundationScreenTest, ASavedResearchUpgradeReachesTheBuildingsAtStart)
{
    const UpgradeSystem::UpgradeSo* insight = Engine::DataAssets::Find<UpgradeSystem::UpgradeSo>("Stellar Insight");
    ASSERT_NE(insight, nullptr) << "the research upgrade that raises every Foundation building's production";
    // Written before the restart, so the level has to travel through the save and be applied by
    // the game's start, with no purchase involved. Levels are keyed by the asset's guid, while the
    // asset itself is found by name.
    StaticReferences::UpgradeLevels()[insight->guid] = 2;
    Refs::FopBuildings().NebulaGenerator.NumberPurchased = 10.0;
    Restart();
    Unlocked({UnlockKeys::Introduction});
    OpenFoundation();
    UiTestPointer::Frame(2);

    auto* data =
        Engine::DataAssets::Find<FoundationOfProgressNameSpace::BuildingScriptables::BuildingData>("NebulaGenerator");
    // Two levels compound: 1.1 * 1.1 gives 1.21 times the base production, where adding them would
    // give 1.20.
    const double perBuilding = data->baseProduction * 1.1 * 1.1;
    EXPECT_NEAR(data->Stat(UpgradeSystem::StatType::FopProduction)->CachedValue(), perBuilding, 1e-12);
    EXPECT_NE(Row("NebulaGenerator").upgradesMathBaseProduction->GetText().find("Stellar Insight"), std::string::npos);
    const double before = Refs::FopCurrencies().NebulaDust;
    UiTestPointer::Frame(60);
    // Ten generators over sixty frames, one second, should add 10 * 1.21 = 12.1 times the base
    // production. The tolerance of 0.2 absorbs the frame steps.
    EXPECT_NEAR(Refs::FopCurrencies().NebulaDust - before, 10.0 * perBuilding, 0.2);
}

} // namespace
