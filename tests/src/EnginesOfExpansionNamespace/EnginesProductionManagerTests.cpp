#include "EnginesFixture.h"
#include "src/Utilities/CalcUtils.h"

namespace EnginesTests
{

using ::Corvanta::Utilities::CalcUtils;

class EnginesProductionManagerTests : public EnginesTest
{
protected:
    // Every engine bought and under way: a Core and a Drill at level 1, the Amplifier and the Chamber charging and
    // the Accelerator charging.
    void Running()
    {
        Refs::SetTimeCoreLevel(1);
        Refs::SetChronotonDrillLevel(1);
        Refs::SetChronotons(1000.0);
        Refs::SetEnergyAmplifierUnlocked(true);
        Refs::SetAutoButtonCycleState(AutoButtonCycleState::AutoDisabled);
        Refs::SetTemporalAcceleratorUnlocked(true);
        Refs::SetResonanceChamberUnlocked(true);
    }
};

TEST_F(EnginesProductionManagerTests, EnginesAdvanceOnlyOnTheEnginesTabWithTheClockMovingAndAreRedrawnOnEveryTab)
{
    struct Case
    {
        const char* name;
        SaveData::Tab tab;
        float scale;
        bool advances;
    };
    const Case cases[] = {
        {"engines tab, clock moving", SaveData::Tab::EnginesOfExpansion, 1.0f, true},
        {"engines tab, Void Lull", SaveData::Tab::EnginesOfExpansion, 0.0f, false},
        {"another forward tab", SaveData::Tab::FoundationOfProduction, 1.0f, false},
        {"a backward tab", SaveData::Tab::RealmOfResearch, -1.0f, false},
    };
    Build();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        StaticReferences::InstallTree(std::make_unique<SaveData>());
        Running();
        StaticReferences::SetLayerTab(c.tab);
        StaticReferences::SetTimeScale(c.scale);
        Steps(60);
        EXPECT_EQ(Refs::TimeCoreProgress() > 0.0, c.advances);
        EXPECT_EQ(Refs::ChronotonDrillProgress() > 0.0, c.advances);
        EXPECT_EQ(Refs::EnergyAmplifierCharge() > 0.0, c.advances);
        EXPECT_EQ(Refs::TemporalAcceleratorCharge() > 0.0, c.advances);
        EXPECT_EQ(Refs::ResonanceCharge() > 0.0, c.advances);

        if (c.advances)
            continue;
        // A stock changed elsewhere shows on the next frame, though nothing runs.
        Refs::SetChronotons(777.0);
        Steps(1);
        EXPECT_TRUE(Contains(Text(drill->chronotonCountText), CalcUtils::FormatNumber(777.0)))
            << Text(drill->chronotonCountText);
        FopRefs::SetResurgenceEnergy(4321.0);
        Steps(1);
        EXPECT_TRUE(Contains(Text(core->costText), CalcUtils::FormatNumber(4321.0))) << Text(core->costText);
    }
}

TEST_F(EnginesProductionManagerTests, TheScaledStepDrivesProgressAndChargingWhileTheAcceleratorChargesOnRealTime)
{
    Build();
    Running();
    StaticReferences::SetTimeScale(2.0f);
    Steps(60);
    EXPECT_NEAR(Refs::TimeCoreProgress(), 2.0, 1e-4);
    EXPECT_NEAR(Refs::ChronotonDrillProgress(), 2.0, 1e-4);
    // 1% of about 1000 Chronotons per scaled second, for 2 scaled seconds, for each of the two.
    EXPECT_NEAR(Refs::EnergyAmplifierCharge(), 20.0, 0.5);
    EXPECT_NEAR(Refs::ResonanceCharge(), 20.0, 0.5);
    EXPECT_NEAR(Refs::TemporalAcceleratorCharge(), 1.0, 1e-4);
}

TEST_F(EnginesProductionManagerTests, ABuffEndingInTheAmplifiersStepChangesTheCoresOutputFromTheNextFrameOn)
{
    Build();
    Running();
    // The Core completes its cycle in the same frame in which the Amplifier's buff runs out.
    Refs::SetTimeCoreProgress(50.0 - 1.0 / 120.0);
    Refs::SetEnergyAmplifierBuffActive(true);
    Refs::SetEnergyAmplifierCharge(50.0);
    Refs::SetEnergyAmplifierBuffRemainingTime(1.0 / 120.0);
    Steps(1);
    EXPECT_FALSE(Refs::EnergyAmplifierBuffActive());
    EXPECT_DOUBLE_EQ(FopRefs::ResurgenceEnergy(), 200.0);
}

} // namespace EnginesTests
