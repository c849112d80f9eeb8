/*
 * Verifies that the static accessors for the engines' save data read and write the live save tree,
 * without building a scene. Every test starts on a newly installed tree, writes through the
 * setters and then inspects the record directly, so a getter and setter that share the same wrong
 * field cannot hide each other. The number properties go through one table, while clamping and
 * flags have tests of their own.
 */
#include <memory>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "src/EnginesOfExpansionNamespace/EnginesOfExpansionStaticReferences.h"
#include "src/SaveData/SaveDataSerializer.h"
#include "src/StaticReferences.h"

namespace
{

using Corvanta::SaveData::AutoButtonCycleState;
using Corvanta::SaveData::EoeResetOnPrestige;
using Corvanta::SaveData::SaveData;
using Corvanta::SaveData::SaveDataSerializer;
using Corvanta::SaveData::StaticReferences;
using Refs = EnginesOfExpansionNamespace::EnginesOfExpansionStaticReferences;

class EnginesOfExpansionStaticReferencesTests : public testing::Test
{
protected:
    // The tree is global state, so installing a new one for each test keeps values written by one
    // test from reaching the next.
    void SetUp() override { StaticReferences::InstallTree(std::make_unique<SaveData>()); }
};

TEST_F(EnginesOfExpansionStaticReferencesTests, EachNumberPropertyReachesItsOwnFieldOfTheLiveTree)
{
    // Ties a property's setter and getter to the field they should use. The member pointer lets
    // the same loop look into whichever record is live. A new number property needs a row here to
    // be covered, both for its own access and for the check that others leave it alone.
    struct Case
    {
        const char* name;
        void (*set)(double);
        double (*get)();
        double EoeResetOnPrestige::*field;
    };
    const Case cases[] = {
        {"TimeCoreLevel", Refs::SetTimeCoreLevel, Refs::TimeCoreLevel, &EoeResetOnPrestige::TimeCoreLevel},
        {"TimeCoreProgress", Refs::SetTimeCoreProgress, Refs::TimeCoreProgress, &EoeResetOnPrestige::TimeCoreProgress},
        {"ChronotonDrillLevel", Refs::SetChronotonDrillLevel, Refs::ChronotonDrillLevel,
         &EoeResetOnPrestige::ChronotonDrillLevel},
        {"ChronotonDrillProgress", Refs::SetChronotonDrillProgress, Refs::ChronotonDrillProgress,
         &EoeResetOnPrestige::ChronotonDrillProgress},
        {"Chronotons", Refs::SetChronotons, Refs::Chronotons, &EoeResetOnPrestige::Chronotons},
        {"EnergyAmplifierBuffRemainingTime", Refs::SetEnergyAmplifierBuffRemainingTime,
         Refs::EnergyAmplifierBuffRemainingTime, &EoeResetOnPrestige::EnergyAmplifierBuffRemainingTime},
        {"EnergyAmplifierCharge", Refs::SetEnergyAmplifierCharge, Refs::EnergyAmplifierCharge,
         &EoeResetOnPrestige::EnergyAmplifierCharge},
        {"TemporalAcceleratorCharge", Refs::SetTemporalAcceleratorCharge, Refs::TemporalAcceleratorCharge,
         &EoeResetOnPrestige::TemporalAcceleratorCharge},
        {"ResonanceBuffRemainingTime", Refs::SetResonanceBuffRemainingTime, Refs::ResonanceBuffRemainingTime,
         &EoeResetOnPrestige::ResonanceBuffRemainingTime},
        {"ResonanceCharge", Refs::SetResonanceCharge, Refs::ResonanceCharge, &EoeResetOnPrestige::ResonanceCharge},
        {"ResonanceMultiplier", Refs::SetResonanceMultiplier, Refs::ResonanceMultiplier,
         &EoeResetOnPrestige::ResonanceMultiplier},
    };
    // Starts above zero and grows by one per case, so the first property gets 1.5 and the second
    // 2.5. No value equals the zero default, and halves are exact in a double, which allows plain
    // equality.
    double value = 1.5;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A tree installed after the first use is the one reached.
        StaticReferences::InstallTree(std::make_unique<SaveData>());
        // The record is fetched again after each install, because a reference into the previous
        // tree would no longer be valid.
        c.set(value);
        const EoeResetOnPrestige& record = StaticReferences::LiveTree().EnginesOfExpansionSaveDataData.ResetOnPrestige;
        // Checking the field as well as the getter catches a pair that agrees with itself but uses
        // another property's storage.
        EXPECT_EQ(record.*c.field, value);
        EXPECT_EQ(c.get(), value);
        // No other field moved.
        int moved = 0;
        // Each comparison adds 1 when a field differs from zero. A setter that also wrote a second
        // listed field would give 2 and fail. This relies on all listed fields being zero in a new
        // tree.
        for (const Case& other : cases)
            moved += record.*other.field != 0.0;
        EXPECT_EQ(moved, 1);
        value += 1.0;
    }
}

