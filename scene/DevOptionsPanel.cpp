#include "scene/DevOptionsPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scene/UiKit.h"
#include "src/DevOptions.h"
#include "src/GoalController.h"

namespace Corvanta
{

namespace
{

using Engine::GameObject;

constexpr float PanelWidth = 640;
constexpr float Margin = 16;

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
    Engine::Ref<GameObject> shown(&panel);
    open.onClick.AddPersistentListener(
        [shown]
        {
            if (GameObject* object = shown.Get())
                object->SetActive(!object->ActiveSelf());
        });
    close.onClick.AddPersistentListener(
        [shown]
        {
            if (GameObject* object = shown.Get())
                object->SetActive(false);
        });
    panel.SetActive(false);
    return options;
}

} // namespace Corvanta
