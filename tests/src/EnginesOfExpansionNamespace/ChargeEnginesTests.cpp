/*
 * Checks the three engines that run on a charge: the Energy Amplifier, the Resonance Chamber and
 * the Temporal Accelerator. The first two draw their charge from the Chronoton stock and turn it
 * into a timed buff, the Chamber by way of a pendulum the player stops; the Accelerator charges on
 * real time and spends it on a jump of another engine. Tests either step whole frames, or call
 * Hold and feed one engine by hand so that nothing else touches the stock. State is written and
 * read through Refs, so engines sharing the stock must have it set again before each measurement.
 */
#include "EnginesFixture.h"
#include "src/Utilities/CalcUtils.h"

namespace EnginesTests
{

using ::Corvanta::Utilities::CalcUtils;

// Builds the scene for each test, so test bodies can use the engines at once.
class ChargeEnginesTests : public EnginesTest
{
protected:
    void SetUp() override
    {
        EnginesTest::SetUp();
        Build();
    }
    // Hand-driven steps: nothing advances by itself.
    void Hold() { StaticReferences::SetLayerTab(SaveData::Tab::Zero); }
};

TEST_F(ChargeEnginesTests, ChargingTakesOnePercentOfTheStockPerSecondCappedAtTheRequirementAndNeverMoreThanTheStock)
{
    // The rate is 1% of the stock per second, at most 50, which is the full charge. A stock of
    // 10000 would give 100 but is held to 50, so half a second moves 25. A stock of 30 over 200
    // seconds would ask for 60 and gives the 30 there are. From 49.5, two seconds at 1 per second
    // cost 2 while the charge stops at 50, so the stock pays for the lost 1.5.
    struct Case
    {
        const char* name;
        double stock, charge;
        float step;
        double chargeAfter, stockAfter;
    };
    const Case cases[] = {
        {"rate capped at the requirement", 10000, 0, 0.5f, 25, 9975},
        {"1% of 1000", 1000, 0, 0.1f, 1, 999},
        {"never more than the stock", 30, 0, 200.0f, 30, 0},
        {"the part beyond the requirement is lost", 100, 49.5, 2.0f, 50, 98},
    };
    Hold();
    Refs::SetEnergyAmplifierUnlocked(true);
    // In this state the Amplifier charges but does not use a full charge by itself, so the last
    // case can still read 50.
    Refs::SetAutoButtonCycleState(AutoButtonCycleState::AutoDisabled);
    Refs::SetResonanceChamberUnlocked(true);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Refs::SetChronotons(c.stock);
        Refs::SetEnergyAmplifierCharge(c.charge);
        amplifier->Produce(c.step);
        EXPECT_NEAR(Refs::EnergyAmplifierCharge(), c.chargeAfter, 1e-6);
        EXPECT_NEAR(Refs::Chronotons(), c.stockAfter, 1e-6);

        // The Amplifier has just spent from the same stock, so it is refilled before the Chamber
        // is measured on the identical case.
        Refs::SetChronotons(c.stock);
        Refs::SetResonanceCharge(c.charge);
        chamber->Produce(c.step);
        EXPECT_NEAR(Refs::ResonanceCharge(), c.chargeAfter, 1e-6);
        EXPECT_NEAR(Refs::Chronotons(), c.stockAfter, 1e-6);
    }
}

