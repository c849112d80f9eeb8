/*
 * These tests check that the static accessors work on whichever save tree is installed when they
 * are called. A tree is handed over to InstallTree, which returns a reference to the live one;
 * setters and reference getters are then compared with that tree's own fields. The live tree is
 * static state shared by the tests, so the fixture installs a fresh one before each.
 */
#include <memory>

#include <gtest/gtest.h>

#include "src/SaveData/SaveDataSerializer.h"
#include "src/StaticReferences.h"

using Corvanta::SaveData::SaveData;
using Corvanta::SaveData::SaveDataSerializer;
using Corvanta::SaveData::StaticReferences;

class StaticReferencesTests : public testing::Test
{
protected:
    void SetUp() override { StaticReferences::InstallTree(std::make_unique<SaveData>()); }
};

TEST_F(StaticReferencesTests, AccessorsReachTheTreeLiveAtTheMomentOfTheCall)
{
    // Written into the fixture's tree. The read after the replacement gives 0, the new tree's own
    // value, so the scale is not carried over.
    StaticReferences::SetTimeScale(-3.0f);
    auto& oldCard = StaticReferences::LiveTree().ChronicleArchivesSaveDataData.CardSaveData["card"];
    oldCard.CardCount = 4;

    auto loaded = std::make_unique<SaveData>();
    loaded->SavedPreferences.LayerTab = SaveData::Tab::CollapseOfTime;
    // Ownership moves into the accessors here, so the test goes on through the returned reference
    // and no longer through `loaded`.
    SaveData& installed = StaticReferences::InstallTree(std::move(loaded));

    EXPECT_EQ(&StaticReferences::LiveTree(), &installed);
    EXPECT_EQ(StaticReferences::LayerTab(), SaveData::Tab::CollapseOfTime);
    EXPECT_EQ(StaticReferences::TimeScale(), 0.0f);
    StaticReferences::SetTimeScale(2.0f);
    StaticReferences::SetOfflineTime(90.0);
    StaticReferences::SetDevSpeed(true);
    StaticReferences::Foldouts()["guid"] = true;
    StaticReferences::ScaledTimeSpentInRealms().TemporalRifts = 5.0f;
    EXPECT_EQ(installed.TimeScale, 2.0f);
    EXPECT_EQ(installed.OfflineTime, 90.0);
    EXPECT_TRUE(installed.DevOptions.DevSpeed);
    EXPECT_TRUE(installed.SavedPreferences.Foldouts.at("guid"));
    EXPECT_EQ(installed.Stats.ScaledTimeSpentInRealms.TemporalRifts, 5.0f);
    EXPECT_EQ(&StaticReferences::FoundationOfProgressSaveDataData(), &installed.FoundationOfProgressSaveDataData);

    // A holder that kept a record of the old tree keeps the old record until it is handed the new one.
    EXPECT_EQ(oldCard.CardCount, 4);
    EXPECT_TRUE(installed.ChronicleArchivesSaveDataData.CardSaveData.empty());
}

TEST_F(StaticReferencesTests, SettersStoreValuesOutsideTheirEnumerations)
{
    // The setters make no range check: 9 and -1 come back unchanged.
    StaticReferences::SetPurchaseMode(static_cast<SaveData::BuyMode>(9));
    StaticReferences::SetLayerTab(static_cast<SaveData::Tab>(-1));
    EXPECT_EQ(static_cast<int>(StaticReferences::PurchaseMode()), 9);
    EXPECT_EQ(static_cast<int>(StaticReferences::LiveTree().SavedPreferences.LayerTab), -1);
}

TEST_F(StaticReferencesTests, RefusedInputLeavesTheLiveTreeAsItWas)
{
    StaticReferences::SetNotation(SaveData::NumberTypes::Scientific);
    StaticReferences::UpgradeLevels()["guid"] = 3;
    const std::string before = SaveDataSerializer::ToText(StaticReferences::LiveTree());

    // Only Music has the wrong type. Notation stands before it, so a reader that wrote into the
    // live tree as it went could leave half the input behind.
    const auto result = SaveDataSerializer::FromText(R"({"SavedPreferences": {"Notation": 0, "Music": "yes"}})");
    ASSERT_FALSE(result);

    EXPECT_EQ(SaveDataSerializer::ToText(StaticReferences::LiveTree()), before);
}
