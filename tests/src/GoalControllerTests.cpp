/*
 * Checks the line of text that tells the player the next goal. The controller walks its ordered
 * list and shows the first goal whose key is not unlocked in the unlock manager, or a
 * congratulation when none is left. Tests flip unlock flags directly in the manager, then either
 * call ShowCurrentGoal or step frames until the timed refresh picks the change up.
 */
#include "src/GoalController.h"

#include "tests/src/UnlockNexus/UnlockFixture.h"

namespace UnlockTests
{
namespace
{

using Corvanta::GoalController;

// The order matters: it is both the set of keys put into the manager and the order expected of the
// controller's own goals.
const std::vector<Keys> GoalKeys = {Keys::FoundationOfResearch, Keys::ChronoAperture,    Keys::EnginesOfExpansion,
                                    Keys::CollapseOfTime,       Keys::ChronicleArchives, Keys::TemporalRifts,
                                    Keys::Lore7Trigger};

// The unlock manager holding the seven goal keys, all locked, and the goal line over a text the scene wrote.
class GoalLineTest : public UnlockTest
{
protected:
    // The keys can be narrowed to leave a goal out of the unlock manager while the controller
    // still lists it.
    void LoadGoals(const std::vector<Keys>& keys = GoalKeys)
    {
        Load(
            [this, keys](UnlockManager& m)
            {
                for (Keys key : keys)
                    AddBase(m, Entry(key, false));
                // The starting text differs from every goal, so a test can tell whether a refresh
                // has happened yet.
                Engine::Text& text = Engine::UiFactory::CreateText(*canvas, "Goal", "Scene text", 30, {1, 1, 1, 1});
                goals = &scene->CreateObject("GoalController").AddComponent<GoalController>();
                goals->goalText = &text;
            });
        // This frame counts towards the controller's timing; the refresh test below starts with
        // one frame already run.
        Steps(1);
    }

    // Writes the flag in place and refreshes nothing, so the text stays as it was until
    // ShowCurrentGoal runs. A missing key fails the test, but the assertion leaves just this
    // helper, not the calling test.
    void SetUnlocked(Keys key, bool value)
    {
        UnlockData* entry = manager->BaseUnlocks.Find(key);
        ASSERT_NE(entry, nullptr);
        entry->Unlocked = value;
    }

    const std::string& Shown() const { return goals->goalText->GetText(); }

    GoalController* goals = nullptr;
};

TEST_F(GoalLineTest, TheSevenGoalsComeInOrderAndEndWithTheCongratulation)
{
    LoadGoals();
    const std::vector<GoalController::Goal> expected = GoalController::DefaultGoals();
    // Has to hold before the loop below indexes the goals by position.
    ASSERT_EQ(goals->goals.size(), 7u);
    const std::vector<std::string> descriptions = {"Reach maximum forwards time!",
                                                   "Reach maximum backwards time!",
                                                   "Earn 5 000 Resurgence Energy",
                                                   "Unlock all Engines in Engines of Expansion",
                                                   "Evolve the Entropy Nexus to Tier 5",
                                                   "Complete QVR",
                                                   "Reach 40 Timescale hours in Temporal Rifts"};
    for (size_t i = 0; i < GoalKeys.size(); ++i)
    {
        EXPECT_EQ(goals->goals[i].key, GoalKeys[i]);
        EXPECT_EQ(goals->goals[i].description, descriptions[i]);
    }
    // Unlocking the goals one by one walks the line down the list.
    for (size_t i = 0; i <= GoalKeys.size(); ++i)
    {
        goals->ShowCurrentGoal();
        EXPECT_EQ(Shown(), i < descriptions.size() ? descriptions[i] : "All goals completed!") << i;
        if (i < GoalKeys.size())
            SetUnlocked(GoalKeys[i], true);
    }
    // With every goal reached there is no description at all; the closing text is added when the
    // line is shown.
    EXPECT_EQ(goals->GetCurrentGoalDescription(), std::nullopt);
}

TEST_F(GoalLineTest, TheListOrderNotTheUnlockOrderDecides)
{
    LoadGoals();
    // Unlocks the second and sixth goals while the first stays locked, so the line must not move.
    SetUnlocked(Keys::ChronoAperture, true);
    SetUnlocked(Keys::TemporalRifts, true);
    goals->ShowCurrentGoal();
    EXPECT_EQ(Shown(), "Reach maximum forwards time!");
    SetUnlocked(Keys::FoundationOfResearch, true);
    goals->ShowCurrentGoal();
    // Unlocking the first goal skips straight to the third, because the second was already done.
    EXPECT_EQ(Shown(), "Earn 5 000 Resurgence Energy");
}

TEST_F(GoalLineTest, TheLineRefreshesFirstAfterHalfASecondThenEverySecond)
{
    LoadGoals();
    // 0.5 s after the start is 30 frames; the scene's text stands until then.
    Steps(29);
    EXPECT_EQ(Shown(), "Scene text");
    // 32 frames in total with the one from LoadGoals, just past the half second. The margin of a
    // frame or two keeps the test clear of rounding in the summed frame times.
    Steps(2);
    EXPECT_EQ(Shown(), "Reach maximum forwards time!");

    SetUnlocked(Keys::FoundationOfResearch, true);
    // 87 frames in total, short of the next refresh at about 90. Six more pass it.
    Steps(55);
    EXPECT_EQ(Shown(), "Reach maximum forwards time!") << "not yet a second since the last refresh";
    Steps(6);
    EXPECT_EQ(Shown(), "Reach maximum backwards time!");
}

TEST_F(GoalLineTest, AGoalMissingFromTheTreeStaysShownAndIsReported)
{
    // The first goal's key is absent from the manager. It counts as not reached, so the line stays
    // on it even though the second goal is unlocked, and the error log names the key.
    LoadGoals({Keys::ChronoAperture});
    SetUnlocked(Keys::ChronoAperture, true);
    goals->ShowCurrentGoal();
    EXPECT_EQ(Shown(), "Reach maximum forwards time!");
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Error, "Unlock not found: FoundationOfResearch"));
}

} // namespace
} // namespace UnlockTests
