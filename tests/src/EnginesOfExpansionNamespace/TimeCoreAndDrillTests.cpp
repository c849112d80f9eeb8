/*
 * Steps the Core and the Drill by hand and checks how production, purchases and the progress line
 * act on the shared saved state. A test writes levels, progress and stocks through Refs and
 * FopRefs, runs an engine method or fires the buy button, then reads the same state or the texts
 * back. Both engines start with a cycle of 50 units and pay 100 Resurgence Energy or 0.1
 * Chronotons per level and cycle. Where a test changes a stat's base value, it calls CacheStat
 * before using the engine again.
 */
#include <cmath>
#include <limits>

#include "EnginesFixture.h"
#include "src/UpgradeSystem/UpgradableStat.h"

namespace EnginesTests
{

using UpgradeSystem::StatType;

class TimeCoreAndDrillTests : public EnginesTest
{
protected:
    void SetUp() override
    {
        EnginesTest::SetUp();
        // Build has to come before the test bodies, which use core and drill straight away.
        Build();
        // Nothing advances by itself: each test steps the engines by hand.
        StaticReferences::SetLayerTab(SaveData::Tab::Zero);
    }
};

// For the first case, 10 + 125 = 135 units hold two cycles of 50 and leave 35. At level 1 that
// pays 200 Resurgence Energy and 0.2 Chronotons. A level 0 engine does not even add the step to
// its progress.
TEST_F(TimeCoreAndDrillTests, AStepPaysEveryCompletedCycleAtTheProductionOfThatMomentAndKeepsTheRemainder)
{
    struct Case
    {
        const char* name;
        double level, progress;
        float step;
        double progressAfter, cyclesPaid;
    };
    const Case cases[] = {
        {"two cycles and a remainder", 1, 10, 125.0f, 35, 2},
        {"exactly one cycle", 2, 0, 50.0f, 0, 1},
        {"short of a cycle", 3, 20, 29.0f, 49, 0},
        {"level 0 stands", 0, 10, 125.0f, 10, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Both stocks restart at zero, so the sums checked below are this case's payout alone.
        FopRefs::SetResurgenceEnergy(0.0);
        Refs::SetChronotons(0.0);
        Refs::SetTimeCoreLevel(c.level);
        Refs::SetTimeCoreProgress(c.progress);
        Refs::SetChronotonDrillLevel(c.level);
        Refs::SetChronotonDrillProgress(c.progress);
        core->Produce(c.step);
        drill->Produce(c.step);
        EXPECT_DOUBLE_EQ(Refs::TimeCoreProgress(), c.progressAfter);
        EXPECT_DOUBLE_EQ(Refs::ChronotonDrillProgress(), c.progressAfter);
        EXPECT_DOUBLE_EQ(FopRefs::ResurgenceEnergy(), c.cyclesPaid * 100.0 * c.level);
        EXPECT_DOUBLE_EQ(Refs::Chronotons(), c.cyclesPaid * 0.1 * c.level);
    }
}

TEST_F(TimeCoreAndDrillTests, BuffsMultiplyTheCoreByBothAndTheDrillByTheChamberOnly)
{
    Refs::SetTimeCoreLevel(2);
    Refs::SetChronotonDrillLevel(2);
    EXPECT_DOUBLE_EQ(core->Production(), 200.0);
    Refs::SetEnergyAmplifierBuffActive(true);
    Refs::SetResonanceChamberBuffActive(true);
    Refs::SetResonanceMultiplier(5.0);
    EXPECT_DOUBLE_EQ(core->Production(), 200.0 * 2.0 * 5.0);
    // The Amplifier's factor of 2 is missing here: the Drill gives 0.2 x 5 = 1, while the Core
    // gives 200 x 2 x 5 = 2000.
    EXPECT_DOUBLE_EQ(drill->Production(), 0.2 * 5.0);

    // Every cycle of one step is paid at the buff of that moment.
    Refs::SetChronotonDrillProgress(0.0);
    drill->Produce(150.0f);
    EXPECT_DOUBLE_EQ(Refs::Chronotons(), 3.0 * 0.2 * 5.0);

    // Without its Amplifier reference the Core applies neither buff.
    core->energyAmplifier = nullptr;
    // Both buffs are still active in the saved state, yet the Core falls back to its plain 2 x
    // 100.
    EXPECT_DOUBLE_EQ(core->Production(), 200.0);
}

TEST_F(TimeCoreAndDrillTests, PurchasesAddTheLevelsBeforeSpendingThePriceTheyWereQuoted)
{
    struct Case
    {
        const char* name;
        SaveData::BuyMode mode;
        bool rounded;
        double level, energy;
        double levelAfter, energyAfter;
        const char* label;
        bool interactableAfter;
    };
    // Core: 100 x 2^level per level.
    const Case cases[] = {
        {"one level", SaveData::BuyMode::Buy1, false, 0, 150, 1, 50, "Buy (1)", false},
        {"max buys what pays", SaveData::BuyMode::BuyMax, false, 0, 750, 3, 50, "Buy (1)", false},
        {"max with too little shows 1", SaveData::BuyMode::BuyMax, false, 2, 100, 2, 100, "Buy (1)", false},
        {"rounded bulk at 37 buys 3", SaveData::BuyMode::Buy10, true, 37, 1e15, 40, 1e15 - 100 * 7 * std::pow(2, 37),
         "Buy (10)", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        StaticReferences::SetPurchaseMode(c.mode);
        StaticReferences::SetRoundedBulkBuy(c.rounded);
        Refs::SetTimeCoreLevel(c.level);
        FopRefs::SetResurgenceEnergy(c.energy);
        // No UpdateUI call follows, so the click itself must refresh the label and the button
        // checked below.
        core->purchaseButton->onClick.Invoke();
        EXPECT_DOUBLE_EQ(Refs::TimeCoreLevel(), c.levelAfter);
        EXPECT_DOUBLE_EQ(FopRefs::ResurgenceEnergy(), c.energyAfter);
        EXPECT_EQ(Text(core->purchaseButtonText), c.label);
        EXPECT_EQ(core->purchaseButton->IsInteractable(), c.interactableAfter);
    }
}

TEST_F(TimeCoreAndDrillTests, APriceThatIsNotANumberIsRefused)
{
    // A ratio of 1 makes the price curve divide 0 by 0.
    core->costExponent = 1.0;
    FopRefs::SetResurgenceEnergy(500.0);
    // Comparisons with NaN are false, so a bare "price above stock" test would let this purchase
    // through and turn the stock into NaN.
    core->PurchaseBuildings();
    EXPECT_EQ(Refs::TimeCoreLevel(), 0.0);
    EXPECT_EQ(FopRefs::ResurgenceEnergy(), 500.0);
    core->UpdateUI();
    EXPECT_FALSE(core->purchaseButton->IsInteractable());
}

TEST_F(TimeCoreAndDrillTests, TheCoresCycleCountSaturatesInsteadOfOverflowing)
{
    // 1e7 units at 0.001 per cycle are 1e10 cycles, more than an int can hold. The count stops at
    // 2147483647, and only those cycles are paid and taken off the progress, so about 7852516
    // units remain.
    core->GetStat(StatType::EoEBaseDuration)->baseValue = 1e-3;
    core->GetStat(StatType::EoEBaseDuration)->CacheStat();
    Refs::SetTimeCoreLevel(1);
    Refs::SetTimeCoreProgress(1e7);
    // A step of zero length still pays the cycles already waiting in the progress.
    core->Produce(0.0f);
    constexpr double Most = std::numeric_limits<int>::max();
    EXPECT_DOUBLE_EQ(FopRefs::ResurgenceEnergy(), Most * 100.0);
    EXPECT_NEAR(Refs::TimeCoreProgress(), 1e7 - Most * 1e-3, 1e-3);
}

TEST_F(TimeCoreAndDrillTests, ADurationOfZeroOrBelowStandsTheEngineWithOneWarningUntilItIsPositiveAgain)
{
    Engine::LogCapture log;
    for (LevelledEngine* engine : {static_cast<LevelledEngine*>(core), static_cast<LevelledEngine*>(drill)})
    {
        SCOPED_TRACE(engine->Name());
        log.Clear();
        // The Core's last step in this loop completes a cycle and pays energy, which would spoil
        // the Drill's check for zero. Chronotons need no reset because the Drill comes last.
        FopRefs::SetResurgenceEnergy(0.0);
        UpgradeSystem::UpgradableStat& duration = *engine->GetStat(StatType::EoEBaseDuration);
        engine->SetLevel(1);
        engine->SetProgress(10);
        for (double bad : {0.0, -5.0})
        {
            duration.baseValue = bad;
            duration.CacheStat();
            for (int i = 0; i < 3; ++i)
                engine->Produce(100.0f);
        }
        EXPECT_EQ(engine->Progress(), 10.0);
        EXPECT_EQ(FopRefs::ResurgenceEnergy(), 0.0);
        EXPECT_EQ(Refs::Chronotons(), 0.0);
        // Six steps over two bad durations give one warning, and it names the first value, 0.
        ASSERT_EQ(log.Count(Engine::LogLevel::Warning), 1);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, engine->Name()));
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "duration 0"));