// A negative stock of Chronotons is stored as 0, while charge and progress keep -4 unchanged. Code
// that lowers those two has to guard against going below zero itself.
TEST_F(EnginesOfExpansionStaticReferencesTests, OnlyTheChronotonsSetterClamps)
{
    Refs::SetChronotons(-4.0);
    EXPECT_EQ(Refs::Chronotons(), 0.0);
    Refs::SetEnergyAmplifierCharge(-4.0);
    Refs::SetTimeCoreProgress(-4.0);
    EXPECT_EQ(Refs::EnergyAmplifierCharge(), -4.0);
    EXPECT_EQ(Refs::TimeCoreProgress(), -4.0);
}

// Flags are set together and then read from the record, some from the part that is reset on
// prestige and some from the part around it.
TEST_F(EnginesOfExpansionStaticReferencesTests, FlagsReachTheirFieldsAndTheAcceleratorFlagIsStoredUnderItsOldKey)
{
    Refs::SetTemporalAcceleratorUnlocked(true);
    Refs::SetEnergyAmplifierUnlocked(true);
    Refs::SetResonanceChamberBuffActive(true);
    Refs::SetPerfectResonanceScore(true);
    Refs::SetTemporalAcceleratorTarget(true);
    Refs::SetAutoButtonCycleState(AutoButtonCycleState::AutoEnabled);
    Refs::SetEnergyAmplifierAutoActivate(true);

    const auto& record = StaticReferences::LiveTree().EnginesOfExpansionSaveDataData;
    EXPECT_TRUE(record.ResetOnPrestige.TemnporalAcceleratorUnlocked);
    EXPECT_TRUE(record.ResetOnPrestige.EnergyAmplifierUnlocked);
    EXPECT_TRUE(record.ResetOnPrestige.ResonanceChamberBuffActive);
    // These two were never set. They would turn true if the Chamber's buff setter wrote its unlock
    // flag, or if the Amplifier's unlock setter wrote its buff flag.
    EXPECT_FALSE(record.ResetOnPrestige.ResonanceChamberUnlocked);
    EXPECT_FALSE(record.ResetOnPrestige.EnergyAmplifierBuffActive);
    EXPECT_TRUE(record.PerfectResonanceScore);
    EXPECT_TRUE(record.TemporalAcceleratorTarget);
    EXPECT_EQ(record.AutoButtonCycleState, AutoButtonCycleState::AutoEnabled);
    EXPECT_TRUE(record.EnergyAmplifierAutoActivate);
    // The field's spelling doubles as its key in the stored JSON, so changing it in one place
    // would change the save format. Going through the serializer pins the key itself, which the
    // field check above cannot do.
    const nlohmann::json stored = SaveDataSerializer::ToJson(StaticReferences::LiveTree());
    EXPECT_EQ(stored["EnginesOfExpansionSaveDataData"]["ResetOnPrestige"]["TemnporalAcceleratorUnlocked"], true);
}

} // namespace
