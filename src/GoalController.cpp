/*
 * Polls the goal list on a repeating timer and rewrites the text with the first entry whose key is
 * still locked, or with the closing message when none is. Nothing is remembered between ticks, so
 * an unlock needs no notification and appears at the next refresh.
 */
#include "src/GoalController.h"

#include "engine/ui/Text.h"

namespace Corvanta
{

namespace
{
constexpr float FirstRefresh = 0.5f;
constexpr float RefreshInterval = 1.0f;
} // namespace

std::vector<GoalController::Goal> GoalController::DefaultGoals()
{
    using Keys = UnlockNexus::UnlockManager::UnlockKeys;
    return {
        {Keys::FoundationOfResearch, "Reach maximum forwards time!"},
        {Keys::ChronoAperture, "Reach maximum backwards time!"},
        {Keys::EnginesOfExpansion, "Earn 5 000 Resurgence Energy"},
        {Keys::CollapseOfTime, "Unlock all Engines in Engines of Expansion"},
        {Keys::ChronicleArchives, "Evolve the Entropy Nexus to Tier 5"},
        {Keys::TemporalRifts, "Complete QVR"},
        {Keys::Lore7Trigger, "Reach 40 Timescale hours in Temporal Rifts"},
    };
}

void GoalController::Start()
{
    // The first refresh comes after half a second, then one a second, so the line can trail an
    // unlock by about a second.
    InvokeRepeating(
        "ShowCurrentGoal", [this] { ShowCurrentGoal(); }, FirstRefresh, RefreshInterval);
}

void GoalController::ShowCurrentGoal()
{
    Engine::Text* text = goalText.Get();
    if (!text)
        return;
    const std::optional<std::string> description = GetCurrentGoalDescription();
    text->SetText(description ? *description : std::string(AllGoalsCompleted));
}

std::optional<std::string> GoalController::GetCurrentGoalDescription()
{
    UnlockNexus::UnlockManager* unlocks = UnlockNexus::UnlockManager::Instance.Get();
    // List order decides: with the first and third goals unlocked, the second is shown. An empty
    // list falls through and reads as completed.
    for (const Goal& goal : goals)
    {
        // Without the unlock manager nothing is unlocked yet, so the first goal is the one to show.
        if (!unlocks || !unlocks->CheckIfUnlocked(goal.key))
            return goal.description;
    }
    return std::nullopt;
}

} // namespace Corvanta
