/*
 * These tests drive the essence synthesis through its whole cycle: a start spends a share of one
 * stock and fixes the gain, UpdateTimers moves the run on, and its end pays Eternum Essence. That
 * essence is then turned into matrix fragments by a timed recalibration, which also resets the
 * converters. The two exclude each other, and a single synthesis runs at a time, so many tests
 * finish one run before they start the next. State is read back from the save records, the labels
 * and the captured log.
 */
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "RiftsFixture.h"
#include "src/EventHandler.h"
#include "src/Utilities/CalcUtils.h"

namespace RiftTests
{

using ::Corvanta::Utilities::CalcUtils;

// Adds a before-and-after comparison to the shared fixture for tests in which a press must have no
// effect.
class EssenceSynthesisTests : public RiftsTest
{
protected:
    // Everything a refused press must leave as it was.
    struct Snapshot
    {
        double stock;
        double essence;
        EssenceSaveData record;
    };
    // The record is copied by value, so the snapshot keeps the old figures even if the live record
    // changes afterwards.
    Snapshot Take(EssenceType type) { return {Stock(type), Refs::EternumEssence(), Record(type)}; }
    // Compares for exact equality, without tolerance: a refused press must not write at all, so
    // even a rounding difference would be a failure.
    void ExpectUnchanged(EssenceType type, const Snapshot& before)
    {
        EXPECT_EQ(Stock(type), before.stock);
        EXPECT_EQ(Refs::EternumEssence(), before.essence);
        EXPECT_EQ(Record(type).CurrentCostPercent, before.record.CurrentCostPercent);
        EXPECT_EQ(Record(type).IsConverting, before.record.IsConverting);
        EXPECT_EQ(Record(type).Timer, before.record.Timer);
        EXPECT_EQ(Record(type).AmountGaining, before.record.AmountGaining);
    }
};

TEST_F(EssenceSynthesisTests, ASynthesisSpendsItsShareAndPaysTheLogOfTheStockWhenItsDurationHasPassed)
{
    // A duration of 10 s and a gain multiplier of 1 keep the expected figures simple.
    LoadRifts(10.0, 1.0);
    SetStock(EssenceType::StellarParticles, 1e6);
    synthesis->StartSynthesis(EssenceType::StellarParticles);

    // The share is a float quotient: 0.1f spends a little over a tenth.
    EXPECT_EQ(Stock(EssenceType::StellarParticles), 1e6 - 1e6 * static_cast<double>(10.0f / 100.0f));
    EXPECT_TRUE(Record(EssenceType::StellarParticles).IsConverting);
    // log10(1e6) = 6, times 0.9, times the multiplier 1 gives 5.4. The logarithm is taken of the
    // stock before the spending: the 900000 left over would give about 5.36.
    EXPECT_DOUBLE_EQ(Record(EssenceType::StellarParticles).AmountGaining, 5.4);
    EXPECT_EQ(Refs::EternumEssence(), 0.0) << "paid only at the end";
    // 9.5 + 0.5 makes exactly 10, so the pair of steps also shows that a run ends on reaching its
    // duration and need not pass it.
    synthesis->UpdateTimers(9.5f);
    EXPECT_EQ(Refs::EternumEssence(), 0.0);
    synthesis->UpdateTimers(0.5f);
    EXPECT_DOUBLE_EQ(Refs::EternumEssence(), 5.4);
    EXPECT_FALSE(Record(EssenceType::StellarParticles).IsConverting);
    EXPECT_DOUBLE_EQ(Record(EssenceType::StellarParticles).AmountGaining, 5.4) << "kept until a recalibration";

    // A stock of exactly 1 can be spent: it pays log10(1) = 0.
    SetStock(EssenceType::Chronotons, 1.0);
    // This start is accepted because the first run is over. Chronotons still cost 10 %, so 1 - 0.1
    // leaves 0.9, compared as a float because the share is a float quotient.
    synthesis->StartSynthesis(EssenceType::Chronotons);
    EXPECT_TRUE(Record(EssenceType::Chronotons).IsConverting);
    EXPECT_FLOAT_EQ(static_cast<float>(Stock(EssenceType::Chronotons)), 0.9f);
    EXPECT_EQ(Record(EssenceType::Chronotons).AmountGaining, 0.0);

    // Chronicles are cut to a whole number: 15 - 1.5 stores 13.
    synthesis->UpdateTimers(10.0f);
    // The Chronotons run had to be finished by the step above, or this start would be refused. 10
    // % of 15 is 1.5; the 13.5 left is stored as 13.
    SetStock(EssenceType::Chronicles, 15.0);
    synthesis->StartSynthesis(EssenceType::Chronicles);
    EXPECT_EQ(Stock(EssenceType::Chronicles), 13.0);
}

// Every refusal returns before anything is spent or changed, and the converter's button says so beforehand.
TEST_F(EssenceSynthesisTests, EveryRefusedSynthesisChangesNothing)
{
    // Each case gives the reason for the refusal, the type pressed and the steps that bring the
    // refusal about. Where the stock is not the reason it is set to 1e9, so that a shortage cannot
    // be what refuses the press.
    const struct
    {
        const char* what;
        EssenceType type;
        std::function<void()> arrange;
        bool buttonDisabled;
    } cases[] = {
        {"a stock below 1", EssenceType::StellarParticles, [] { SetStock(EssenceType::StellarParticles, 0.99); }, true},
        {"half a temporal worker", EssenceType::TemporalWorkers, [] { Refs::SetTemporalWorkers(0.5); }, true},
        {"a cost at 100 %", EssenceType::Chronotons,
         [this]
         {
             SetStock(EssenceType::Chronotons, 1e9);
             Record(EssenceType::Chronotons).CurrentCostPercent = 100.0f;
         },
         true},
        {"another synthesis running", EssenceType::EntropyFragments,
         [this]
         {
             SetStock(EssenceType::EntropyFragments, 1e9);
             SetStock(EssenceType::StellarParticles, 1e9);
             synthesis->StartSynthesis(EssenceType::StellarParticles);
         },
         true},
        {"the same synthesis running", EssenceType::StellarParticles,
         [this]
         {
             SetStock(EssenceType::StellarParticles, 1e9);
             synthesis->StartSynthesis(EssenceType::StellarParticles);
         },
         true},
        {"a recalibration running", EssenceType::StellarParticles,
         [this]
         {
             // The stock alone would allow a synthesis, and 40000 essence is enough for 3
             // fragments, so the recalibration really starts. The assertion guards against a case
             // that passes for the wrong reason.
             SetStock(EssenceType::StellarParticles, 1e9);
             Refs::SetEternumEssence(40000.0);
             synthesis->StartRecalibration();
             ASSERT_TRUE(Refs::Recalibrating());
         },
         true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Every case gets a realm of its own. The framework has already called SetUp once before
        // the body and calls TearDown again after it, so both must bear being called twice in a
        // row.
        SetUp();
        LoadRifts();
        // Runs after LoadRifts because the steps reach the converters, their records and the
        // synthesis, which exist only then.
        c.arrange();
        // The redraw brings the button in line with the state just arranged before it is read.
        synthesis->UpdateAllVisuals();
        EXPECT_EQ(Converter(c.type).convertButton->Interactable(), !c.buttonDisabled);
        // Taken after the arrangement, which may itself have started a run and spent stock. Taken
        // earlier, it would blame that spending on the refused press.
        const Snapshot before = Take(c.type);
        // Calls the method directly and not through the button, so the refusal must come from
        // StartSynthesis itself and not merely from a greyed-out button.
        synthesis->StartSynthesis(c.type);
        ExpectUnchanged(c.type, before);
        TearDown();
    }
}

TEST_F(EssenceSynthesisTests, AStockTypeOutsideTheTableReadsZeroAndIsNeverSpent)
{
    // Nothing is set up for None on purpose: reading it gives 0, while subtracting from it logs an
    // error and goes on.
    LoadRifts();
    EXPECT_EQ(EssenceSynthesis::GetCurrentResourceAmount(EssenceType::None), 0.0);
    EssenceSynthesis::SubtractResource(EssenceType::None, 1.0);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Unhandled resource type None"));
    // A value without a name is logged by its number, so a damaged type can still be recognised in
    // the log.
    EssenceSynthesis::SubtractResource(static_cast<EssenceType>(9), 1.0);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Unhandled resource type 9"));
    synthesis->StartSynthesis(EssenceType::None);
    EXPECT_FALSE(synthesis->AnyRunningConverters()) << "no converter of that type";

    // A converter of type None shows a stock of 0 and never starts.
    Engine::Scene& scene = Engine::SceneManager::ActiveScene();
    // essenceType is left as the component has it, and the name label below shows that this is
    // None. The cost, gain and timer labels and the bar stay unset too, so the redraw has to cope
    // with widgets that are not there.
    auto& none = scene.CreateObject("NoneConverter", &Logic(scene)).AddComponent<EssenceConverter>();
    none.nameText = &Widget<Engine::Text>(scene, Logic(scene), "None.Name");
    none.convertButton = &Widget<Engine::Button>(scene, Logic(scene), "None.Convert");
    // The synthesis finds converters through this list, both for the redraw and for a start. With
    // the entry in place, the second start is refused for its stock of 0 and no longer for want of
    // a converter.
    synthesis->essenceConverters.emplace_back(&none);
    synthesis->UpdateAllVisuals();
    EXPECT_EQ(Text(none.nameText), "None | <color=#98C560>" + CalcUtils::FormatNumber(0.0) + "</color>");
    EXPECT_FALSE(none.convertButton->Interactable());
    synthesis->StartSynthesis(EssenceType::None);
    EXPECT_FALSE(synthesis->AnyRunningConverters());
}

// Each synthesis makes its own converter dearer and the others cheaper, between the floor of 10 % and the cap.
TEST_F(EssenceSynthesisTests, TheCostsClimbOnTheConverterUsedAndFallBackOnTheOthers)
{
    // With runs of one second, a single step of 1.0 completes each of them.
    LoadRifts(1.0);
    for (EssenceType type : Types)
        SetStock(type, 1e6);
    // Starts a synthesis and finishes it at once. Without the second step the next start would be
    // refused, because one would still be running.
    const auto run = [&](EssenceType type)
    {
        synthesis->StartSynthesis(type);
        synthesis->UpdateTimers(1.0f);
    };
    run(EssenceType::StellarParticles);
    // The fixture's steps are 10 up and 5 down: the converter used goes from 10 to 20, while the
    // others would fall to 5 and are held at 10.
    EXPECT_EQ(Record(EssenceType::StellarParticles).CurrentCostPercent, 20.0f);
    for (EssenceType type : {EssenceType::EntropyFragments, EssenceType::Chronotons, EssenceType::TemporalWorkers,
                             EssenceType::Chronicles})
        EXPECT_EQ(Record(type).CurrentCostPercent, 10.0f) << "held at the floor";
    run(EssenceType::EntropyFragments);
    EXPECT_EQ(Record(EssenceType::EntropyFragments).CurrentCostPercent, 20.0f);
    // 20 - 5 = 15: the step down applies in full as long as it stays above the floor.
    EXPECT_EQ(Record(EssenceType::StellarParticles).CurrentCostPercent, 15.0f);

    // Written straight into the record to get near the cap without a long row of runs: 95 + 10
    // would be 105 and is stored as 100.
    Record(EssenceType::Chronotons).CurrentCostPercent = 95.0f;
    const double before = Stock(EssenceType::Chronotons);
    run(EssenceType::Chronotons);
    // The run spends the 95 % that stood before the press and not the raised cost, so about 50000
    // of the 1000000 are left.
    EXPECT_DOUBLE_EQ(Stock(EssenceType::Chronotons), before * (1.0 - static_cast<double>(0.95f)));
    EXPECT_EQ(Record(EssenceType::Chronotons).CurrentCostPercent, 100.0f) << "capped";
    synthesis->UpdateAllVisuals();
    EXPECT_FALSE(Converter(EssenceType::Chronotons).convertButton->Interactable());
    // At 100 % the converter is shut even though it still has stock. It opens again when runs of
    // the others bring its cost down or a recalibration resets it.
    synthesis->StartSynthesis(EssenceType::Chronotons);
    EXPECT_FALSE(synthesis->AnyRunningConverters());
}

// A duration of 0 or below lasts one second; the frame that passes the duration completes the synthesis and drops
// what is left over.
TEST_F(EssenceSynthesisTests, ShortDurationsLastOneSecondAndTheExcessOfAStepIsDropped)
{
    // `lasts` is the time a run really takes for the duration given: 0 and -3 both become 1 s,
    // while 2.5 is used as it stands.
    const struct
    {
        double duration;
        float lasts;
    } cases[] = {{0.0, 1.0f}, {-3.0, 1.0f}, {2.5, 2.5f}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.duration);
        SetUp();
        LoadRifts(c.duration, 1.0);
        SetStock(EssenceType::StellarParticles, 1000.0);
        synthesis->StartSynthesis(EssenceType::StellarParticles);
        // log10(1000) x 0.9 = 2.7, read from the record so that the later checks compare the
        // payment with what was promised at the start.
        const double gain = Record(EssenceType::StellarParticles).AmountGaining;
        // Nine tenths of the time must not be enough. This would catch a duration of 0 or below
        // that completed on the first step.
        synthesis->UpdateTimers(c.lasts * 0.9f);
        EXPECT_TRUE(Record(EssenceType::StellarParticles).IsConverting);
        // Brings the total to 5.9 times the duration. The run ends once, the timer goes back to 0,
        // and the 4.9 durations left over start and pay nothing.
        synthesis->UpdateTimers(c.lasts * 5.0f);
        EXPECT_FALSE(Record(EssenceType::StellarParticles).IsConverting);
        EXPECT_EQ(Record(EssenceType::StellarParticles).Timer, 0.0f);
        EXPECT_DOUBLE_EQ(Refs::EternumEssence(), gain) << "paid once";
        // With no run active, even a long step must leave the essence alone.
        synthesis->UpdateTimers(100.0f);
        EXPECT_DOUBLE_EQ(Refs::EternumEssence(), gain);
        TearDown();
    }
}

TEST_F(EssenceSynthesisTests, TheRecalibrationPaysItsFragmentsAfterItsDurationAndResetsTheConverters)
{
    // The figures follow 180 s plus 15 s for each fragment, up to 600 s: 3 fragments take 180 + 45
    // = 225 s and 27 take 180 + 405 = 585 s. 28 would reach 600 exactly, and 15000 are held there.
    // The essence 3484444.5 lies just above the point where the 28th fragment is earned, about
    // 3484444.44.
    const struct
    {
        double essence;
        double fragments;
        float duration;
    } cases[] = {
        // Five converters at 10 % make a peak strain of 50: floor(sqrt(4) x 1.5) = 3.
        {40000.0, 3.0, 225.0f},
        // floor(sqrt(324) x 1.5) = 27 fragments take 585 s; 28 and more the longest, 600 s.
        {3240000.0, 27.0, 585.0f},
        {3484444.5, 28.0, 600.0f},
        {1e12, 15000.0, 600.0f},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.essence);
        SetUp();
        LoadRifts();
        Refs::SetEternumEssence(c.essence);
        // The preview and the amount stored by StartRecalibration below must agree, so the player
        // gets what the panel promised.
        EXPECT_EQ(synthesis->CalculateSMFToGain(), c.fragments);
        synthesis->UpdateAllVisuals();
        EXPECT_EQ(Text(synthesis->recalibrationTimerText),
                  CalcUtils::FormatTimeRemaining(c.duration, true, true, true));
        synthesis->StartRecalibration();
        ASSERT_TRUE(Refs::Recalibrating());
        EXPECT_EQ(Refs::MatrixFragmentsStabilizing(), c.fragments);
        // At the start the running time and the stored total are equal; the total stays behind as
        // the measure for the progress bar.
        EXPECT_EQ(Refs::RecalibrationTime(), c.duration);
        EXPECT_EQ(Refs::CurrentRecalibrationTimeTotal(), c.duration);
        TearDown();
    }

