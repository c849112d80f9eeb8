#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/UnlockNexus/UnlockManager.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine
{
class Text;
}

namespace Corvanta
{

// The goal line: names the first goal, in list order, whose unlock key is still locked.
class GoalController : public Engine::Component
{
public:
    struct Goal
    {
        UnlockNexus::UnlockManager::UnlockKeys key{};
        std::string description;
    };

    static constexpr const char* AllGoalsCompleted = "All goals completed!";

    Engine::Ref<Engine::Text> goalText;
    std::vector<Goal> goals = DefaultGoals();

    // The seven goals of the game, in the order they are shown.
    static std::vector<Goal> DefaultGoals();

    void ShowCurrentGoal();
    // Nothing once every goal's key is unlocked.
    std::optional<std::string> GetCurrentGoalDescription();

protected:
    void Start() override;
};

} // namespace Corvanta
