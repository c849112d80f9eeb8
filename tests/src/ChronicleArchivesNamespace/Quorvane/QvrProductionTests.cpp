#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "MinigameUnitFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/ChronicleArchivesNamespace/ChronicleArchiveStaticReferences.h"
#include "src/Utilities/CalcUtils.h"

namespace MinigameTests
{

using ChronicleArchivesNamespace::ChronicleArchiveStaticReferences;
using ArchiveRefs = ChronicleArchiveStaticReferences;

class QvrProductionTests : public MinigameTest
{
protected:
    // Bots enough for the next threshold, reached in the coming frame.
    static void FillBots() { Refs::SetBots(Refs::RequiredBotsForInfinity()); }

    template <class T> T& Widget(const char* name)
    {
        return game.panel->OwnerScene().CreateObject(name, game.panel).AddComponent<T>();
    }
};

// Workers take the floored share 1 - d of the whole bots, scientists the rest rounded up.
TEST_F(QvrProductionTests, BotsSplitIntoWorkersAndScientists)
{
    struct Case
    {
        double bots;
        float distribution;
        double workers;
        double scientists;
    };
    const Case cases[] = {
        {10, 0.5f, 5, 5}, {7, 0.5f, 3, 4}, {3.9, 0.5f, 1, 2}, {7, 0.0f, 7, 0}, {7, 1.0f, 0, 7}, {0.9, 0.5f, 0, 0},
    };
    Start();
    for (const Case& c : cases)
    {
        Refs::SetBots(c.bots);
        Refs::SetBotDistribution(c.distribution);
        game.bots->UpdateDistribution();
        EXPECT_EQ(game.bots->Workers(), c.workers) << c.bots << " at " << c.distribution;
        EXPECT_EQ(game.bots->Scientists(), c.scientists) << c.bots << " at " << c.distribution;
    }
    // The slider stores the share through the clamping setter.
    for (const auto& [given, stored] : {std::pair{1.5f, 1.0f}, std::pair{-0.2f, 0.0f}, std::pair{0.3f, 0.3f}})
    {
        game.bots->UpdateDistributionSlider(given);
        EXPECT_EQ(Refs::BotDistribution(), stored) << given;
    }
}

// The four information lines of the bot manager, with the counts of the last redraw.
TEST_F(QvrProductionTests, TheBotTextsShowLifetimeBotsPanelsAndBothRates)
{
    Start();
    auto& left = Widget<Engine::Text>("Left");
    auto& right = Widget<Engine::Text>("Right");
    auto& workers = Widget<Engine::Text>("Workers");
    auto& science = Widget<Engine::Text>("Science");
    game.bots->leftInfoString = &left;
    game.bots->rightInfoString = &right;
    game.bots->workerInfoString = &workers;
    game.bots->scienceInfoString = &science;
    Refs::SetBots(400);
    Refs::SetBotDistribution(0.25f);
    Refs::SetPanelsDecayed(12);
    game.bots->SetUI();
    using ::Corvanta::Utilities::CalcUtils;
    EXPECT_EQ(left.GetText(), "<b>Panel Lifetime</b> | <color=#B6FFFF>" + CalcUtils::FormatProduction(10.0, true) +
                                  "</color> <color=#A5A5A5>Seconds</color>\n<b>Bots</b> | <color=#B6FFFF>" +
                                  CalcUtils::FormatNumber(400));
    EXPECT_EQ(right.GetText(), "<b>Active Panels</b> | <color=#B6FFFF>" + CalcUtils::FormatNumber(30) +
                                   "</color>\n<b>Total Panels Decayed</b> | <color=#B6FFFF>" +
                                   CalcUtils::FormatNumber(12));
    EXPECT_EQ(workers.GetText(), "<b>Workers</b> | <color=#98C560>" + CalcUtils::FormatNumber(300) +
                                     "</color> <color=#A5A5A5>Producing <color=#B6FFFF>" +
                                     CalcUtils::FormatProduction(3.0) + "</color> Panels /s</color>");
    EXPECT_EQ(science.GetText(), "<b>Scientists</b> | <color=#98C560>" + CalcUtils::FormatNumber(100) +
                                     "</color> <color=#A5A5A5>Producing <color=#B6FFFF>" +
                                     CalcUtils::FormatProduction(100.0) + "</color> Science /s</color>");
}

// The workers' panels earn Cash for their lifetime, the scientists make Science, each at the last redraw's split.
TEST_F(QvrProductionTests, ProductionPaysCashAndScienceFromTheLastSplit)
{
    Start();
    game.bots->GetStat(StatType::QvrCashMultiplier)->baseValue = 3;
    game.bots->GetStat(StatType::QvrCashMultiplier)->CacheStat();
    Refs::SetBots(400);
    Refs::SetBotDistribution(0.25f);
    game.bots->UpdateDistribution();
    Refs::SetBots(0);
    game.bots->ProduceCashAndScience(2.0f);
    EXPECT_DOUBLE_EQ(Refs::Cash(), 300.0 / 100.0 * 10.0 * 3.0 * 2.0);
    EXPECT_DOUBLE_EQ(Refs::Science(), 100.0 * 1.0 * 1.0 * 2.0);
    EXPECT_DOUBLE_EQ(Refs::PanelsDecayed(), 300.0 / 100.0 * 2.0);
}

// Nothing advances with the panel closed, on another tab or at a time scale of 0.
TEST_F(QvrProductionTests, TheMinigameStandsUnlessItsPanelIsOpenOnItsTabAndTimeRuns)
{
    struct Case
    {
        const char* what;
        void (*close)(Minigame&);
    };
    const Case cases[] = {
        {"panel closed", [](Minigame& game) { game.panel->SetActive(false); }},
        {"panel's parent closed but its own flag set",
         [](Minigame& game)
         {
             Engine::GameObject& parent = game.panel->OwnerScene().CreateObject("Parent");
             parent.SetActive(false);
             game.panel->SetParent(&parent);
         }},
        {"other tab", [](Minigame&) { StaticReferences::SetLayerTab(Tab::FoundationOfProduction); }},
        {"time stopped", [](Minigame&) { StaticReferences::SetTimeScale(0.0f); }},
    };
    for (const Case& c : cases)
    {
        Engine::Application::Reset();
        StaticReferences::InstallTree(std::make_unique<::Corvanta::SaveData::SaveData>());
        game = Minigame();
        Start();
        Refs::SetBots(50);
        Refs::SetBotDistribution(0.5f);
        data[0]->BuildingSaveData().PurchaseData.Purchased = 2;
        game.tinker->StartTinkering();
        Frame(1.0 / 60.0);
        c.close(game);
        const double bots = Refs::Bots();
        const double cash = Refs::Cash();
        const float runtime = Refs::CurrentRuntime();
        const float tinker = Refs::TinkerProgress();
        Frame(0.25);
        const bool runs = std::string(c.what).find("own flag") != std::string::npos;
        EXPECT_EQ(Refs::Bots() != bots, runs) << c.what;
        EXPECT_EQ(Refs::Cash() != cash, runs) << c.what;
        EXPECT_EQ(Refs::CurrentRuntime() != runtime, runs) << c.what;
        EXPECT_EQ(Refs::TinkerProgress() != tinker, runs) << c.what;
    }
}

// A tinker started at 0 bots gives the first bot after its ten scaled seconds; pressing again meanwhile does
// nothing, and the button is usable again once it is done.
TEST_F(QvrProductionTests, ATinkerGivesOneBotAfterItsDuration)
{
    values.tinkerDuration = 10.0f;
    Start(2.0f);
    auto& button = Widget<Engine::Button>("Tinker");
    game.tinker->tinkerButton = &button;
    game.tinker->StartTinkering();
    game.tinker->SetTinkerButton();
    EXPECT_FALSE(button.Interactable());
    // Frames of 0.25 s at time scale 2: half a scaled second each.
    for (int i = 0; i < 8; ++i)
        Frame(0.25);
    EXPECT_FLOAT_EQ(Refs::TinkerProgress(), 4.0f);
    game.tinker->StartTinkering();
    EXPECT_FLOAT_EQ(Refs::TinkerProgress(), 4.0f);
    for (int i = 0; i < 11; ++i)
        Frame(0.25);
    EXPECT_EQ(Refs::Bots(), 0.0) << "9.5 of 10 scaled seconds";
    Frame(0.25);
    EXPECT_EQ(Refs::Bots(), 1.0);
    EXPECT_FALSE(Refs::TinkerActive());
    EXPECT_EQ(Refs::TinkerProgress(), 0.0f);
    EXPECT_TRUE(button.Interactable());
}

// The reveal line follows the infinity points, held to the lines there are; the progress bar and its text show no
// progress below one bot.
TEST_F(QvrProductionTests, TheRevealLineAndProgressStayInRange)
{
    Start();
    const std::pair<int, std::string> lines[] = {{-1, "line 0"}, {0, "line 0"}, {2, "line 2"}, {27, "line 2"}};
    for (const auto& [points, line] : lines)
        EXPECT_EQ(game.bots->DisplayInfinityText(points), "<b>Meaning of Life</b> | " + line) << points;

    auto& bar = Widget<Engine::Image>("Bar");
    auto& text = Widget<Engine::Text>("Progress");
    game.bots->infinityProgressBar = &bar;
    game.bots->infinityProgressText = &text;
    const std::pair<double, float> progress[] = {
        {0.0, 0.0f}, {0.5, 0.0f}, {1.0, 0.0f}, {std::sqrt(Refs::RequiredBotsForInfinity()), 0.5f}};
    for (const auto& [botCount, fill] : progress)
    {
        Refs::SetBots(botCount);
        game.bots->SetUI();
        EXPECT_NEAR(bar.FillAmount(), fill, 1e-6) << botCount;
        if (botCount < 1.0)
        {
            EXPECT_EQ(text.GetText(), "<b>Progress</b> | <color=#98C560>0.00%</color>") << botCount;
        }
    }
    Refs::SetBots(0.5);
    EXPECT_LT(game.bots->infinityProgress(), 0.0) << "below one bot the ratio itself is negative";
}

// Reaching the threshold, exactly, is an infinity in the same frame: a new run record, the point, the Infinity
// signal, the research reset, then the free starting buildings.
TEST_F(QvrProductionTests, AnInfinityReplacesTheRunRecordThenResetsResearchThenGrantsBuildings)
{
    values.productionManagerStats[StatType::StartingQvrAssemblyLines] = UpgradableStat(2);
    values.productionManagerStats[StatType::StartingQvrServers] = UpgradableStat(1);
    Start();
    UpgradeSystem::UpgradeManager::Instance->SetUpgradeLevel(*research, 3);
    Refs::SetInfinityPoints(9);
    Refs::SetCash(40);
    Refs::SetScience(30);
    data[1]->BuildingSaveData().PurchaseData = {5, 5};
    auto& tinkerButton = Widget<Engine::Button>("Tinker");
    game.tinker->tinkerButton = &tinkerButton;
    game.tinker->StartTinkering();
    Frame(1.0);
    ASSERT_FALSE(tinkerButton.Interactable());

    struct Seen
    {
        int points;
        double cash;
        int researchLevel;
        double assemblyLines;
    };
    std::vector<Seen> seen;
    QvrEvents::Infinity.Subscribe(
        this,
        [&] {
            seen.push_back({Refs::InfinityPoints(), Refs::Cash(), research->GetCurrentLevel(), Purchased(*data[0])});
        });
    FillBots();
    Frame(Step60);
    QvrEvents::Infinity.Unsubscribe(this);

    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].points, 10);
    EXPECT_EQ(seen[0].cash, 0.0) << "the new run record is in place when the signal goes out";
    EXPECT_EQ(seen[0].researchLevel, 3) << "the research is reset after the signal";
    EXPECT_EQ(research->GetCurrentLevel(), 0);
    EXPECT_FALSE(Refs::TinkerActive()) << "the tinker is cancelled with the run";
    EXPECT_TRUE(tinkerButton.Interactable()) << "and its button is usable again";
    EXPECT_LT(Refs::Bots(), 1.0);
    EXPECT_GT(Refs::CurrentRuntime(), 0.3f) << "the run time goes on";
    // After the 10th point: 2 + 6 assembly lines, 0 + 1 AI managers, the servers only their starting one.
    const double expected[] = {8, 1, 1, 0, 0};
    for (std::size_t i = 0; i < data.size(); ++i)
    {
        EXPECT_EQ(Purchased(*data[i]), expected[i]) << data[i]->Name();
        EXPECT_EQ(Created(*data[i]), 0.0) << data[i]->Name();
    }
}

