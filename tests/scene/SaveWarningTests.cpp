/*
 * Makes a real save fail and then succeed, and checks that the warning stands in for the goal line
 * just as long as the last write has failed. Losing the focus triggers each write, so the test
 * need not wait for a timed save.
 */
#include "engine/core/Application.h"
#include "engine/ui/Text.h"
#include "src/Oracle.h"
#include "tests/scene/GameSceneFixture.h"

#include "FileSizeLimit.h"

#include <optional>

namespace
{

using Corvanta::SceneTests::GameSceneFixture;

class SaveWarningTest : public GameSceneFixture
{
protected:
    static bool Shown(const char* name) { return Object(name).ActiveInHierarchy(); }
};

TEST_F(SaveWarningTest, AFailedWriteTakesTheGoalLineUntilAWriteSucceeds)
{
    EXPECT_FALSE(Shown("SaveWarning"));
    EXPECT_TRUE(Shown("GoalText"));

    // Held in an optional so that reset() can lift the limit in the middle of the test.
    std::optional<FileSizeLimit> diskFull(std::in_place, 1); // no save is that small
    Engine::Application::SetFocus(false);                    // writes the save at once
    Engine::Application::SetFocus(true);
    Engine::UiTestPointer::Frame(1);
    ASSERT_TRUE(Shown("SaveWarning"));
    EXPECT_FALSE(Shown("GoalText"));
    EXPECT_FALSE(Shown("GoalLabel"));
    EXPECT_EQ(Object("SaveWarning").GetComponent<Engine::Text>()->GetText(),
              "<b>Not saved:</b> File too large. Trying again.");

    diskFull.reset();
    // The same focus change as before, now with room to write, clears the warning.
    Engine::Application::SetFocus(false);
    Engine::Application::SetFocus(true);
    Engine::UiTestPointer::Frame(1);
    EXPECT_FALSE(Shown("SaveWarning"));
    EXPECT_TRUE(Shown("GoalText"));
    EXPECT_TRUE(Shown("GoalLabel"));
}

} // namespace
