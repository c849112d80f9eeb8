#include "scene/DevOptionsPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scene/UiKit.h"
#include "src/DevOptions.h"
#include "src/GoalController.h"
#include "src/Utilities/CategoryStateSaver.h"

namespace Corvanta
{

namespace
{

using Engine::GameObject;

constexpr float PanelWidth = 640;
constexpr float Margin = 16;
// The key of the panel's open state in the preference store.
constexpr const char* OpenStateGuid = "494635e7-b09d-40d0-b50f-13aacf517e1e";

} // namespace

DevOptions& BuildDevOptionsPanel(SceneContext& context, GoalController& goals)
{
    // In the layer view, over its scrolled panel: the panel stays under the header whatever height that has.
    UiKit::Card card = UiKit::MakeCard(context.Require("LayerView"), "DevOptionsPanel", "Developer options");
    GameObject& panel = *card.root;
    Engine::RectTransform& rect = UiKit::RectOf(panel);
    rect.SetAnchors({1, 1}, {1, 1});
    rect.SetPivot({1, 1});
    rect.SetSizeDelta({PanelWidth, 0});
    rect.SetAnchoredPosition({-Margin, -Margin});
    panel.AddComponent<Engine::ContentSizeFitter>().SetVerticalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
    context.RegisterId("DevOptions.Panel", panel);

    GameObject& speedRow = UiKit::MakeRow(*card.body, "SpeedRow", UiKit::ButtonHeight);
    Engine::Text& speedLabel =
        UiKit::MakeText(speedRow, "SpeedLabel", "Time scale x10", UiKit::BodySize, Engine::TextAnchor::MiddleLeft);
    UiKit::Size(speedLabel.GetGameObject(), 0, -1, 1);
    Engine::Button& speed = UiKit::MakeButton(speedRow, "DevSpeed", "Inactive", 240);
    Engine::Button& forwards = UiKit::MakeButton(*card.body, "SetMaxForwards", "Jump to max forwards time", -1);
    Engine::Button& backwards = UiKit::MakeButton(*card.body, "SetMaxBackwards", "Jump to max backwards time", -1);
    Engine::Button& close = UiKit::MakeButton(*card.body, "Close", "Close", -1);
    context.RegisterId("DevOptions.DevSpeed", speed.GetGameObject());
    context.RegisterId("DevOptions.SetMaxForwards", forwards.GetGameObject());
    context.RegisterId("DevOptions.SetMaxBackwards", backwards.GetGameObject());

    auto& options = panel.AddComponent<DevOptions>();
    options.devSpeedButton = &speed;
    options.devSpeedText = &UiKit::LabelOf(speed);
    options.setMaxForwardsButton = &forwards;
    options.setMaxBackwardsButton = &backwards;
    options.goalController = &goals;

    // The opener comes last in the hub's settings; the panel itself sits over every tab, so once open it works
    // on whichever tab the player goes to.
    Engine::Button& open = UiKit::MakeButton(*context.hubSettings, "DevOptionsButton", "Developer options", -1);
    context.RegisterId("DevOptions.Open", open.GetGameObject());
    // Whether the panel is open is the device's choice, not the game's: it is kept outside the save, so it stays
    // through a wipe. The saver lives on the logic root, so it starts whichever tab the game opens on.
    panel.SetActive(false);
    auto& state = context.LogicObject("DevOptions.OpenState").AddComponent<Utilities::CategoryStateSaver>();
    state.guid = OpenStateGuid;
    state.openObjects.emplace_back(&panel);
    state.openButton = &open;
    state.closeButton = &close;
    return options;
}

} // namespace Corvanta