    // The loop ended with TearDown, so the second part needs a realm set up again before it can
    // load.
    SetUp();
    LoadRifts(1.0);
    SetStock(EssenceType::StellarParticles, 1e6);
    synthesis->StartSynthesis(EssenceType::StellarParticles);
    synthesis->UpdateTimers(1.0f);
    // Makes sure that a cost has really climbed; otherwise the reset to 10 checked at the end
    // would prove nothing.
    ASSERT_EQ(Record(EssenceType::StellarParticles).CurrentCostPercent, 20.0f);
    // Replaces the essence the synthesis has just paid, so that the sum is again enough for 3
    // fragments.
    Refs::SetEternumEssence(40000.0);
    // Read before the start, because the start fixes this amount and the essence is changed on
    // purpose during the wait.
    const double fragments = synthesis->CalculateSMFToGain();
    synthesis->StartRecalibration();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Starting Recalibration. Gaining: 3 SMF. Time: 225s."));
    // Essence spent or won during the wait changes nothing of what is paid.
    Refs::SetEternumEssence(10.0);
    // 224 of 225 s have passed: one second is missing, so nothing may be paid yet.
    synthesis->UpdateTimers(224.0f);
    EXPECT_TRUE(Refs::Recalibrating());
    EXPECT_EQ(Refs::StabilizedMatrixFragments(), 0.0);
    // Passes the end by 4 s. The fragments come over once, and the essence is set to 0, including
    // the 10 written during the wait.
    synthesis->UpdateTimers(5.0f);
    EXPECT_FALSE(Refs::Recalibrating());
    EXPECT_EQ(Refs::StabilizedMatrixFragments(), fragments);
    EXPECT_EQ(Refs::EternumEssence(), 0.0);
    EXPECT_EQ(Refs::MatrixFragmentsStabilizing(), 0.0);
    EXPECT_EQ(Refs::CurrentRecalibrationTimeTotal(), 0.0f);
    for (EssenceType type : Types)
    {
        // The converter used goes from 20 back to 10, and the gain it kept after its run is
        // cleared as well.
        EXPECT_EQ(Record(type).CurrentCostPercent, 10.0f);
        EXPECT_EQ(Record(type).AmountGaining, 0.0);
    }
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Recalibration Complete! Gained 3 SMF."));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Recalibration Complete state reset."));
}

