#include "scene/EnginesScreen.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "src/EnginesOfExpansionNamespace/EnginesContent.h"
#include "src/EnginesOfExpansionNamespace/EnginesOfExpansionStaticReferences.h"
#include "src/FoundationOfProgressNameSpace/FoundationOfProductionStaticReferences.h"
#include "src/UnlockNexus/UnlockKeys.h"
#include "tests/scene/GameSceneFixture.h"

namespace
{

using Corvanta::SceneContext;
using Corvanta::SaveData::AutoButtonCycleState;
using Corvanta::SaveData::StaticReferences;
using Corvanta::SceneTests::Tab;
using EnginesOfExpansionNamespace::EnginesContent;
using FopRefs = FoundationOfProgressNameSpace::FoundationOfProductionStaticReferences;
using Refs = EnginesOfExpansionNamespace::EnginesOfExpansionStaticReferences;

// The player opens the engines and plays them through the pointer only.
class EnginesScreenTest : public Corvanta::SceneTests::GameSceneFixture
{
protected:
    static Engine::Button& Button(const std::string& name) { return *Object(name).GetComponent<Engine::Button>(); }
    static void Press(const std::string& name) { ScrollAndClick(Object(name)); }
    static bool Shown(const std::string& name) { return Object(name).ActiveInHierarchy(); }

