/*
 * Runs EhStatsManager in a small scene and checks how it books the time spent on each tab. Every
 * frame adds its real length to one counter of the saved tree, and its length times the absolute
 * time scale to the matching scaled counter. The tests choose tab and scale, run a known number of
 * frames and read the counters through Real and Scaled. On the hub tab the manager also turns the
 * counters into the statistics text.
 */
#include "src/EventHorizonNameSpace/EhStatsManager.h"

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/EventHandler.h"
#include "src/StaticReferences.h"
#include "src/Utilities/CalcUtils.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

using Corvanta::SaveData::StaticReferences;
using EventHorizonNameSpace::EhStatsManager;
using Tab = Corvanta::SaveData::SaveData::Tab;
using Tree = Corvanta::SaveData::SaveData;

class EhStatsManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Application::Reset();
        // The tree goes in before the scene is loaded, so the manager starts on fresh counters.
        StaticReferences::InstallTree(std::make_unique<Tree>());
        Engine::SceneManager::LoadSceneWith(
            [this](Engine::Scene& scene)
            {
                auto& logic = scene.CreateObject("Logic");
                stats = &logic.AddComponent<EhStatsManager>();
                text = &scene.CreateObject<Engine::RectTransform>("Statistics").AddComponent<Engine::Text>();
                stats->timeSpent = text;
            },
            "hub");
        // A frame of zero length lets the scene start up without booking any time.
        Engine::Application::Step(0.0);
    }

    void TearDown() override { Engine::Application::Reset(); }

    // With the default dt, 60 frames make one second.
    static void Run(int frames, double dt = 1.0 / 60.0)
    {
        for (int i = 0; i < frames; ++i)
            Engine::Application::Step(dt);
    }

    // Fetched anew on each call, because several tests replace the tree and a kept reference would
    // point into the old one.
    static Tree::TimeSpentInRealms& Real() { return StaticReferences::TimeSpentInRealms(); }
    static Tree::TimeSpentInRealms& Scaled() { return StaticReferences::ScaledTimeSpentInRealms(); }

    EhStatsManager* stats = nullptr;
    Engine::Text* text = nullptr;
};

TEST_F(EhStatsManagerTest, OneSecondOnResearchAtScaleMinusTwoBooksOneRealAndTwoScaledSeconds)
{
    StaticReferences::SetLayerTab(Tab::RealmOfResearch);
    StaticReferences::SetTimeScale(-2.0f);
    // Emptied first, so a rebuild during the run would show up in the last check.
    text->SetText("");
    Run(60);
    EXPECT_FLOAT_EQ(Real().RealmOfResearch, 1.0f);
    EXPECT_FLOAT_EQ(Scaled().RealmOfResearch, 2.0f);
    EXPECT_EQ(Real().VoidLull, 0.0f);
    EXPECT_EQ(Real().EventHorizon, 0.0f);
    EXPECT_EQ(text->GetText(), "") << "the text is rebuilt only on the hub";
}

TEST_F(EhStatsManagerTest, EachTabBooksItsOwnCounterAndAStandingRealmBooksTheVoidLull)
{
    // The hub at scale 0 books the Event Horizon, so the tab decides before the standing clock
    // does. Any other tab at scale 0 would book the Void Lull, as the last case shows for the
    // Foundation: 1 real second and 0 scaled ones.
    const struct
    {
        Tab tab;
        float timeScale;
        float Tree::TimeSpentInRealms::*counter;
    } cases[] = {
        {Tab::Zero, 0.0f, &Tree::TimeSpentInRealms::EventHorizon},
        {Tab::RealmOfResearch, -1.0f, &Tree::TimeSpentInRealms::RealmOfResearch},
        {Tab::FoundationOfProduction, 1.0f, &Tree::TimeSpentInRealms::FoundationOfProduction},
        {Tab::CollapseOfTime, -1.0f, &Tree::TimeSpentInRealms::CollapseOfTime},
        {Tab::EnginesOfExpansion, 1.0f, &Tree::TimeSpentInRealms::EnginesOfExpansion},
        {Tab::TemporalRifts, -1.0f, &Tree::TimeSpentInRealms::TemporalRifts},
        {Tab::ChronicleArchives, 1.0f, &Tree::TimeSpentInRealms::ChronicleArchives},
        {Tab::FoundationOfProduction, 0.0f, &Tree::TimeSpentInRealms::VoidLull},
    };
    for (const auto& c : cases)
    {
        // The new tree comes without a load signal, and the manager must still count from its
        // zeros.
        StaticReferences::InstallTree(std::make_unique<Tree>());
        StaticReferences::SetLayerTab(c.tab);
        StaticReferences::SetTimeScale(c.timeScale);
        Run(60);
        EXPECT_FLOAT_EQ(Real().*c.counter, 1.0f) << static_cast<int>(c.tab);
        // The total equals the single counter, so no frame was booked twice or under a second
        // realm.
        EXPECT_FLOAT_EQ(Real().Total(), 1.0f) << "nothing else is booked, tab " << static_cast<int>(c.tab);
        EXPECT_FLOAT_EQ(Scaled().*c.counter, std::fabs(c.timeScale)) << static_cast<int>(c.tab);
    }
}