TEST_F(ChargeEnginesTests,
       TheAmplifiersButtonCyclesChargingOffOnAndAutomaticAndAutomaticUseStartsTheBuffInTheFillingStep)
{
    // The price is 10, which leaves a round 10000 to charge from.
    Refs::SetChronotons(10010.0);
    amplifier->buyAndActivateButton->onClick.Invoke();
    ASSERT_TRUE(Refs::EnergyAmplifierUnlocked());
    EXPECT_DOUBLE_EQ(Refs::Chronotons(), 10000.0);
    EXPECT_EQ(Text(amplifier->buyAndActivateButtonText), "Activate");

    // A new game's state: no charging until the button is pressed once.
    EXPECT_EQ(Text(amplifier->autoText), "Charge | <color=#C56260>Disabled</color>");
    Steps(60);
    EXPECT_EQ(Refs::EnergyAmplifierCharge(), 0.0);

    // The button walks through three states: no charging, charging with use by hand, and charging
    // with automatic use. A third press returns to the first.
    amplifier->autoButton->onClick.Invoke();
    EXPECT_EQ(Text(amplifier->autoText), "Auto | <color=#C56260>Disabled</color>");
    EXPECT_FALSE(Refs::EnergyAmplifierAutoActivate());
    amplifier->autoButton->onClick.Invoke();
    EXPECT_EQ(Text(amplifier->autoText), "Auto | <color=#98C560>Enabled</color>");
    EXPECT_TRUE(Refs::EnergyAmplifierAutoActivate());

    // 100 per second capped at 50: the charge fills in the first step of a second, and the buff starts in it.
    Hold();
    // Hold comes first so that this single call is all the charging there is. One second at the
    // capped rate of 50 fills the bar exactly.
    amplifier->Produce(1.0f);
    EXPECT_TRUE(Refs::EnergyAmplifierBuffActive());
    // Below 15 rather than equal to it, because the step that starts the buff already counts some
    // of it down.
    EXPECT_LT(Refs::EnergyAmplifierBuffRemainingTime(), 15.0);
    EXPECT_FALSE(amplifier->buyAndActivateButton->IsInteractable());
    EXPECT_DOUBLE_EQ(amplifier->CurrentBuffValue(), 2.0);
    EXPECT_TRUE(Contains(Text(amplifier->chargeText), "<b>Time Core Multiplier | <color=#98C560>200%</color></b>"))
        << Text(amplifier->chargeText);

    amplifier->autoButton->onClick.Invoke();
    EXPECT_EQ(Refs::AutoButtonCycleState(), AutoButtonCycleState::ChargeDisabled);
    EXPECT_FALSE(Refs::EnergyAmplifierAutoActivate());
}

// Both buffs last 15 seconds of real time, and the scale of 3 must not shorten them. In the first
// second the Amplifier has no Chronotons and keeps its 15, while the Chamber falls to 14. From
// there the Chamber ends one second ahead of the Amplifier.
TEST_F(ChargeEnginesTests, BuffsCountDownOnRealTimeAndTheAmplifiersFreezesWithoutChronotons)
{
    Refs::SetEnergyAmplifierUnlocked(true);
    Refs::SetEnergyAmplifierCharge(50.0);
    Refs::SetResonanceChamberUnlocked(true);
    Refs::SetChronotons(0.0);
    // By hand in the state that does not charge.
    amplifier->buyAndActivateButton->onClick.Invoke();
    ASSERT_TRUE(Refs::EnergyAmplifierBuffActive());
    // The Chamber's buff is written straight into the saved state, which skips the pendulum.
    Refs::SetResonanceChamberBuffActive(true);
    Refs::SetResonanceMultiplier(3.0);
    Refs::SetResonanceBuffRemainingTime(15.0);

    StaticReferences::SetTimeScale(3.0f);
    Steps(60);
    EXPECT_DOUBLE_EQ(Refs::EnergyAmplifierBuffRemainingTime(), 15.0);
    EXPECT_NEAR(Refs::ResonanceBuffRemainingTime(), 14.0, 1e-4);

    // With Chronotons again both count 15 real seconds in all, at a time scale of 3.
    Refs::SetChronotons(1.0);
    // Leaves the Chamber about one frame of its 14 seconds, so it must still be active; the two
    // steps after it cross the end with a frame to spare for rounding.
    Steps(14 * 60 - 1);
    EXPECT_TRUE(Refs::ResonanceChamberBuffActive());
    Steps(2);
    EXPECT_FALSE(Refs::ResonanceChamberBuffActive());
    EXPECT_EQ(Refs::ResonanceMultiplier(), 1.0);
    EXPECT_TRUE(Refs::EnergyAmplifierBuffActive());
    // The Amplifier started this stretch a second behind and has a little under one second left,
    // which these 60 steps use up.
    Steps(60);
    EXPECT_FALSE(Refs::EnergyAmplifierBuffActive());
    EXPECT_EQ(Refs::EnergyAmplifierCharge(), 0.0);
}

TEST_F(ChargeEnginesTests, ThePendulumsStopValueSetsTheMultiplierInFloatBands)
{
    struct Case
    {
        float value;
        int multiplier;
        bool perfect;
    };
    // The middle band includes both its ends. That depends on comparing as float: 0.6f is slightly
    // more than the double 0.6, so a comparison in double would push it out of the band and give 3
    // instead of 5. Values of 0.25 and 0.75 fall in the band for 3, and the outer ones give 2.
    const Case cases[] = {{0.4f, 5, true},   {0.6f, 5, true},  {0.5f, 5, true},   {0.25f, 3, false},
                          {0.75f, 3, false}, {0.1f, 2, false}, {0.05f, 2, false}, {0.9f, 2, false},
                          {0.95f, 2, false}, {0.0f, 2, false}, {1.0f, 2, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.value);
        // The call can set this flag but does not clear it, so it is lowered before each case to
        // show which values raise it.
        Refs::SetPerfectResonanceScore(false);
        EXPECT_EQ(chamber->GetMultiplierForValue(c.value), c.multiplier);
        EXPECT_EQ(Refs::PerfectResonanceScore(), c.perfect);
    }
    // Never set back.
    chamber->GetMultiplierForValue(0.5f);
    chamber->GetMultiplierForValue(0.95f);
    EXPECT_TRUE(Refs::PerfectResonanceScore());
}

