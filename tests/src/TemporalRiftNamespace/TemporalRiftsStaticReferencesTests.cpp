/*
 * Checks how fractional stock values become stored values. The first test feeds ToWholeCount
 * directly with ordinary, extreme and NaN doubles. The second goes through the setters and then
 * looks at what was kept, either in the live save tree or through the matching getter. Chronicles
 * are stored as whole 64-bit counts, while the other stocks stay floating point and have a floor
 * of zero.
 */
#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "src/StaticReferences.h"
#include "src/TemporalRiftNamespace/TemporalRiftsStaticReferences.h"
#include "tests/src/RealmFixture.h"

namespace RiftTests
{

using TemporalRiftNamespace::TemporalRiftsStaticReferences;
using Refs = TemporalRiftsStaticReferences;

class TemporalRiftsStaticReferencesTests : public RealmTests::RealmTest
{
};

constexpr std::int64_t Max64 = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t Min64 = std::numeric_limits<std::int64_t>::min();

// The cut to a 64-bit count is defined for every double: no input reaches the undefined cast.
TEST_F(TemporalRiftsStaticReferencesTests, TheCutToAWholeCountIsClampedForEveryDouble)
{
    // The cut goes toward zero, so 13.5 gives 13 and -13.5 gives -13. Doubles just below 2^63 are
    // 1024 apart, so 9223372036854774784 is the largest one that still fits and must come through
    // unchanged.
    const double inf = std::numeric_limits<double>::infinity();
    const struct
    {
        double value;
        std::int64_t expected;
    } cases[] = {
        {13.5, 13},
        {-13.5, -13},
        {0.99, 0},
        {1e30, Max64},
        {inf, Max64},
        {9223372036854775808.0, Max64}, // 2^63, one past the range
        {9223372036854774784.0, 9223372036854774784},
        {-1e30, Min64},
        {-inf, Min64},
        {-9223372036854775808.0, Min64}, // -2^63 is in range
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Refs::ToWholeCount(c.value), c.expected) << c.value;
}

// Each stock's setter clamps as its realm stores it; the Chronicles cut and clamp, including what an imported cost
// of 0 % or below could ask of them (a stock pushed past 2^63).
TEST_F(TemporalRiftsStaticReferencesTests, TheSettersClampAsEachStockIsStored)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        double value;
        std::int64_t stored;
    } chronicles[] = {{15.0 - 1.5, 13}, {-5.0, 0}, {1e30, Max64}, {inf, Max64}, {nan, 0}, {-inf, 0}};
    // Reads the field in the save tree, not a getter, so the stored integer itself is checked.
    // Negative input ends at 0 here, although ToWholeCount alone would keep it negative.
    for (const auto& c : chronicles)
    {
        Refs::SetChronicles(c.value);
        EXPECT_EQ(::Corvanta::SaveData::StaticReferences::LiveTree().ChronicleArchivesSaveDataData.Chronicles, c.stored)
            << c.value;
    }

    Refs::SetEternumEssence(-5.0);
    EXPECT_EQ(Refs::EternumEssence(), 0.0);
    Refs::SetRecalibrationTime(-0.2f);
    EXPECT_EQ(Refs::RecalibrationTime(), 0.0f);
    Refs::SetCurrentRecalibrationTimeTotal(-1.0f);
    Refs::SetStabilizedMatrixFragments(-1.0);
    Refs::SetMatrixFragmentsStabilizing(-1.0);
    EXPECT_EQ(Refs::CurrentRecalibrationTimeTotal(), 0.0f);
    EXPECT_EQ(Refs::StabilizedMatrixFragments(), 0.0);
    EXPECT_EQ(Refs::MatrixFragmentsStabilizing(), 0.0);

    Refs::SetTemporalWorkers(0.5);
    EXPECT_EQ(Refs::TemporalWorkers(), 0.5) << "read as stored, not at least 1";
    // Infinity is capped at the largest finite double, so the stock stays finite.
    Refs::SetEntropyFragments(inf);
    EXPECT_EQ(Refs::EntropyFragments(), std::numeric_limits<double>::max());
    // The array deduces one pair type, so it compiles only while these setters and getters share
    // the same signatures.
    for (auto [set, get] : {std::pair{&Refs::SetStellarParticles, &Refs::StellarParticles},
                            std::pair{&Refs::SetEntropyFragments, &Refs::EntropyFragments},
                            std::pair{&Refs::SetChronotons, &Refs::Chronotons},
                            std::pair{&Refs::SetTemporalWorkers, &Refs::TemporalWorkers}})
    {
        set(-3.0);
        EXPECT_EQ(get(), 0.0);
    }
}

} // namespace RiftTests
