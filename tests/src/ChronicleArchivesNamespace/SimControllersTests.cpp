/*
 * Tests the generator that turns completed runs into Chronicles: the size of its boost, what a
 * cycle pays and burns, and how the texts and the bar follow it. The boost test calls a static
 * function and needs no scene; the others build the controller first, then either feed seconds
 * straight into QvrMinigameProduce or let whole frames run with Steps. Inputs and results both
 * pass through shared static state, so each test sets the counts it depends on before it advances
 * time.
 */
#include <cmath>
#include <limits>

#include "src/ChronicleArchivesNamespace/SimControllers.h"
#include "src/EnginesOfExpansionNamespace/EnginesOfExpansionStaticReferences.h"
#include "src/StaticReferences.h"
#include "tests/src/ChronicleArchivesNamespace/ArchiveFixture.h"

namespace
{

using namespace ArchiveTests;
using ChronicleArchivesNamespace::SimControllers;
using Corvanta::SaveData::SaveData;
using Corvanta::SaveData::StaticReferences;
using Engines = EnginesOfExpansionNamespace::EnginesOfExpansionStaticReferences;

// The controller with every text and the bar, on the archive tab.
class SimControllersTests : public ArchiveTest
{
protected:
    // Load has to run its callback before it returns, because the pointer filled there is
    // dereferenced at the end.
    SimControllers& Controller()
    {
        Load(
            [this](Engine::Scene& scene)
            {
                Engine::GameObject& texts = scene.CreateObject<Engine::RectTransform>("Generator");
                controller = &Logic(scene).AddComponent<SimControllers>();
                controller->chronicleText = &AddText(texts, "Chronicles");
                controller->QvrTimeRemainingText = &AddText(texts, "Remaining");
                controller->QvrFastestCompletionText = &AddText(texts, "Fastest");
                controller->QvrGeneratingText = &AddText(texts, "Generating");
                controller->QvrCompletionsText = &AddText(texts, "Completions");
                controller->QvrProgressBar =
                    &scene.CreateObject<Engine::RectTransform>("Bar", &texts).AddComponent<Engine::Image>();
            });
        // Frames move the generator only on this tab, so the tests that use Steps would see no
        // progress without it.
        StaticReferences::SetLayerTab(SaveData::Tab::ChronicleArchives);
        return *controller;
    }