TEST_F(ChargeEnginesTests, TheChamberChargesThenSwingsOnRealTimeUntilStoppedThenRunsItsBuff)
{
    // The unlock costs 10, and the rest is large enough that the charging rate sits at its cap
    // throughout.
    Refs::SetChronotons(10.0 + 100000.0);
    chamber->buyAndActivateButton->onClick.Invoke();
    ASSERT_TRUE(Refs::ResonanceChamberUnlocked());
    EXPECT_EQ(Refs::ResonanceMultiplier(), 1.0);
    EXPECT_FALSE(chamber->buyAndActivateButton->IsInteractable());

    // 1000 per second capped at 50: full after a second, swinging from then on.
    Steps(61);
    ASSERT_TRUE(chamber->_isMiniGameActive);
    // The pendulum panel and the charge bar swap places: one is shown while the other is hidden,
    // and stopping swaps them back.
    EXPECT_TRUE(chamber->miniGamePanel->ActiveSelf());
    EXPECT_FALSE(chamber->progressBar->GetGameObject().ActiveSelf());
    EXPECT_EQ(Text(chamber->buyAndActivateButtonText), "Stop");
    Engine::Slider& slider = *chamber->pendulumSlider;
    // Up from the minimum at one unit per real second, whatever the time scale.
    StaticReferences::SetTimeScale(4.0f);
    // Measured from wherever the first swinging frame left the pendulum, so the checks below do
    // not assume it starts at exactly 0.
    const float start = slider.Value();
    Steps(30);
    EXPECT_NEAR(slider.Value() - start, 0.5f, 1e-4);
    // In all the pendulum travels 1.25 from start. It turns at 1, so it ends at 2 - (start +
    // 1.25), which is 0.75 - start.
    Steps(45);
    // Up to the top, then back down for the rest of the 0.75 s (the frame that reaches the top may end there).
    EXPECT_NEAR(slider.Value(), 0.75f - start, 1.0f / 60.0f + 1e-4f);
    // On its own this shows the turn: without one, the value would be at the top.
    EXPECT_LT(slider.Value(), 0.8f);

    // Still in the Void Lull, and Stop uses the value where it stands.
    StaticReferences::SetTimeScale(0.0f);
    // Places the pendulum in the middle of the best band; with the scale at 0 it must stay there
    // through the next ten frames.
    slider.SetValue(0.5f);
    Steps(10);
    EXPECT_EQ(slider.Value(), 0.5f);
    Engine::LogCapture log;
    chamber->buyAndActivateButton->onClick.Invoke();
    EXPECT_FALSE(chamber->_isMiniGameActive);
    EXPECT_TRUE(Refs::ResonanceChamberBuffActive());
    EXPECT_EQ(Refs::ResonanceMultiplier(), 5.0);
    EXPECT_EQ(Refs::ResonanceCharge(), 0.0);
    EXPECT_TRUE(Refs::PerfectResonanceScore());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Resonance Chamber Pendulum Stopped: Multiplier x5"));
    EXPECT_FALSE(chamber->miniGamePanel->ActiveSelf());
    EXPECT_TRUE(chamber->progressBar->GetGameObject().ActiveSelf());
    EXPECT_EQ(Text(chamber->buyAndActivateButtonText), "Active");
    EXPECT_FALSE(chamber->buyAndActivateButton->IsInteractable());

    // The stop ended the phase: a second press changes nothing.
    Refs::SetResonanceMultiplier(5.0);
    // A stop at 0.05 would give a multiplier of 2, so a 5 that survives the call proves the value
    // was not used again.
    slider.SetValue(0.05f);
    chamber->BuyAndStop();
    EXPECT_EQ(Refs::ResonanceMultiplier(), 5.0);
}

