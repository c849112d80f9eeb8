// Plays the minigame on the real content with a simple strategy, from a new run to its first completion, and checks
// the run's scaled time against the pacing the archives are built for.

#include <cstdio>
#include <vector>

#include "MinigameFixture.h"
#include "engine/core/Application.h"
#include "engine/core/Paths.h"
#include "src/ChronicleArchivesNamespace/ChronicleArchiveStaticReferences.h"
#include "src/ChronicleArchivesNamespace/Quorvane/QvrContent.h"
#include "src/UpgradeSystem/UpgradeSoLoader.h"

namespace MinigameTests
{

using ChronicleArchivesNamespace::ChronicleArchiveStaticReferences;

class QvrPlayabilityTests : public RealmTests::RealmTest
{
protected:
    void SetUp() override
    {
        RealmTest::SetUp();
        Engine::DataAssets::Clear();
        const auto content = Engine::Paths::ContentDirectory();
        ASSERT_TRUE(UpgradeSystem::UpgradeSoLoader::Load(content));
        ASSERT_TRUE(QvrContent::Load(content));
    }
    void TearDown() override
    {
        RealmTest::TearDown();
        Engine::DataAssets::Clear();
    }

    void BuildGame()
    {
        std::array<QvrBuildingData*, 5> data{};
        for (std::size_t i = 0; i < data.size(); ++i)
            data[i] = QvrContent::LoadedBuilding(QvrContent::BuildingRoles[i]);
        Load([&](Engine::Scene& scene) { game.Build(scene, Logic(scene), *QvrContent::LoadedMinigame(), data); });
    }

    // The player's habits: tinker whenever the tinker is free, keep every bot a worker until there are a few, then
    // split them evenly; buy every research card and every building that is affordable, the highest first.
    void PlayOneStep()
    {
        game.tinker->StartTinkering();
        Refs::SetBotDistribution(Refs::Bots() < 20.0 ? 0.0f : 0.5f);
        if (buyResearchByHand)
            for (UpgradeSystem::UpgradeReferences* card : game.cards)
                card->PurchaseUpgrade();
        for (auto it = game.buildings.rbegin(); it != game.buildings.rend(); ++it)
            (*it)->Buy();
        Engine::Application::Step(1.0 / 3.0);
    }

    // Plays until the first completion; returns the run's scaled time at it (or 0 when the bound passes first).
    float PlayToCompletion(double boundSeconds, std::vector<float>& infinityTimes)
    {
        const float scale = 3.0f;
        game.Open(scale);
        int points = 0;
        while (ChronicleArchiveStaticReferences::QvrCompletionCount() == 0)
        {
            if (Refs::CurrentRuntime() > boundSeconds)
                return 0.0f;
            const float before = Refs::CurrentRuntime();
            PlayOneStep();
            if (Refs::InfinityPoints() > points || ChronicleArchiveStaticReferences::QvrCompletionCount() > 0)
            {
                points = Refs::InfinityPoints();
                infinityTimes.push_back(before);
            }
        }
        return ChronicleArchiveStaticReferences::QvrFastestCompletionTime();
    }

    Minigame game;
    bool buyResearchByHand = true;
};

// A new player's first run: no starting buildings and no automatic research, as the archives offer before their
// cards are collected.
TEST_F(QvrPlayabilityTests, TheFirstRunCompletesWithinAFewHoursOfArchivePlay)
{
    BuildGame();
    std::vector<float> infinities;
    const float completion = PlayToCompletion(60000.0, infinities);
    for (std::size_t i = 0; i < infinities.size(); ++i)
        std::printf("infinity %zu at %.0f s\n", i + 1, infinities[i]);
    std::printf("first completion after %.0f scaled seconds (%.2f h at time scale 3)\n", completion,
                completion / 3.0 / 3600.0);
    ASSERT_GT(completion, 0.0f) << "the run did not complete";
    EXPECT_EQ(infinities.size(), 28u) << "27 infinities, then the completion";
}

} // namespace MinigameTests

namespace MinigameTests
{

// Later, the archives' cards grant starting buildings after every infinity and buy the research automatically: the
// fastest completion the achievement asks for comes within reach.
TEST_F(QvrPlayabilityTests, StartingBuildingsAndAutomaticResearchBringARunUnder12000Seconds)
{
    BuildGame();
    // A few levels of the archive cards that reach the minigame's driver, as a collection a while after the first
    // completion holds them.
    const std::pair<const char*, int> cards[] = {
        {"Clockwork Scholar", 1}, {"Foreman's Tally", 5}, {"Manager's Memo", 5},
        {"Rack Manifest", 3},     {"Datacenter Deed", 2}, {"Planetary Charter", 1},
    };
    for (const auto& [name, level] : cards)
    {
        UpgradeSystem::UpgradeSo* upgrade = nullptr;
        for (UpgradeSystem::UpgradeSo* candidate : Engine::DataAssets::FindAll<UpgradeSystem::UpgradeSo>())
            if (candidate->upgradeName == name)
                upgrade = candidate;
        ASSERT_NE(upgrade, nullptr) << name;
        UpgradeSystem::UpgradeManager::Instance->SetUpgradeLevel(*upgrade, level);
    }
    buyResearchByHand = false;
    std::vector<float> infinities;
    const float completion = PlayToCompletion(60000.0, infinities);
    std::printf("completion with the archives' help after %.0f scaled seconds\n", completion);
    ASSERT_GT(completion, 0.0f) << "the run did not complete";
    EXPECT_LT(completion, 12000.0f);
}

} // namespace MinigameTests
