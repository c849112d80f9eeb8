/*
 * Fills the goal strip with one row of texts and puts the two components that drive them on the
 * logic root. The goal text goes to the goal controller; the warning text goes to the save warning
 * component together with the two objects it stands in for. The strip and the logic root must
 * already exist in the context, so this runs after the logic and the frame are built.
 */
#include "scene/GoalLine.h"

#include "engine/core/GameObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Text.h"
#include "scene/UiKit.h"
#include "src/GoalController.h"
#include "src/SaveWarningLine.h"

namespace Corvanta
{

GoalController& BuildGoalLine(SceneContext& context)
{
    Engine::GameObject& strip = *context.goalLine;
    UiKit::AddBackground(strip, UiKit::Bar, 0);
    auto& row = strip.AddComponent<Engine::HorizontalLayoutGroup>();
    row.SetPadding({UiKit::Padding, UiKit::Padding, 10, 10});
    row.SetSpacing(UiKit::Spacing);
    row.SetChildAlignment(Engine::TextAnchor::MiddleLeft);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(true);

    Engine::Text& label = UiKit::MakeText(strip, "GoalLabel", "<b>Goal</b>", UiKit::SmallSize,
                                          Engine::TextAnchor::MiddleLeft, UiKit::Muted);
    label.SetWordWrapping(false);
    Engine::Text& text =
        UiKit::MakeText(strip, "GoalText", "", UiKit::SmallSize, Engine::TextAnchor::MiddleLeft, UiKit::Green);
    text.SetWordWrapping(false);
    UiKit::Size(text.GetGameObject(), 0, -1, 1);
    context.RegisterId("GoalLine.Text", text.GetGameObject());

    // A save that cannot be written takes the line over until a write succeeds.
    Engine::Text& warning =
        UiKit::MakeText(strip, "SaveWarning", "", UiKit::SmallSize, Engine::TextAnchor::MiddleLeft, UiKit::Red);
    warning.SetWordWrapping(false);
    UiKit::Size(warning.GetGameObject(), 0, -1, 1);
    // Hidden until needed: the goal text and the warning ask for the same flexible width, so
    // showing both at once would split the line between them.
    warning.GetGameObject().SetActive(false);
    context.RegisterId("GoalLine.SaveWarning", warning.GetGameObject());
    auto& saveWarning = context.LogicObject("SaveWarningLine").AddComponent<SaveWarningLine>();
    saveWarning.warningText = &warning;
    saveWarning.replaced = {&label.GetGameObject(), &text.GetGameObject()};

    auto& goals = context.LogicObject("GoalController").AddComponent<GoalController>();
    // An empty goal list leaves the text blank, because front() must not be called on an empty
    // vector.
    goals.goalText = &text;
    // The controller's first refresh comes half a second in; until then the line names the first goal.
    if (!goals.goals.empty())
        text.SetText(goals.goals.front().description);
    return goals;
}

} // namespace Corvanta