TEST_F(EssenceSynthesisTests, WithoutEssenceOrWhileASynthesisRunsThereIsNoRecalibration)
{
    LoadRifts();
    synthesis->UpdateAllVisuals();
    // Without essence there are no fragments, yet the timer label still shows the base time of 180
    // s, the same formula with 0 fragments.
    EXPECT_EQ(synthesis->CalculateSMFToGain(), 0.0);
    EXPECT_EQ(Text(synthesis->matrixFragmentsToGainText), "<b>Gain</b> | <color=#98C560>" +
                                                              CalcUtils::FormatNumber(0.0) +
                                                              " <color=#A5A5A5>Matrix Fragments</color>");
    EXPECT_EQ(Text(synthesis->recalibrationTimerText), CalcUtils::FormatTimeRemaining(180.0, true, true, true));
    EXPECT_FALSE(synthesis->recalibrationButton->Interactable());
    synthesis->StartRecalibration();
    EXPECT_FALSE(Refs::Recalibrating());

    // This essence would pay for 3 fragments, so from here on the running synthesis is the only
    // reason to refuse.
    Refs::SetEternumEssence(40000.0);
    SetStock(EssenceType::StellarParticles, 100.0);
    synthesis->StartSynthesis(EssenceType::StellarParticles);
    EXPECT_FALSE(synthesis->recalibrationButton->Interactable());
    // The direct call goes past the disabled button, so the method has to refuse by itself and
    // leave no fragments pending.
    synthesis->StartRecalibration();
    EXPECT_FALSE(Refs::Recalibrating());
    EXPECT_EQ(Refs::MatrixFragmentsStabilizing(), 0.0);
}