// At 26 points the threshold gives the 27th; at 27 it completes the run, which counts for the archives, keeps the
// fastest time unless strictly faster, starts a new minigame record and closes the panel onto the archives.
TEST_F(QvrProductionTests, TheThresholdAfterTheLastPointCompletesTheRun)
{
    values.productionManagerStats[StatType::StartingQvrPlanets] = UpgradableStat(1);
    Start();
    Refs::SetInfinityPoints(26);
    FillBots();
    Frame(Step60);
    EXPECT_EQ(Refs::InfinityPoints(), 27);
    EXPECT_EQ(Purchased(*data[4]), 1.0 + 3.0) << "its starting unit and three for points 25 to 27";
    EXPECT_EQ(ArchiveRefs::QvrCompletionCount(), 0);

    struct Run
    {
        float runtime;
        float fastest;
    };
    const float largest = std::numeric_limits<float>::max();
    const Run runs[] = {{500.0f, 500.0f}, {700.0f, 500.0f}, {500.0f, 500.0f}, {300.0f, 300.0f}};
    std::int64_t completions = 0;
    for (const Run& run : runs)
    {
        game.panel->SetActive(true);
        StaticReferences::SetLayerTab(Tab::ChronicleArchives);
        Refs::SetInfinityPoints(27);
        Refs::SetBotDistribution(0.8f);
        Refs::SetWorkerFoldoutPreference(false);
        UpgradeSystem::UpgradeManager::Instance->SetUpgradeLevel(*research, 1);
        FillBots();
        // The frame's own time is added before the test.
        Refs::SetCurrentRuntime(run.runtime - static_cast<float>(Step60));
        EXPECT_EQ(ArchiveRefs::QvrFastestCompletionTime(),
                  completions == 0 ? largest : ArchiveRefs::QvrFastestCompletionTime());
        Frame(Step60);
        ++completions;
        EXPECT_EQ(ArchiveRefs::QvrCompletionCount(), completions);
        EXPECT_NEAR(ArchiveRefs::QvrFastestCompletionTime(), run.fastest, 0.01f) << run.runtime;
        EXPECT_EQ(Refs::CurrentRuntime(), 0.0f);
        EXPECT_EQ(Refs::InfinityPoints(), 0);
        EXPECT_EQ(Refs::BotDistribution(), 0.5f);
        EXPECT_TRUE(Refs::WorkerFoldoutPreference());
        EXPECT_EQ(research->GetCurrentLevel(), 0);
        EXPECT_EQ(Purchased(*data[4]), 1.0) << "only the starting stats after a completion";
        EXPECT_EQ(Purchased(*data[0]), 0.0);
        EXPECT_FALSE(game.panel->ActiveSelf()) << "the completion closes the minigame";
        EXPECT_TRUE(game.archivePanel->ActiveSelf());
        EXPECT_EQ(StaticReferences::LayerTab(), Tab::ChronicleArchives);
    }
}

// While the automatic research stat is above 0 the driver buys its cards every minigame frame, paid in Science.
TEST_F(QvrProductionTests, AutomaticResearchBuysItsCardsEveryMinigameFrame)
{
    values.autoPurchasedUpgrades = {research->guid};
    Start();
    Refs::SetScience(16);
    Frame(Step60);
    EXPECT_EQ(research->GetCurrentLevel(), 0) << "off at 0";
    game.driver->GetStat(StatType::QvrAutoResearch)->baseValue = 1;
    game.driver->GetStat(StatType::QvrAutoResearch)->CacheStat();
    Frame(Step60);
    EXPECT_EQ(research->GetCurrentLevel(), 2) << "5 + 10 Science for two levels";
    EXPECT_NEAR(Refs::Science(), 1.0, 1e-9);
    EXPECT_EQ(game.bots->PanelLifetime(), 20.0f) << "the levels reach the bot manager";
}

} // namespace MinigameTests
