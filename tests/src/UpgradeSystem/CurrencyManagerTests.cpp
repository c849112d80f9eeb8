/*
 * Checks that the currency manager reads, spends and guards four stocks kept in different parts of
 * the save tree. The fixture installs a new tree before a test and keeps a pointer to it, so a
 * stock can be set and read directly while the manager works on the live tree. Some tests loop
 * over the type numbers 0 to 3, so they depend on the numeric order of the currency types.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <stdexcept>

#include "src/StaticReferences.h"
#include "src/UpgradeSystem/CurrencyManager.h"

using Corvanta::SaveData::SaveData;
using Corvanta::SaveData::StaticReferences;
using UpgradeSystem::CurrencyManager;
using UpgradeSystem::CurrencyType;

namespace
{

class CurrencyManagerTests : public testing::Test
{
protected:
    // The pointer is good until another tree is installed; a test that did so would have to renew
    // it.
    void SetUp() override { tree = &StaticReferences::InstallTree(std::make_unique<SaveData>()); }
    void TearDown() override { StaticReferences::InstallTree(std::make_unique<SaveData>()); }

    double& Science() { return tree->ChronicleArchivesSaveDataData.Quorvane.QuorvaneData.Science; }
    double& Essence() { return tree->TemporalRiftSaveData.EternumEssence; }
    double& Fragments() { return tree->TemporalRiftSaveData.StabilizedMatrixFragments; }
    // Returned by value, unlike the three above, because this stock is written through a setter
    // that clamps.
    double Entropy() const { return tree->RealmOfResearchSaveDataData.Currencies.EntropyFragments(); }

    SaveData* tree = nullptr;
};

} // namespace

TEST_F(CurrencyManagerTests, EachTypeReadsItsRealmStockAndName)
{
    tree->RealmOfResearchSaveDataData.Currencies.SetEntropyFragments(1.5);
    Science() = 2.5;
    Essence() = 3.5;
    Fragments() = 4.5;
    const std::pair<double, std::string> expected[] = {
        {1.5, "Entropy Fragments"}, {2.5, "Science"}, {3.5, "Eternum Essence"}, {4.5, "Stabilized Matrix Fragments"}};
    // The pair comparison checks amount and name together, and the distinct amounts reveal two
    // types that were swapped.
    for (int type = 0; type < 4; ++type)
        EXPECT_EQ(CurrencyManager::GetCurrencyAmount(static_cast<CurrencyType>(type)), expected[type]) << type;
    EXPECT_EQ(CurrencyManager::EntropyFragments(), 1.5);
}

TEST_F(CurrencyManagerTests, RemovingMoreThanTheStockLeavesZero)
{
    tree->RealmOfResearchSaveDataData.Currencies.SetEntropyFragments(100);
    Science() = 100;
    Essence() = 100;
    Fragments() = 100;
    for (int type = 0; type < 4; ++type)
        CurrencyManager::RemoveCurrencyByType(150, static_cast<CurrencyType>(type));
    EXPECT_EQ(Entropy(), 0.0);
    EXPECT_EQ(Science(), 0.0);
    EXPECT_EQ(Essence(), 0.0);
    EXPECT_EQ(Fragments(), 0.0);

    Science() = 100;
    // QvrResearch is the type that draws on the Science stock.
    CurrencyManager::RemoveCurrencyByType(40, CurrencyType::QvrResearch);
    EXPECT_EQ(Science(), 60.0);
}

TEST_F(CurrencyManagerTests, EntropyFragmentsWriteThroughTheRecordClamp)
{
    CurrencyManager::SetEntropyFragments(-5);
    EXPECT_EQ(Entropy(), 0.0);
    CurrencyManager::SetEntropyFragments(std::numeric_limits<double>::infinity());
    // Infinity is cut to the largest finite double, so the stored amount stays finite.
    EXPECT_EQ(Entropy(), std::numeric_limits<double>::max());
    CurrencyManager::SetEntropyFragments(42);
    EXPECT_EQ(CurrencyManager::EntropyFragments(), 42.0);
}

TEST_F(CurrencyManagerTests, CheckAffordabilityTestsAndOptionallySpends)
{
    Essence() = 100;
    // A price equal to the stock counts as affordable.
    EXPECT_TRUE(CurrencyManager::CheckAffordability(100, CurrencyType::EternumEssence, false));
    EXPECT_EQ(Essence(), 100.0);
    EXPECT_FALSE(CurrencyManager::CheckAffordability(100.5, CurrencyType::EternumEssence, false));
    // A refused purchase takes nothing, even with spending asked for; it does not drain the stock
    // to zero.
    EXPECT_FALSE(CurrencyManager::CheckAffordability(100.5, CurrencyType::EternumEssence, true));
    EXPECT_EQ(Essence(), 100.0);
    EXPECT_TRUE(CurrencyManager::CheckAffordability(100, CurrencyType::EternumEssence, true));
    EXPECT_EQ(Essence(), 0.0);
}

TEST_F(CurrencyManagerTests, UnknownTypeRaisesBeforeAnyStockChanges)
{
    Science() = 10;
    Essence() = 10;
    // -1 and 4 lie just outside the valid range of 0 to 3.
    for (int type : {-1, 4, 99})
    {
        const auto bad = static_cast<CurrencyType>(type);
        EXPECT_THROW(CurrencyManager::GetCurrencyAmount(bad), std::out_of_range);
        EXPECT_THROW(CurrencyManager::RemoveCurrencyByType(5, bad), std::out_of_range);
        EXPECT_THROW(CurrencyManager::CheckAffordability(5, bad, true), std::out_of_range);
    }
    EXPECT_EQ(Science(), 10.0);
    EXPECT_EQ(Essence(), 10.0);
    EXPECT_EQ(Entropy(), 0.0);
    EXPECT_EQ(Fragments(), 0.0);
}