// The rows and the panel as the player reads them in each state.
TEST_F(EssenceSynthesisTests, TheRowsAndThePanelShowEachState)
{
    // A multiplier of 2 shows that the previewed gain contains it: log10(1000) = 3, and 3 x 0.9 x
    // 2 = 5.4.
    LoadRifts(10.0, 2.0);
    SetStock(EssenceType::StellarParticles, 1000.0);
    // A cost with a fraction shows the single decimal of the label; the whole cost of another row
    // still reads 10.0%.
    Record(EssenceType::EntropyFragments).CurrentCostPercent = 12.5f;
    synthesis->UpdateAllVisuals();
    EssenceConverter& stellar = Converter(EssenceType::StellarParticles);
    EXPECT_EQ(Text(stellar.nameText),
              "StellarParticles | <color=#98C560>" + CalcUtils::FormatNumber(1000.0) + "</color>");
    EXPECT_EQ(Text(Converter(EssenceType::EntropyFragments).conversionText),
              "<b>Conversion Cost</b> | <color=#C69B60>12.5%</color>");
    EXPECT_EQ(Text(stellar.conversionText), "<b>Conversion Cost</b> | <color=#C69B60>10.0%</color>");
    EXPECT_EQ(Text(stellar.gainText), "<b>Gain</b> | <color=#98C560>" + CalcUtils::FormatNumber(3.0 * 0.9 * 2.0) +
                                          " <color=#A5A5A5>Eternum Essence</color>");
    EXPECT_EQ(Text(stellar.timerText), CalcUtils::FormatTimeRemaining(10.0, true, true, true));
    EXPECT_EQ(Text(Converter(EssenceType::Chronicles).gainText), "<b>Gain</b> | <color=#98C560>" +
                                                                     CalcUtils::FormatNumber(0.0) +
                                                                     " <color=#A5A5A5>Eternum Essence</color>")
        << "no stock, no preview";
    EXPECT_EQ(Text(synthesis->recalibrationButtonText), "Stabilize");

    synthesis->StartSynthesis(EssenceType::StellarParticles);
    synthesis->UpdateTimers(4.0f);
    synthesis->UpdateAllVisuals();
    // While the run lasts, the label shows the gain stored in the record. A fresh preview would
    // differ, since the stock has already been reduced.
    EXPECT_EQ(Text(stellar.gainText), "<b>Gaining</b> | <color=#98C560>" +
                                          CalcUtils::FormatNumber(stellar.EssenceSaveData->AmountGaining) +
                                          " <color=#A5A5A5>Eternum Essence</color>");
    // 4 of 10 s fill the bar to 0.4 and leave 6 s on the timer.
    EXPECT_FLOAT_EQ(stellar.conversionProgressBar->FillAmount(), 0.4f);
    EXPECT_EQ(Text(stellar.timerText), CalcUtils::FormatTimeRemaining(6.0, true, true, true));
    // During one synthesis the idle rows and the recalibration panel show N/A, because none of
    // them can be started until it ends.
    EssenceConverter& chronicles = Converter(EssenceType::Chronicles);
    EXPECT_EQ(Text(chronicles.gainText), "<b>Gain</b> | <color=#C56260>N/A</color>");
    EXPECT_EQ(Text(chronicles.timerText), "<color=#C56260>N/A</color>");
    EXPECT_EQ(Text(synthesis->matrixFragmentsToGainText), "<b>Gain</b> | <color=#C56260>N/A</color>");
    EXPECT_EQ(Text(synthesis->recalibrationTimerText), "<color=#C56260>N/A</color>");

    // 4 + 6 = 10 s completes the synthesis. This has to come first, as a recalibration is refused
    // while one is running.
    synthesis->UpdateTimers(6.0f);
    // Overwrites the 5.4 just paid, which gives the known recalibration of 3 fragments in 225 s.
    Refs::SetEternumEssence(40000.0);
    synthesis->StartRecalibration();
    synthesis->UpdateTimers(45.0f);
    synthesis->UpdateAllVisuals();
    EXPECT_EQ(Text(synthesis->recalibrationButtonText), "Stabilizing...");
    EXPECT_EQ(Text(synthesis->matrixFragmentsToGainText), "<b>Stabilizing</b> | <color=#98C560>" +
                                                              CalcUtils::FormatNumber(3.0) +
                                                              " <color=#A5A5A5>Matrix Fragments</color>");
    // 45 of 225 s is 0.2. The fragments are shown as stabilizing, while the stabilized count stays
    // at 0 until the end.
    EXPECT_FLOAT_EQ(synthesis->recalibrationProgressBar->FillAmount(), 0.2f);
    EXPECT_EQ(Text(stellar.gainText), "<b>Gain</b> | <color=#C56260>N/A</color>");
    EXPECT_EQ(Text(synthesis->stabilizedMatrixFragmentsText),
              "<b>Stabilized Matrix Fragments</b> | <color=#98C560>" + CalcUtils::FormatNumber(0.0) + "</color>");

    // A stored total lost in the middle of a run: the bar falls back on the component's own copy.
    Refs::SetCurrentRecalibrationTimeTotal(0.0f);
    synthesis->UpdateAllVisuals();
    // The copy kept since the start still holds 225, so the bar stays at 45 / 225 = 0.2 instead of
    // dividing by the lost total of 0.
    EXPECT_FLOAT_EQ(synthesis->recalibrationProgressBar->FillAmount(), 0.2f);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Static CurrentRecalibrationTotalTime (0) invalid."));
}