TEST_F(ChargeEnginesTests, TheChambersBuffLineIsColouredByItsMultiplier)
{
    // The text is compared through the multiplier alone; the colour goes from red at 2 to green at
    // 5.
    const std::pair<double, const char*> cases[] = {
        {2.0, "<color=#C56260>x2</color>"}, {3.0, "<color=#C69B60>x3</color>"}, {5.0, "<color=#98C560>x5</color>"}};
    Refs::SetResonanceChamberUnlocked(true);
    Refs::SetResonanceChamberBuffActive(true);
    Refs::SetResonanceBuffRemainingTime(10.0);
    for (const auto& [multiplier, expected] : cases)
    {
        Refs::SetResonanceMultiplier(multiplier);
        // Called directly, so no frame passes and the buff's remaining time does not run down
        // between cases.
        chamber->UpdateUI();
        EXPECT_TRUE(Contains(Text(chamber->chargeText), std::string("<b>Active Buff | ") + expected))
            << Text(chamber->chargeText);
    }
}

// The charge is saved, but whether the pendulum is swinging is held in the component. A loaded
// game can therefore have a full charge with no swing running, and the button says so until a step
// with a moving clock starts it.
TEST_F(ChargeEnginesTests, AReloadedChamberShowsItsFullChargeAsReadyUntilTheNextRunningStep)
{
    Refs::SetResonanceChamberUnlocked(true);
    Refs::SetResonanceCharge(50.0);
    StaticReferences::SetTimeScale(0.0f);
    Steps(1);
    EXPECT_EQ(Text(chamber->buyAndActivateButtonText), "Ready...");
    EXPECT_FALSE(chamber->_isMiniGameActive);
    StaticReferences::SetTimeScale(1.0f);
    Steps(1);
    EXPECT_TRUE(chamber->_isMiniGameActive);
    // The step that starts the swing puts the pendulum at its minimum and does not move it yet.
    EXPECT_EQ(chamber->pendulumSlider->Value(), chamber->pendulumSlider->MinValue());
}

TEST_F(ChargeEnginesTests, TheAcceleratorChargesInTenRealSecondsAndJumpsItsTargetByItsLengthTimesTheScale)
{
    Refs::SetChronotons(10.0);
    accelerator->buyAndActivateButton->onClick.Invoke();
    ASSERT_TRUE(Refs::TemporalAcceleratorUnlocked());
    EXPECT_EQ(Refs::Chronotons(), 0.0);
    EXPECT_EQ(Text(accelerator->buyAndActivateButtonText), "Jump");
    StaticReferences::SetTimeScale(3.0f);
    // One frame short of ten real seconds. If the scale of 3 counted, the charge would have been
    // full after 200 frames.
    Steps(10 * 60 - 1);
    EXPECT_FALSE(accelerator->buyAndActivateButton->IsInteractable());
    // "Charged" shows a hair before the full charge the jump needs.
    Refs::SetTemporalAcceleratorCharge(10.0 - 0.0000005);
    accelerator->UpdateUI();
    EXPECT_EQ(Text(accelerator->chargeText), "<b><color=#98C560>Charged</color></b>");
    EXPECT_FALSE(accelerator->buyAndActivateButton->IsInteractable());
    Steps(1);
    // The last step would overshoot the remaining sliver, so an exact 10 shows that the charge is
    // capped.
    EXPECT_EQ(Refs::TemporalAcceleratorCharge(), 10.0);
    EXPECT_TRUE(accelerator->buyAndActivateButton->IsInteractable());

    // A jump adds 15 times the scale to the target's progress, and a cycle is 50 long. From 40 at
    // scale 1 that makes 55: one cycle is paid and 5 remains. At scale 2 it adds 30 to an empty
    // bar and pays nothing. A cycle pays 100 Resurgence Energy for the core and 0.1 Chronotons for
    // the drill.
    struct Case
    {
        const char* name;
        float scale;
        bool targetCore;
        double level, progressBefore, progressAfter, paid;
    };
    const Case cases[] = {
        {"one cycle and the rest", 1.0f, true, 1, 40, 5, 100},
        {"twice as far at scale 2", 2.0f, true, 1, 0, 30, 0},
        {"nothing in the Void Lull", 0.0f, true, 1, 40, 40, 0},
        {"nothing on a target at level 0", 1.0f, false, 0, 40, 40, 0},
        {"the Drill", 1.0f, false, 1, 40, 5, 0.1},
    };
    Hold();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Both payouts start from zero, so the amount paid can be read directly from the target's
        // own resource.
        FopRefs::SetResurgenceEnergy(0.0);
        Refs::SetChronotons(0.0);
        StaticReferences::SetTimeScale(c.scale);
        // The button flips between two targets, so it is pressed just when the case needs the
        // other one.
        if (Refs::TemporalAcceleratorTarget() != c.targetCore)
            accelerator->targetButton->onClick.Invoke();
        EXPECT_EQ(Refs::TemporalAcceleratorCharge(), 10.0) << "the switch leaves the charge";
        // The cast gives both branches the common base type, so one reference can stand for either
        // engine.
        LevelledEngine& target = c.targetCore ? static_cast<LevelledEngine&>(*core) : *drill;
        target.SetLevel(c.level);
        target.SetProgress(c.progressBefore);
        accelerator->buyAndActivateButton->onClick.Invoke();
        EXPECT_DOUBLE_EQ(target.Progress(), c.progressAfter);
        EXPECT_DOUBLE_EQ(c.targetCore ? FopRefs::ResurgenceEnergy() : Refs::Chronotons(), c.paid);
        // The charge is spent by the jump even when the target did not move, as at scale 0 or
        // level 0.
        EXPECT_EQ(Refs::TemporalAcceleratorCharge(), 0.0);
        // Full again for the next case, which also lets the check after the target switch expect
        // 10.
        Refs::SetTemporalAcceleratorCharge(10.0);
    }
    // Holds because the last case aims at the drill.
    EXPECT_EQ(Text(accelerator->targetText), "Target | <color=#B6FFFF>CD</color>");
}

