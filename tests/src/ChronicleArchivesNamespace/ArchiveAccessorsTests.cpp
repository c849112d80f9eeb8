/*
 * Tests the static accessors and events through which the archive and its minigame reach the save
 * data. Every test starts on a new save tree, writes through the setters and reads back through
 * the getters or the tree itself. The accessors have to look up the installed tree on each call,
 * because whole records and whole trees get replaced underneath them. Events are static as well
 * and outlive a test, so their listeners are cleared by hand.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "src/ChronicleArchivesNamespace/ChronicleArchiveStaticReferences.h"
#include "src/ChronicleArchivesNamespace/Quorvane/QvrEvents.h"
#include "src/ChronicleArchivesNamespace/Quorvane/QvrStaticReferences.h"
#include "src/StaticReferences.h"

using ChronicleArchivesNamespace::ChronicleArchiveStaticReferences;
using ChronicleArchivesNamespace::Quorvane::QvrEvents;
using ChronicleArchivesNamespace::Quorvane::QvrStaticReferences;
using Corvanta::SaveData::SaveData;
using Corvanta::SaveData::StaticReferences;
using Corvanta::SaveData::ChronicleMinigames::QuorvaneSaveData;

class ArchiveAccessorsTests : public testing::Test
{
protected:
    void SetUp() override { StaticReferences::InstallTree(std::make_unique<SaveData>()); }
};

TEST_F(ArchiveAccessorsTests, MinigameSettersClampOnlyTheStocksAndTheDistribution)
{
    // Each row is a setter, its getter, the value written and the value expected back. The lambdas
    // capture nothing, which is what lets them convert to plain function pointers, and the float
    // fields are cast so that all rows share one signature.
    struct Case
    {
        const char* name;
        void (*set)(double);
        double (*get)();
        double value;
        double stored;
    };
    // Cash and Science stop at 0 and the distribution is held within 0 to 1, so 1.3 is stored as 1
    // and -0.2 as 0. PanelsDecayed and TinkerProgress keep their negative values.
    const std::vector<Case> cases = {
        {"Cash", [](double v) { QvrStaticReferences::SetCash(v); }, [] { return QvrStaticReferences::Cash(); }, -5, 0},
        {"Science", [](double v) { QvrStaticReferences::SetScience(v); }, [] { return QvrStaticReferences::Science(); },
         -1, 0},
        {"Bots", [](double v) { QvrStaticReferences::SetBots(v); }, [] { return QvrStaticReferences::Bots(); }, 7, 7},
        {"PanelsDecayed", [](double v) { QvrStaticReferences::SetPanelsDecayed(v); },
         [] { return QvrStaticReferences::PanelsDecayed(); }, -3, -3},
        {"BotDistribution high", [](double v) { QvrStaticReferences::SetBotDistribution(static_cast<float>(v)); },
         [] { return static_cast<double>(QvrStaticReferences::BotDistribution()); }, 1.3, 1},
        {"BotDistribution low", [](double v) { QvrStaticReferences::SetBotDistribution(static_cast<float>(v)); },
         [] { return static_cast<double>(QvrStaticReferences::BotDistribution()); }, -0.2, 0},
        {"TinkerProgress", [](double v) { QvrStaticReferences::SetTinkerProgress(static_cast<float>(v)); },
         [] { return static_cast<double>(QvrStaticReferences::TinkerProgress()); }, -2, -2},
    };
    for (const Case& c : cases)
    {
        c.set(c.value);
        EXPECT_DOUBLE_EQ(c.get(), c.stored) << c.name;
    }
    // 4.2e19 is beyond the range of a 64-bit integer, so this limit has to stay a floating-point
    // number.
    EXPECT_DOUBLE_EQ(QvrStaticReferences::RequiredBotsForInfinity(), 4.2e19);

    // Chronicles are not held at 0 here: spenders test the stock themselves.
    ChronicleArchiveStaticReferences::SetChronicles(-4);
    EXPECT_EQ(ChronicleArchiveStaticReferences::Chronicles(), -4);
}

TEST_F(ArchiveAccessorsTests, AccessorsFollowReplacedRunsAndTrees)
{
    // Each value differs from its default, so a field that survives the replacement shows up; the
    // distribution starts at 0.5, not 0.
    QvrStaticReferences::SetCurrentRuntime(40.0f);
    QvrStaticReferences::SetInfinityPoints(3);
    QvrStaticReferences::SetBotDistribution(0.9f);
    QvrStaticReferences::SetCash(12.0);

    // A completed run replaces the minigame record whole.
    ChronicleArchiveStaticReferences::SetQuorvaneSaveData(QuorvaneSaveData{});
    EXPECT_EQ(QvrStaticReferences::CurrentRuntime(), 0.0f);
    EXPECT_EQ(QvrStaticReferences::InfinityPoints(), 0);
    EXPECT_EQ(QvrStaticReferences::BotDistribution(), 0.5f);
    EXPECT_EQ(QvrStaticReferences::Cash(), 0.0);

    // Replacing only the part that an infinity resets must clear Science as well, so Science
    // belongs to that part of the record.
    QvrStaticReferences::SetScience(5.0);
    QvrStaticReferences::SetOnInfinityDataToReset({});
    EXPECT_EQ(QvrStaticReferences::Science(), 0.0);

    auto loaded = std::make_unique<SaveData>();
    loaded->ChronicleArchivesSaveDataData.Chronicles = 77;
    loaded->ChronicleArchivesSaveDataData.Quorvane.QuorvaneData.Bots = 9.0;
    // InstallTree returns the tree now in use. The writes below go through the accessors and are
    // read back through this reference, which shows that no accessor still holds the old tree.
    SaveData& installed = StaticReferences::InstallTree(std::move(loaded));
    EXPECT_EQ(ChronicleArchiveStaticReferences::Chronicles(), 77);
    EXPECT_EQ(QvrStaticReferences::Bots(), 9.0);
    ChronicleArchiveStaticReferences::SetQvrGeneratorProgress(2.5f);
    // operator[] creates the record for a new guid; at() below would throw if it had landed in
    // another tree.
    ChronicleArchiveStaticReferences::CardSaveData()["guid"].CardCount = 3;
    EXPECT_EQ(installed.ChronicleArchivesSaveDataData.QvrGeneratorProgress, 2.5f);
    EXPECT_EQ(installed.ChronicleArchivesSaveDataData.CardSaveData.at("guid").CardCount, 3);
}

TEST_F(ArchiveAccessorsTests, MinigameEventsReachTheirListenersInOrder)
{
    // Listeners left by earlier tests would also be called and could disturb the recorded order.
    QvrEvents::UpdateUI.Clear();
    QvrEvents::Infinity.Clear();
    QvrEvents::OnUpdateUI(); // nobody listens: nothing happens
    std::vector<std::string> heard;
    QvrEvents::UpdateUI.Subscribe(&heard, [&heard] { heard.push_back("ui 1"); });
    // The address only serves as a second key, distinct from the first, and is never dereferenced.
    QvrEvents::UpdateUI.Subscribe(&heard + 1, [&heard] { heard.push_back("ui 2"); });
    QvrEvents::Infinity.Subscribe(&heard, [&heard] { heard.push_back("infinity"); });
    QvrEvents::OnUpdateUI();
    QvrEvents::OnInfinity();
    EXPECT_EQ(heard, (std::vector<std::string>{"ui 1", "ui 2", "infinity"}));
    // The listeners capture the local vector by reference, so they must be gone before it is
    // destroyed.
    QvrEvents::UpdateUI.Clear();
    QvrEvents::Infinity.Clear();
}