// Off its tab the driver does nothing, not even a redraw; in the Void Lull it redraws without moving a timer.
TEST_F(EssenceSynthesisTests, TheDriverMovesTheTimersOnlyOnItsTabWhileTheClockMoves)
{
    LoadRifts(10.0);
    SetStock(EssenceType::StellarParticles, 1000.0);
    synthesis->StartSynthesis(EssenceType::StellarParticles);
    EssenceConverter& stellar = Converter(EssenceType::StellarParticles);

    StaticReferences::SetTimeScale(-2.0f);
    // One frame of 0.25 s at scale -2 moves the timer by 2 x 0.25 = 0.5 s. The sign gives the
    // direction of the clock and does not turn the timer back.
    Steps(1, 0.25);
    EXPECT_FLOAT_EQ(stellar.EssenceSaveData->Timer, 0.5f) << "|scale| x frame time";

    // The scale is still -2 here, so if the timer stands still the tab alone is the cause.
    for (SaveData::Tab tab : {SaveData::Tab::Zero, SaveData::Tab::FoundationOfProduction,
                              SaveData::Tab::RealmOfResearch, SaveData::Tab::ChronicleArchives})
    {
        StaticReferences::SetLayerTab(tab);
        // A marker that a redraw would replace with the remaining time, so its survival shows that
        // no redraw took place.
        stellar.timerText->SetText("untouched");
        Steps(3);
        EXPECT_FLOAT_EQ(stellar.EssenceSaveData->Timer, 0.5f);
        EXPECT_EQ(Text(stellar.timerText), "untouched");
    }

    StaticReferences::SetLayerTab(SaveData::Tab::TemporalRifts);
    // Back on the right tab with the clock stopped: the step adds 0 to the timer, but the labels
    // must still be renewed.
    StaticReferences::SetTimeScale(0.0f);
    Steps(3);
    EXPECT_FLOAT_EQ(stellar.EssenceSaveData->Timer, 0.5f);
    EXPECT_NE(Text(stellar.timerText), "untouched") << "redrawn in the Void Lull";
}