    SimControllers* controller = nullptr;
};

// The boost is the number of digits before the decimal point, and at least 1: 999 gives 3, 1000
// gives 4 and 0.5 still gives 1. Infinity is held to 309, the digit count of the largest double,
// and NaN falls back to 1.
TEST_F(SimControllersTests, TheBoostCountsTheChronotonsDigits)
{
    const double inf = std::numeric_limits<double>::infinity();
    const std::pair<double, int> cases[] = {
        {0, 1},    {0.5, 1},     {9.99, 1},       {10, 2},    {999, 3},
        {1000, 4}, {1.5e15, 16}, {1.79e308, 309}, {inf, 309}, {std::nan(""), 1},
    };
    for (const auto& [chronotons, boost] : cases)
    {
        Engines::SetChronotons(chronotons);
        EXPECT_EQ(SimControllers::CurrentChronotonBoost(), boost) << chronotons;
    }
}

TEST_F(SimControllersTests, TheGeneratorPaysOneCyclePerStepAndBurnsATenth)
{
    SimControllers& sim = Controller();
    Engines::SetChronotons(1500);
    sim.QvrMinigameProduce(1000);
    EXPECT_EQ(Archive::Chronicles(), 0) << "nothing before the first completion";
    EXPECT_EQ(Archive::QvrGeneratorProgress(), 0.0f);

    Archive::SetQvrCompletionCount(3);
    Archive::SetQvrFastestCompletionTime(10);
    sim.QvrMinigameProduce(4);
    EXPECT_EQ(Archive::QvrGeneratorProgress(), 4.0f);
    EXPECT_EQ(Archive::Chronicles(), 0);
    // 4 + 6 lands exactly on the cycle length of 10, so reaching it is enough to pay. The burn
    // then leaves 1500 x 0.9 = 1350.
    sim.QvrMinigameProduce(6);
    EXPECT_EQ(Archive::Chronicles(), 12) << "3 completions x a boost of 4";
    EXPECT_DOUBLE_EQ(Engines::Chronotons(), 1350);
    EXPECT_EQ(Archive::QvrGeneratorProgress(), 0.0f);

    // A step of many cycles pays one and starts the next at 0; the boost falls with the burn.
    sim.QvrMinigameProduce(95);
    EXPECT_EQ(Archive::Chronicles(), 24);
    EXPECT_EQ(Archive::QvrGeneratorProgress(), 0.0f);
    // The payout uses the boost from before the burn: these cycles pay 12, 12 and 9, while a boost
    // read after the burn would give 12, 9 and 9.
    for (int i = 0; i < 3; ++i)
        sim.QvrMinigameProduce(10);
    // 1215, 1093.5, 984.15 Chronotons before the next three burns: boosts 4, 4, 3.
    EXPECT_EQ(Archive::Chronicles(), 24 + 12 + 12 + 9);
    // Four burns since 1350, one from the step of 95 and three from the loop, leave about 885.7.
    EXPECT_NEAR(Engines::Chronotons(), 1350 * std::pow(0.9, 4), 1e-9);

    // Infinite Chronotons stay infinite and the Chronicles stop at the largest count.
    Engines::SetChronotons(std::numeric_limits<double>::infinity());
    Archive::SetChronicles(std::numeric_limits<std::int64_t>::max() - 100);
    // Half the largest count times a boost of 309 overflows 64 bits before anything is added, so
    // the product needs the cap as much as the sum does.
    Archive::SetQvrCompletionCount(std::numeric_limits<std::int64_t>::max() / 2);
    sim.QvrMinigameProduce(10);
    EXPECT_TRUE(std::isinf(Engines::Chronotons()));
    EXPECT_EQ(Archive::Chronicles(), std::numeric_limits<std::int64_t>::max());
}

TEST_F(SimControllersTests, TextsFollowEveryFrameAndAStoppedClockShowsItsForms)
{
    SimControllers& sim = Controller();
    Archive::SetQvrCompletionCount(3);
    Archive::SetQvrFastestCompletionTime(90);
    Archive::SetChronicles(7);
    Engines::SetChronotons(1500);
    StaticReferences::SetUseScaledTimeForValues(true);
    StaticReferences::SetTimeScale(0.0f);
    Steps(2);
    EXPECT_EQ(sim.chronicleText->GetText(), "") << "the Chronicles line waits for a moving clock";
    EXPECT_EQ(Archive::QvrGeneratorProgress(), 0.0f);
    EXPECT_NE(sim.QvrTimeRemainingText->GetText().find("Infinity"), std::string::npos)
        << sim.QvrTimeRemainingText->GetText();
    const std::string& fastest = sim.QvrFastestCompletionText->GetText();
    EXPECT_NE(fastest.find("N/A"), std::string::npos) << fastest;
    EXPECT_EQ(fastest.find('*'), std::string::npos) << "no markers: scaled values, no offline time, no dev speed";
    // The boost is shown as a percentage, so the 4 digits of 1500 read as 400. The generating text
    // holds the payout of one cycle, 3 x 4 = 12.
    EXPECT_NE(fastest.find("\n<b>Chronoton Boost</b> | <color=#B6FFFF>400"), std::string::npos) << fastest;
    EXPECT_NE(sim.QvrGeneratingText->GetText().find(">12"), std::string::npos) << sim.QvrGeneratingText->GetText();

    // All three conditions flip before a single frame, so their markers are expected together and
    // in one fixed order.
    StaticReferences::SetUseScaledTimeForValues(false);
    StaticReferences::SetOfflineTimeActive(true);
    StaticReferences::SetDevSpeed(true);
    StaticReferences::SetTimeScale(2.0f);
    Engines::SetChronotons(15);
    Steps(1);
    EXPECT_GT(Archive::QvrGeneratorProgress(), 0.0f);
    EXPECT_NE(sim.chronicleText->GetText().find("Available</color> <color=#98C560>"), std::string::npos);
    EXPECT_NE(
        sim.QvrFastestCompletionText->GetText().find(
            "<b>Fastest Completion</b><color=#98C560>*</color><color=#C69B60>*</color><color=#C56260>*</color> | "),
        std::string::npos)
        << sim.QvrFastestCompletionText->GetText();
    EXPECT_NE(sim.QvrFastestCompletionText->GetText().find(">200"), std::string::npos) << "15 Chronotons: boost 2";
    // The bar shows the progress this same frame has just reached, as a share of the 90 second
    // cycle.
    EXPECT_FLOAT_EQ(sim.QvrProgressBar->FillAmount(), Archive::QvrGeneratorProgress() / 90.0f);

    // Another tab: nothing moves.
    const float progress = Archive::QvrGeneratorProgress();
    // Progress is above 0 by now, so an equal value afterwards means it was held, neither advanced
    // nor reset.
    StaticReferences::SetLayerTab(SaveData::Tab::FoundationOfProduction);
    Steps(3);
    EXPECT_EQ(Archive::QvrGeneratorProgress(), progress);
}

} // namespace
