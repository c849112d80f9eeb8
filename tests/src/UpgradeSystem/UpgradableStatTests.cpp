/*
 * Checks how a stat combines its base value with additive and multiplicative modifiers, caches the
 * result, and describes it as coloured text. Value and text have separate dirty flags: CacheStat
 * marks both, and a cached read rebuilds its own part when marked. Changing the base or the
 * modifier lists marks nothing, so a caller must invoke CacheStat before cached reads show the
 * change. One fixture supplies an empty start, and a second derived from it holds a stat with four
 * named modifiers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "src/StaticReferences.h"
#include "src/UpgradeSystem/UpgradableStat.h"
#include "src/UpgradeSystem/UpgradeSo.h"
#include "src/Utilities/CalcUtils.h"

using Corvanta::Utilities::CalcUtils;
using UpgradeSystem::Modifier;
using UpgradeSystem::UpgradableStat;
using UpgradeSystem::UpgradeSo;
using NumberTypes = CalcUtils::NumberTypes;
using Corvanta::SaveData::StaticReferences;

namespace
{

// Green marks a gain, red a loss and white a neutral value or a heading; the text is compared
// literally, so these must match the stat's own tags.
const std::string Green = "<color=#98C560>";
const std::string Red = "<color=#C56260>";
const std::string White = "<color=#CCCCCC>";

// Breakdown texts follow the live tree's notation; every test starts from a new-game tree.
class UpgradableStatTests : public testing::Test
{
protected:
    void SetUp() override { StaticReferences::InstallTree(std::make_unique<Corvanta::SaveData::SaveData>()); }
    void TearDown() override { StaticReferences::InstallTree(std::make_unique<Corvanta::SaveData::SaveData>()); }
};

// A stat holding (10 + 5 - 2) × 2 × 1.5 = 39, its records naming four upgrades.
class ModifiedStat : public UpgradableStatTests
{
protected:
    ModifiedStat()
    {
        alpha.upgradeName = "Alpha";
        beta.upgradeName = "Beta";
        gamma.upgradeName = "Gamma";
        delta.upgradeName = "Delta";
        stat.baseValue = 10.0;
        // A record is given as value, level and source upgrade; the source supplies the name in
        // the breakdown.
        stat.AddAdditiveModifier({5.0, 1, &alpha});
        stat.AddAdditiveModifier({-2.0, 1, &beta});
        stat.AddMultiplicativeModifier({2.0, 1, &gamma});
        stat.AddMultiplicativeModifier({1.5, 1, &delta});
    }

    // The upgrades are declared before the stat, so they are destroyed after it and its records do
    // not outlive their sources.
    UpgradeSo alpha, beta, gamma, delta;
    UpgradableStat stat;
};

// Expected modifier amounts go through the same formatter as the stat, so the breakdown tests
// check the layout around them rather than the digits.
std::string Number(double value)
{
    return CalcUtils::FormatNumber(value, NumberTypes::Standard);
}

} // namespace

TEST_F(ModifiedStat, ValueAddsThenMultipliesInListOrder)
{
    EXPECT_DOUBLE_EQ(stat.GetValue(), 39.0);
    EXPECT_DOUBLE_EQ(stat.CachedValue(), 39.0);
}

TEST_F(UpgradableStatTests, ValueTable)
{
    struct ValueCase
    {
        double baseValue;
        bool floored;
        double expected;
    };
    // Flooring goes towards negative infinity, not towards zero: -1.5 becomes -2.
    const ValueCase cases[] = {
        {7.25, false, 7.25}, {7.25, true, 7.0}, {2.999, true, 2.0}, {-1.5, true, -2.0}, {-1.5, false, -1.5},
    };
    for (const ValueCase& c : cases)
    {
        UpgradableStat stat(c.baseValue, c.floored);
        EXPECT_EQ(stat.CachedValue(), c.expected) << c.baseValue << " floored " << c.floored;
        // The cache keeps the unfloored value.
        stat.Floored = false;
        EXPECT_EQ(stat.CachedValue(), c.baseValue);
    }
}

TEST_F(UpgradableStatTests, CachesHoldUntilInvalidatedAndRefreshIndependently)
{
    UpgradableStat stat(4.0);
    EXPECT_TRUE(stat.IsDirty());
    EXPECT_TRUE(stat.IsDirtyBreakdown());

    EXPECT_EQ(stat.CachedValue(), 4.0);
    EXPECT_FALSE(stat.IsDirty());
    EXPECT_TRUE(stat.IsDirtyBreakdown()); // the text is rebuilt on its own request only

    stat.baseValue = 6.0;
    stat.AddAdditiveModifier({1.0, 1, nullptr});
    EXPECT_EQ(stat.CachedValue(), 4.0); // neither assignment nor list changes invalidate
    // GetValue computes afresh, 6 + 1 = 7, while the cached read above still gives the old 4.
    EXPECT_EQ(stat.GetValue(), 7.0);

    // The text was still dirty, so this first build already sees the base of 6.
    const std::string before = stat.CachedBreakdown();
    EXPECT_FALSE(stat.IsDirtyBreakdown());
    EXPECT_NE(before.find("<b>Base</b></color>: 6"), std::string::npos);

    // CacheStat only marks the two caches; nothing is computed until the next cached read.
    stat.CacheStat();
    EXPECT_TRUE(stat.IsDirty());
    EXPECT_TRUE(stat.IsDirtyBreakdown());
    // Building the text reads the value, refreshing that cache too.
    stat.CachedBreakdown();
    EXPECT_FALSE(stat.IsDirty());
    EXPECT_EQ(stat.CachedValue(), 7.0);

    stat.baseValue = 8.0;
    EXPECT_EQ(stat.CachedBreakdown(), stat.CachedBreakdown());
    // The text still shows the base of 6, since no CacheStat followed the assignment.
    EXPECT_EQ(stat.CachedBreakdown().find(": 8"), std::string::npos);
}

TEST_F(ModifiedStat, BreakdownListsEveryModifierWithItsColourAndTheTotal)
{
    // A positive additive line starts with a plus and a space, a negative one with a space alone,
    // and a multiplicative one with a star. The total comes twice, in the chosen notation and
    // again after AKA.
    const std::string expected =
        White + "<b>Base</b></color>: 10" + "\n" + White + "<b>Additive bonuses</b></color>\n" + "+ " + Green + "<b>" +
        Number(5) + "</b></color> from <b>Alpha</b>\n" + " " + Red + "<b>" + Number(-2) +
        "</b></color> from <b>Beta</b>\n" + "\n" + White + "<b>Multiplicative bonuses</b></color>\n" + "* " + Green +
        "<b>" + Number(2) + "</b></color> from <b>Gamma</b>\n" + "* " + Green + "<b>" + Number(1.5) +
        "</b></color> from <b>Delta</b>\n" + "\n" + White + "<b>Total</b></color>\n" + Green +
        "<mspace=0.6em>39</mspace>.<mspace=0.6em>0</mspace><font-weight=400></font-weight>" +
        "</color>\nAKA <color=#91CC95>39.00</color>";
    EXPECT_EQ(stat.GetBreakdown(), expected);
}

TEST_F(UpgradableStatTests, BreakdownWithoutModifiersIsBaseLineThenTotal)
{
    StaticReferences::SetNotation(NumberTypes::Scientific);
    UpgradableStat stat(1234.5, true);
    // The base line keeps 1234.5 while the total uses the floored 1234, shown as 1.23e3 and as
    // 1,234.00.
    EXPECT_EQ(stat.GetBreakdown(),
              White + "<b>Base</b></color>: 1234.5\n" + White + "<b>Total</b></color>\n" + Green +
                  "<mspace=0.6em>1</mspace>.<mspace=0.6em>23e3</mspace></color>\nAKA <color=#91CC95>1,234.00</color>");
}

TEST_F(UpgradableStatTests, BreakdownSignsAndMissingSource)
{
    UpgradableStat stat(1.0);
    stat.AddAdditiveModifier({0.0, 1, nullptr});
    stat.AddAdditiveModifier({-3.0, 1, nullptr});
    const std::string text = stat.GetBreakdown();
    // Zero gets neither a plus nor a gain or loss colour, and a null source leaves the name empty
    // instead of failing.
    EXPECT_NE(text.find("\n " + White + "<b>" + Number(0) + "</b></color> from <b></b>\n"), std::string::npos);
    EXPECT_NE(text.find("\n " + Red + "<b>" + Number(-3) + "</b></color> from <b></b>\n"), std::string::npos);
    EXPECT_EQ(text.find("+"), std::string::npos);
}

TEST_F(UpgradableStatTests, ModifierColourTable)
{
    struct ColourCase
    {
        double value;
        bool multiplicative;
        bool flip;
        std::string expected;
    };
    // Additive values are judged against 0 and multiplicative ones against 1. The flip swaps the
    // colours of multiplicative values only, so -1 stays red as an additive value. NaN is neither
    // above nor below the neutral value and ends up white.
    const ColourCase cases[] = {
        {1.0, false, false, Green},
        {-1.0, false, false, Red},
        {0.0, false, false, White},
        {0.0, false, true, White},
        {-1.0, false, true, Red},
        {1.1, true, false, Green},
        {0.9, true, false, Red},
        {1.0, true, false, White},
        {1.1, true, true, Red},
        {0.9, true, true, Green},
        {1.0, true, true, White},
        {std::nan(""), true, false, White},
        {std::nan(""), false, false, White},
    };
    for (const ColourCase& c : cases)
    {
        UpgradableStat stat;
        stat.flipMultiplicativeColor = c.flip;
        EXPECT_EQ(stat.GetModifierColor(c.value, c.multiplicative), c.expected)
            << c.value << " multiplicative " << c.multiplicative << " flip " << c.flip;
    }
}

TEST_F(ModifiedStat, RemoveModifierTakesTheRecordItselfWithoutInvalidating)
{
    EXPECT_EQ(stat.CachedValue(), 39.0);
    // The argument is the element in the stat's own list, not a copy with the same contents.
    stat.RemoveModifier(stat.additiveModifiers[1]);
    ASSERT_EQ(stat.additiveModifiers.size(), 1u);
    EXPECT_EQ(stat.additiveModifiers[0].sourceUpgrade, &alpha);
    stat.RemoveModifier(stat.multiplicativeModifiers[0]);
    ASSERT_EQ(stat.multiplicativeModifiers.size(), 1u);
    EXPECT_EQ(stat.multiplicativeModifiers[0].sourceUpgrade, &delta);

    const Modifier stranger{2.0, 1, &gamma};
    stat.RemoveModifier(stranger); // an equal record that the stat does not hold stays a stranger
    EXPECT_EQ(stat.multiplicativeModifiers.size(), 1u);

    // Both removals leave the cache alone, so the old 39 is still returned until CacheStat.
    EXPECT_EQ(stat.CachedValue(), 39.0);
    stat.CacheStat();
    // What remains is (10 + 5) × 1.5.
    EXPECT_DOUBLE_EQ(stat.CachedValue(), 22.5);
}