        duration.baseValue = 50.0;
        duration.CacheStat();
        // The progress kept while standing counts again: 10 + 45 = 55 completes one cycle and
        // leaves 5.
        engine->Produce(45.0f);
        EXPECT_EQ(engine->Progress(), 5.0);
    }
}

TEST_F(TimeCoreAndDrillTests, TheProgressLineShowsTheTimeLeftAtTheEnginesOwnRate)
{
    StaticReferences::SetUseScaledTimeForValues(true);
    Refs::SetTimeCoreLevel(1);
    Refs::SetTimeCoreProgress(10);
    UpgradeSystem::UpgradableStat& rate = *core->GetStat(StatType::EoEProgressPerSecond);
    rate.baseValue = 2.0;
    rate.CacheStat();
    core->UpdateUI();
    // 40 units left at 2 per second.
    EXPECT_TRUE(Contains(Text(core->progressText), ">20</mspace><color=#A5A5A5>s")) << Text(core->progressText);
    EXPECT_TRUE(Contains(Text(core->progressText), "Resurgence Energy</b>")) << Text(core->progressText);

    // A rate of 0 with units still to go shows as Infinity.
    rate.baseValue = 0.0;
    rate.CacheStat();
    core->UpdateUI();
    EXPECT_TRUE(Contains(Text(core->progressText), "Infinity")) << Text(core->progressText);

    rate.baseValue = 1.0;
    rate.CacheStat();
    StaticReferences::SetUseScaledTimeForValues(false);
    StaticReferences::SetTimeScale(0.0f);
    // The Drill's own rate was not touched above. With scaled values switched off and the time
    // scale at 0, its line shows Infinity in its own colour.
    drill->UpdateUI();
    EXPECT_TRUE(Contains(Text(drill->progressText), "<color=#C56260>Infinity")) << Text(drill->progressText);
}

} // namespace EnginesTests