TEST_F(EhStatsManagerTest, TabOutsideTheRangeBooksNothing)
{
    // A value outside the tabs' range. The scale of 1 keeps the Void Lull from applying as well.
    StaticReferences::SetLayerTab(static_cast<Tab>(7));
    StaticReferences::SetTimeScale(1.0f);
    Run(30);
    EXPECT_EQ(Real().Total(), 0.0f);
    EXPECT_EQ(Scaled().Total(), 0.0f);
}

TEST_F(EhStatsManagerTest, LargeCounterKeepsGrowingAtAHighFrameRate)
{
    // Float addition of 1/144 s leaves 131,072 unchanged; the exact sum does not.
    Real().FoundationOfProduction = 131072.0f;
    // Near 131072 neighbouring floats lie 1/64 apart, and a step of 1/144 is less than half of
    // that, so it would round away on every frame. The 1440 frames must still add up to 10
    // seconds.
    Scaled().FoundationOfProduction = 131072.0f;
    // The counters were written straight into the tree, so the manager is told to take them over
    // before the run.
    stats->TakeCountersFromTree();
    StaticReferences::SetLayerTab(Tab::FoundationOfProduction);
    StaticReferences::SetTimeScale(1.0f);
    Run(144 * 10, 1.0 / 144.0);
    EXPECT_FLOAT_EQ(Real().FoundationOfProduction, 131082.0f);
    EXPECT_FLOAT_EQ(Scaled().FoundationOfProduction, 131082.0f);
}

TEST_F(EhStatsManagerTest, CountersAreTakenAgainFromAReplacedTree)
{
    StaticReferences::SetLayerTab(Tab::Zero);
    Run(60);
    ASSERT_FLOAT_EQ(Real().EventHorizon, 1.0f);

    // A load or an import: a new tree, then the load signal.
    auto loaded = std::make_unique<Tree>();
    loaded->Stats.TimeSpentInRealms.EventHorizon = 500.0f;
    StaticReferences::InstallTree(std::move(loaded));
    Corvanta::EventHandler::LoadData();
    Run(60);
    // The loaded 500 plus one second; the second booked in the old tree must not carry over.
    EXPECT_FLOAT_EQ(Real().EventHorizon, 501.0f);

    // A wipe replaces the tree with no load signal until the scene reloads: the new tree's zero still wins.
    StaticReferences::InstallTree(std::make_unique<Tree>());
    Run(60);
    // Had the manager kept its own sum, this would read 502.
    EXPECT_FLOAT_EQ(Real().EventHorizon, 1.0f);
}

TEST_F(EhStatsManagerTest, HubTextListsOnlyRealmsVisitedWithInfinityForTheHubAndTheVoidLull)
{
    const auto F = [](float seconds)
    { return Corvanta::Utilities::CalcUtils::FormatTime(seconds, false, true, 0.6f, false, true, "<color=#A5A5A5>"); };

    StaticReferences::SetLayerTab(Tab::Zero);
    Run(60);
    // The Event Horizon and the Void Lull are listed even with no time booked, and their scaled
    // line is a fixed infinity sign. The scaled total ignores that sign and shows 0, as the clock
    // stood still.
    const std::string hubOnly = "<b>Total</b>\n<color=#98C560>" + F(1) + "</color>\n<color=#C69B60>" + F(0) +
                                "</color><line-height=120%>\n</line-height>"
                                "<b>Event Horizon</b>\n<color=#98C560>" +
                                F(1) +
                                "</color>\n<color=#C69B60>∞</color><line-height=120%>\n</line-height>"
                                "<b>Void Lull</b>\n<color=#98C560>" +
                                F(0) +
                                "</color>\n<color=#C69B60>∞</color><line-height=120%>\n</line-height>"
                                "<color=#98C560>Realtime</color>, <color=#C69B60>Scaled Time</color>";
    EXPECT_EQ(text->GetText(), hubOnly);

    // One second each on the Temporal Rifts and the Foundation; the sections follow the fixed realm order.
    StaticReferences::SetLayerTab(Tab::TemporalRifts);
    StaticReferences::SetTimeScale(-3.0f);
    Run(60);
    StaticReferences::SetLayerTab(Tab::FoundationOfProduction);
    StaticReferences::SetTimeScale(1.0f);
    Run(60);
    StaticReferences::SetLayerTab(Tab::Zero);
    StaticReferences::SetTimeScale(0.0f);
    // One frame back on the hub is needed to rebuild the text. It adds 1/60 s to the Event
    // Horizon, whose time is not compared again.
    Run(1);
    const std::string& shown = text->GetText();
    // The heading reads "Foundation of Progress" although the tab is called
    // FoundationOfProduction.
    const size_t foundation = shown.find("<b>Foundation of Progress</b>\n<color=#98C560>" + F(1) +
                                         "</color>\n<color=#C69B60>" + F(1) + "</color>");
    const size_t rifts =
        shown.find("<b>Temporal Rifts</b>\n<color=#98C560>" + F(1) + "</color>\n<color=#C69B60>" + F(3) + "</color>");
    const size_t voidLull = shown.find("<b>Void Lull</b>");
    ASSERT_NE(foundation, std::string::npos) << shown;
    ASSERT_NE(rifts, std::string::npos) << shown;
    EXPECT_LT(shown.find("<b>Event Horizon</b>"), foundation);
    // The Rifts were visited first but are listed after the Foundation.
    EXPECT_LT(foundation, rifts);
    EXPECT_LT(rifts, voidLull);
    EXPECT_EQ(shown.find("Realm of Research"), std::string::npos);
}

} // namespace