TEST_F(ChargeEnginesTests, LockedEnginesWaitForTheirPriceAndAJumpWithoutTargetsKeepsTheCharge)
{
    // One below the price of 10. The click event is then raised directly on a button that is
    // already disabled, so the purchase itself must also refuse and leave the stock alone.
    Refs::SetChronotons(9.0);
    for (Engine::Button* button : {amplifier->buyAndActivateButton.Get(), accelerator->buyAndActivateButton.Get(),
                                   chamber->buyAndActivateButton.Get()})
    {
        EXPECT_FALSE(button->IsInteractable());
        button->onClick.Invoke();
    }
    EXPECT_FALSE(Refs::EnergyAmplifierUnlocked());
    EXPECT_FALSE(Refs::TemporalAcceleratorUnlocked());
    EXPECT_FALSE(Refs::ResonanceChamberUnlocked());
    EXPECT_EQ(Refs::Chronotons(), 9.0);
    EXPECT_EQ(Text(chamber->chargeText), "<b>Locked</b>");

    Refs::SetTemporalAcceleratorUnlocked(true);
    Refs::SetTemporalAcceleratorCharge(10.0);
    // Takes away one of the two targets. The jump must then log an error and return before it
    // spends the charge.
    accelerator->chronotonDrill = nullptr;
    Engine::LogCapture log;
    accelerator->PerformTimeJump();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Temporal Accelerator targets not assigned!"));
    EXPECT_EQ(Refs::TemporalAcceleratorCharge(), 10.0);
}

TEST_F(ChargeEnginesTests, LockedEnginesShowTheStockAgainstThePriceColouredByAffordability)
{
    const std::string red = "<color=#C56260>", held = "<color=#B6FFFF>", grey = "<color=#A5A5A5>";
    // The boundary is the price itself: 9 is shown as too little, and exactly 10 as enough. The
    // same colour is used for the stock and for the price.
    const struct
    {
        double stock;
        std::string colour;
    } cases[] = {{9.0, red}, {10.0, held}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.stock);
        Refs::SetChronotons(c.stock);
        // Each line is redrawn by hand after the stock changes, with no frame run in between.
        amplifier->UpdateUI();
        accelerator->UpdateUI();
        chamber->UpdateUI();
        // The numbers in the player's notation; the line around them is what this checks.
        const std::string stock = c.colour + CalcUtils::FormatNumber(c.stock) + "</color>";
        const std::string price = c.colour + CalcUtils::FormatNumber(10.0) + "</color> " + grey + "Chronotons</color>";
        EXPECT_EQ(Text(amplifier->costAndDescriptionText), "<b>Cost</b> | " + stock + "/ " + price);
        // The Accelerator's line alone has a blank before the slash.
        EXPECT_EQ(Text(accelerator->costAndDescriptionText), "<b>Cost</b> | " + stock + " / " + price);
        EXPECT_EQ(Text(chamber->costAndDescriptionText),
                  "Unlocks the Resonance Chamber mini-game.\n<b>Cost</b> | " + stock + "/ " + price);
    }
}

} // namespace EnginesTests