    // Runs the engines tab at the engine's longest frame until the condition holds. The clock is taken back to its
    // backward limit whenever it nears the forward one, as the player's trips to a backward realm would.
    template <class Condition> static bool RunUntil(Condition condition, double seconds)
    {
        for (double t = 0; t < seconds && !condition(); t += 1.0 / 3.0)
        {
            if (StaticReferences::CurrentTime() > Clock().MaxForwardTime() - 2.0f)
                StaticReferences::SetCurrentTime(Clock().MaxBackwardTime() + 1.0f);
            Engine::Application::Step(1.0 / 3.0);
        }
        return condition();
    }
};

TEST_F(EnginesScreenTest, TheEnginesPlayFromTheirOpeningToAPerfectStopThatOpensCollapseOfTimeAndAllSurvivesARestart)
{
    // The Foundation's part, played elsewhere: Resurgence reached, and the energy held once the realm opens, and
    // then some.
    FopRefs::SetResurgenceEnergy(1e8);
    StaticReferences::LiveTree().Unlocks[UnlockNexus::UnlockKeys::FopPrestige] = true;
    // The player buys one level a press.
    StaticReferences::SetPurchaseMode(Corvanta::SaveData::SaveData::BuyMode::Buy1);
    Restart();
    ASSERT_TRUE(RunUntil([] { return Shown(SceneContext::TabId(Tab::EnginesOfExpansion)); }, 2.0));
    ClickTab(Tab::EnginesOfExpansion);
    EXPECT_FALSE(Shown("TimeCore")) << "the engines list starts folded";
    OpenFoldout("Engines.List");
    ASSERT_TRUE(Shown("TimeCore"));
    EXPECT_FALSE(Shown("EnergyAmplifier")) << "the charge engines wait for their unlock keys";
    EXPECT_FALSE(Shown("TemporalAccelerator"));
    EXPECT_FALSE(Shown("ResonanceChamber"));

    // A Time Core level, and a completed cycle pays Resurgence Energy.
    const double energy = FopRefs::ResurgenceEnergy();
    Press("TimeCore.BuyButton");
    ASSERT_EQ(Refs::TimeCoreLevel(), 1.0);
    const double afterPurchase = FopRefs::ResurgenceEnergy();
    EXPECT_DOUBLE_EQ(afterPurchase, energy - EnginesContent::Loaded("TimeCore")->baseCost);
    ASSERT_TRUE(RunUntil([&] { return FopRefs::ResurgenceEnergy() > afterPurchase; }, 120.0));

    // Drill levels, and a stock of Chronotons gathered meanwhile (the playability test waits for it).
    for (int i = 0; i < 5; ++i)
        Press("ChronotonDrill.BuyButton");
    EXPECT_EQ(Refs::ChronotonDrillLevel(), 5.0);
    Refs::SetChronotons(10000.0);
    ASSERT_TRUE(RunUntil([] { return Shown("EnergyAmplifier"); }, 2.0));

    // The Amplifier: bought, charging switched on, charged and used by hand.
    Press("EnergyAmplifier.ActionButton");
    ASSERT_TRUE(Refs::EnergyAmplifierUnlocked());
    Press("EnergyAmplifier.SecondButton");
    EXPECT_EQ(Refs::AutoButtonCycleState(), AutoButtonCycleState::AutoDisabled);
    ASSERT_TRUE(RunUntil([] { return Button("EnergyAmplifier.ActionButton").IsInteractable(); }, 60.0));
    Press("EnergyAmplifier.ActionButton");
    EXPECT_TRUE(Refs::EnergyAmplifierBuffActive());

    // The Accelerator: bought, charged in real time, and a jump of the Drill (its target in a new game).
    ASSERT_TRUE(RunUntil([] { return Shown("TemporalAccelerator"); }, 2.0));
    Press("TemporalAccelerator.ActionButton");
    ASSERT_TRUE(Refs::TemporalAcceleratorUnlocked());
    ASSERT_TRUE(RunUntil([] { return Button("TemporalAccelerator.ActionButton").IsInteractable(); }, 60.0));
    const double drillProgress = Refs::ChronotonDrillProgress();
    const double chronotons = Refs::Chronotons();
    Press("TemporalAccelerator.ActionButton");
    EXPECT_LT(Refs::TemporalAcceleratorCharge(), 0.1) << "emptied, and charging again";
    EXPECT_TRUE(Refs::ChronotonDrillProgress() != drillProgress || Refs::Chronotons() > chronotons)
        << "the jump moved the Drill";

    // The Chamber, once its price is gathered (waiting for it is the playability test's part).
    ASSERT_TRUE(RunUntil([] { return Shown("ResonanceChamber"); }, 2.0));
    Refs::SetChronotons(EnginesContent::Loaded("ResonanceChamber")->cost + 1000.0);
    Press("ResonanceChamber.ActionButton");
    ASSERT_TRUE(Refs::ResonanceChamberUnlocked());
    ASSERT_TRUE(RunUntil([] { return Shown("ResonanceChamber.Pendulum"); }, 600.0));
    EXPECT_EQ(Engine::UiTestPointer::Center(RectOf(Object("ResonanceChamber.Pendulum"))).y,
              Engine::UiTestPointer::Center(RectOf(Object("ResonanceChamber.Bar"))).y)
        << "the pendulum takes the bar's place";

    // Dragging the pendulum does nothing; the stop inside the central band is perfect.
    Engine::Slider& pendulum = *Object("ResonanceChamber.Pendulum").GetComponent<Engine::Slider>();
    Engine::RectTransform& track = RectOf(Object("ResonanceChamber.Pendulum"));
    const float before = pendulum.Value();
    Engine::UiTestPointer::Drag(Engine::UiTestPointer::Center(track),
                                Engine::UiTestPointer::Center(track) + Engine::Vector2{300, 0}, 2);
    EXPECT_NEAR(pendulum.Value(), before + 4.0f / 60.0f, 0.05f) << "only the swing moved it";
    for (int i = 0; i < 240 && !(pendulum.Value() > 0.45f && pendulum.Value() < 0.55f); ++i)
        Engine::UiTestPointer::Frame();
    ASSERT_GT(pendulum.Value(), 0.45f);
    Press("ResonanceChamber.ActionButton");
    EXPECT_TRUE(Refs::PerfectResonanceScore());
    EXPECT_EQ(Refs::ResonanceMultiplier(), 5.0);
    EXPECT_TRUE(Refs::ResonanceChamberBuffActive());
    EXPECT_NE(Object("ResonanceChamber.Charge").GetComponentInChildren<Engine::Text>()->GetText().find("x5"),
              std::string::npos);
    ASSERT_TRUE(RunUntil([] { return Shown(SceneContext::TabId(Tab::CollapseOfTime)); }, 2.0));

    // Everything comes back after a restart.
    const auto saved = Refs::EnginesOfExpansionSaveDataData();
    Restart();
    const auto& loaded = Refs::EnginesOfExpansionSaveDataData();
    EXPECT_EQ(loaded.ResetOnPrestige.TimeCoreLevel, saved.ResetOnPrestige.TimeCoreLevel);
    EXPECT_EQ(loaded.ResetOnPrestige.ChronotonDrillLevel, saved.ResetOnPrestige.ChronotonDrillLevel);
    EXPECT_EQ(loaded.ResetOnPrestige.EnergyAmplifierUnlocked, true);
    EXPECT_EQ(loaded.ResetOnPrestige.TemnporalAcceleratorUnlocked, true);
    EXPECT_EQ(loaded.ResetOnPrestige.ResonanceChamberUnlocked, true);
    EXPECT_EQ(loaded.ResetOnPrestige.ResonanceChamberBuffActive, true);
    EXPECT_EQ(loaded.ResetOnPrestige.ResonanceMultiplier, 5.0);
    EXPECT_NEAR(loaded.ResetOnPrestige.ResonanceBuffRemainingTime, saved.ResetOnPrestige.ResonanceBuffRemainingTime,
                0.2);
    EXPECT_NEAR(loaded.ResetOnPrestige.EnergyAmplifierCharge, saved.ResetOnPrestige.EnergyAmplifierCharge, 1.0);
    EXPECT_NEAR(loaded.ResetOnPrestige.TemporalAcceleratorCharge, saved.ResetOnPrestige.TemporalAcceleratorCharge, 0.2);
    EXPECT_EQ(loaded.AutoButtonCycleState, AutoButtonCycleState::AutoDisabled);
    EXPECT_TRUE(loaded.PerfectResonanceScore);
    EXPECT_TRUE(Shown("EnergyAmplifier")) << "the list the player opened is open again";
    EXPECT_TRUE(Shown("ResonanceChamber"));
    EXPECT_TRUE(Object(SceneContext::TabId(Tab::CollapseOfTime)).ActiveSelf());
}

} // namespace