TEST_F(EssenceSynthesisTests, ASecondDriverDestroysItsOwnObject)
{
    LoadRifts();
    Engine::Scene& scene = Engine::SceneManager::ActiveScene();
    Engine::GameObject& second = scene.CreateObject("SecondDriver", &Logic(scene));
    // LoadRifts has already made the driver that Instance points to. The newcomer gives way, so
    // one press or frame is never handled by two drivers.
    second.AddComponent<TemporalRiftsProductionManager>();
    Steps(1);
    EXPECT_EQ(scene.Find("SecondDriver", true), nullptr);
    EXPECT_EQ(TemporalRiftsProductionManager::Instance.Get(), driver);
}

// A tree imported while a synthesis runs replaces the old one whole: the converters take the new records at once
// (creating the missing ones), so the old run neither goes on nor pays into the new tree.
TEST_F(EssenceSynthesisTests, AnImportDuringASynthesisBindsTheImportedRecords)
{
    // The old run is halfway, at 5 of 10 s, when the tree is replaced.
    LoadRifts(10.0, 1.0);
    SetStock(EssenceType::StellarParticles, 1e6);
    synthesis->StartSynthesis(EssenceType::StellarParticles);
    synthesis->UpdateTimers(5.0f);

    auto imported = std::make_unique<SaveData>();
    // An imported run with 8 of its 10 s behind it. Its gain of 7 and cost of 30 are values the
    // old tree does not hold, so they can be told apart from it.
    EssenceSaveData running;
    running.IsConverting = true;
    running.Timer = 8.0f;
    running.AmountGaining = 7.0;
    running.CurrentCostPercent = 30.0f;
    imported->TemporalRiftSaveData.SavedEssenceConverters[EssenceType::Chronotons] = running;
    imported->TemporalRiftSaveData.Recalibrating = false;
    // The tree is installed before LoadData is raised. In the other order the converters would
    // look up their records in the old tree and stay bound to it.
    StaticReferences::InstallTree(std::move(imported));
    ::Corvanta::EventHandler::LoadData();

    EXPECT_EQ(Refs::SavedEssenceConverters().size(), Types.size()) << "missing entries are created";
    // Addresses are compared, not values: a converter must point at the entry in the live tree's
    // own map, so that what it writes is part of the next save.
    for (EssenceType type : Types)
        EXPECT_EQ(Converter(type).EssenceSaveData, &Refs::SavedEssenceConverters().at(type));
    EXPECT_FALSE(Record(EssenceType::StellarParticles).IsConverting);
    EXPECT_TRUE(Record(EssenceType::Chronotons).IsConverting);
    // 8 + 2 = 10 s completes the imported run. It pays the stored 7 and does not work the gain out
    // anew from the stock.
    synthesis->UpdateTimers(2.0f);
    EXPECT_DOUBLE_EQ(Refs::EternumEssence(), 7.0) << "only the imported run pays";
    // Still 30 and not 40: the end of a run leaves the cost alone, because the step up belongs to
    // the start.
    EXPECT_EQ(Record(EssenceType::Chronotons).CurrentCostPercent, 30.0f);

    // An imported recalibration brings its total for the bar.
    auto recalibrating = std::make_unique<SaveData>();
    recalibrating->TemporalRiftSaveData.Recalibrating = true;
    recalibrating->TemporalRiftSaveData.RecalibrationTime = 100.0f;
    recalibrating->TemporalRiftSaveData.CurrentRecalibrationTimeTotal = 300.0f;
    StaticReferences::InstallTree(std::move(recalibrating));
    ::Corvanta::EventHandler::LoadData();
    // The component's own copy is filled from the tree on loading. Without it, the bar would have
    // nothing to fall back on if the stored total were lost.
    EXPECT_EQ(synthesis->currentRecalibrationTimeTotal_Instance, 300.0f);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "EssenceSynthesis Start: Synced local total time: 300"));
    // No redraw was asked for here: loading the tree renews the panel by itself.
    EXPECT_EQ(Text(synthesis->recalibrationButtonText), "Stabilizing...");
}

TEST_F(EssenceSynthesisTests, ThePublicResetReturnsEveryStateToIdleAndKeepsTheFragments)
{
    LoadRifts();
    Refs::SetStabilizedMatrixFragments(4.0);
    SetStock(EssenceType::StellarParticles, 1e6);
    // The reset is called in the middle of this run, whose cost has already gone up to 20.
    synthesis->StartSynthesis(EssenceType::StellarParticles);
    Refs::SetEternumEssence(40000.0);
    synthesis->ResetConvertersAndRecalibration();
    EXPECT_FALSE(synthesis->AnyRunningConverters());
    EXPECT_EQ(Record(EssenceType::StellarParticles).CurrentCostPercent, 10.0f);
    EXPECT_EQ(Record(EssenceType::StellarParticles).AmountGaining, 0.0);
    // The essence held is cleared, and the gain of the interrupted run is dropped without being
    // paid.
    EXPECT_EQ(Refs::EternumEssence(), 0.0);
    // Stabilized fragments are the lasting reward of earlier recalibrations, so the reset must
    // leave them as they are.
    EXPECT_EQ(Refs::StabilizedMatrixFragments(), 4.0);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Essence Converters & Recalibration State Reset"));
}

} // namespace RiftTests
