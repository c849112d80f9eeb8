/*
 * Checks sign-in and achievement reports of a service with static state, where a request is queued
 * and answered when DeliverPending runs, called directly or by Application::Step. The fixture
 * points the service at an emptied data directory, resets it and collects its status events in two
 * lists. Tests therefore go in pairs of request and delivery, and sign in before a report that
 * should succeed. Progress is kept on disk, so a Reset can stand for a new run within one process.
 */
#include "engine/platform/GameServices.h"

#include "engine/core/Application.h"
#include "engine/core/Paths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <unistd.h>

using Engine::GameServices;
using Engine::SignInMode;
using Engine::SignInStatus;

namespace
{

class GameServicesTests : public testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps test processes running side by side apart. Tests within one process
        // share the path, which is why it is emptied before use as well as afterwards.
        dir = std::filesystem::temp_directory_path() / ("corvanta-services-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        // Set before the reset, so that what the service reads afterwards comes from the emptied
        // directory.
        Engine::Paths::SetDataDirectory(dir);
        GameServices::Reset();
        // The handler writes into this fixture while the event is static and outlives it, so
        // TearDown has to unsubscribe with the same key. Both lists grow by one for each event, so
        // their last entries belong together.
        GameServices::AuthStatusChanged.Subscribe(this,
                                                  [this](SignInStatus s, std::string e)
                                                  {
                                                      statuses.push_back(s);
                                                      errors.push_back(e);
                                                  });
    }
    void TearDown() override
    {
        GameServices::AuthStatusChanged.Unsubscribe(this);
        GameServices::Reset();
        Engine::Paths::Reset();
        std::filesystem::remove_all(dir);
    }

    std::filesystem::path dir;
    std::vector<SignInStatus> statuses;
    std::vector<std::string> errors;
};

} // namespace

TEST_F(GameServicesTests, SignInIsAnsweredOnALaterFrame)
{
    GameServices::SignIn(SignInMode::Silent);
    GameServices::DeliverPending();
    EXPECT_EQ(statuses, std::vector{SignInStatus::Canceled}) << "never signed in: silent sign-in cancels";

    GameServices::SignIn(SignInMode::Interactive);
    EXPECT_FALSE(GameServices::IsSignedIn());
    EXPECT_EQ(statuses.size(), 1u) << "nothing is raised inside the call";
    GameServices::DeliverPending();
    EXPECT_TRUE(GameServices::IsSignedIn());
    EXPECT_EQ(statuses.back(), SignInStatus::Success);

    // The player is already signed in here, and a further interactive request still has to report
    // the outage, with a text.
    GameServices::SetAvailable(false);
    GameServices::SignIn(SignInMode::Interactive);
    GameServices::DeliverPending();
    EXPECT_EQ(statuses.back(), SignInStatus::InternalError);
    EXPECT_FALSE(errors.back().empty());
}

TEST_F(GameServicesTests, ProgressIsClampedKeptAtItsHighestAndPersisted)
{
    std::vector<std::pair<bool, std::string>> outcomes;
    auto record = [&](bool ok, const std::string& error) { outcomes.emplace_back(ok, error); };

    GameServices::ReportProgress("first", 50, record);
    GameServices::DeliverPending();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_FALSE(outcomes[0].first) << "not signed in";

    GameServices::SignIn(SignInMode::Interactive);
    GameServices::DeliverPending();
    // 500 is clamped to 100. The report of 20 after 40 succeeds but leaves 40 in place. The NaN is
    // refused and creates no entry, which is why two achievements are found later and not three.
    GameServices::ReportProgress("first", 500, record);
    GameServices::ReportProgress("second", 40, record);
    GameServices::ReportProgress("second", 20, record);
    GameServices::ReportProgress("third", std::nan(""), record);
    EXPECT_EQ(outcomes.size(), 1u) << "completions come on the next frame";
    GameServices::DeliverPending();
    ASSERT_EQ(outcomes.size(), 5u);
    // Completions arrive in the order of the reports, so positions 1 to 3 are the accepted ones
    // and 4 is the NaN. Position 0 is the refusal from before the sign-in.
    EXPECT_TRUE(outcomes[1].first && outcomes[2].first && outcomes[3].first);
    EXPECT_FALSE(outcomes[4].first);

    GameServices::Reset(); // a new run reads the profile file
    const auto achievements = GameServices::Achievements();
    ASSERT_EQ(achievements.size(), 2u);
    EXPECT_EQ(achievements[0].Id, "first");
    EXPECT_EQ(achievements[0].Percent, 100);
    EXPECT_EQ(achievements[1].Percent, 40);

    GameServices::SignIn(SignInMode::Silent);
    GameServices::DeliverPending();
    EXPECT_EQ(statuses.back(), SignInStatus::Success) << "a player who signed in before is signed in silently";
}

TEST_F(GameServicesTests, TheFrameLoopDeliversAnswers)
{
    Engine::Application::Reset();
    GameServices::SignIn(SignInMode::Interactive);
    bool reported = false;
    // No DeliverPending here: the step itself must deliver the answer, or the report below would
    // be made while signed out.
    Engine::Application::Step(1.0 / 60);
    EXPECT_TRUE(GameServices::IsSignedIn());
    // Takes over the result and not just the fact of the call, so a delivered refusal would also
    // leave it false.
    GameServices::ReportProgress("first", 10, [&](bool ok, const std::string&) { reported = ok; });
    Engine::Application::Step(1.0 / 60);
    EXPECT_TRUE(reported);
    EXPECT_EQ(GameServices::PendingCount(), 0);
    Engine::Application::Reset();
}

TEST_F(GameServicesTests, FailingReportsRecordNothingUntilSwitchedBack)
{
    std::vector<bool> outcomes;
    auto record = [&](bool ok, const std::string&) { outcomes.push_back(ok); };
    GameServices::SignIn(SignInMode::Interactive);
    GameServices::DeliverPending();

    // The player stays signed in, so the switch alone accounts for the refusal.
    GameServices::SetReportsFail(true);
    GameServices::ReportProgress("first", 30, record);
    GameServices::DeliverPending();
    EXPECT_TRUE(GameServices::Achievements().empty());

    GameServices::SetReportsFail(false);
    GameServices::ReportProgress("first", 30, record);
    GameServices::DeliverPending();
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(outcomes, (std::vector<bool>{false, true}));
    ASSERT_EQ(GameServices::Achievements().size(), 1u);
    EXPECT_EQ(GameServices::Achievements()[0].Percent, 30);
}
