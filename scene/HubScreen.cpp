#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scene/AchievementsPanel.h"
#include "scene/GameScene.h"
#include "scene/SavePanel.h"
#include "scene/SettingsPanel.h"
#include "scene/UiKit.h"
#include "src/EventHorizonNameSpace/EhStatsManager.h"
#include "src/EventHorizonNameSpace/EventHorizonFoldoutManager.h"

namespace Corvanta
{

using Engine::GameObject;
using Tab = SceneContext::Tab;

void BuildHubScreen(SceneContext& context)
{
    GameObject& panel = context.Panel(Tab::Zero);

    UiKit::Card title = UiKit::MakeCard(panel, "EventHorizon", "Event Horizon");
    UiKit::MakeText(*title.body, "Note",
                    "Time is paused here. Forward realms push the timeline ahead, backward realms pull it back.",
                    UiKit::SmallSize, Engine::TextAnchor::MiddleLeft, UiKit::Muted);

    UiKit::Foldout stats = UiKit::MakeFoldout(panel, "StatsFoldout", "Statistics");
    Engine::Text& timeSpent = UiKit::MakeText(*stats.content, "TimeSpent", "", UiKit::SmallSize);
    context.RegisterId("Hub.Statistics", *stats.root);

    UiKit::Foldout settings = UiKit::MakeFoldout(panel, "SettingsFoldout", "Settings");
    context.RegisterId("Hub.Settings", *settings.root);
    // Controls that screens built later add to the settings land here, above the save actions, which come last.
    GameObject& preferences = UiKit::MakeColumn(*settings.content, "Preferences", UiKit::Spacing);
    context.hubSettingsContent = &preferences;
    context.RegisterId("Hub.SettingsContent", preferences);
    SettingsPanel::BuildInto(preferences);
    SavePanel::BuildInto(*settings.content);
    context.hubSettings = settings.content;
    AchievementsPanel::BuildInto(context, panel);

    auto& statsManager = context.LogicObject("EhStatsManager").AddComponent<EventHorizonNameSpace::EhStatsManager>();
    statsManager.timeSpent = &timeSpent;

    auto& foldouts = context.LogicObject("EventHorizonFoldoutManager")
                         .AddComponent<EventHorizonNameSpace::EventHorizonFoldoutManager>();
    foldouts.statsFoldoutButton = stats.header;
    foldouts.statsFoldoutPanel = stats.content;
    foldouts.statsExpandedImage = stats.arrow;
    foldouts.settingsFoldoutButton = settings.header;
    foldouts.settingsFoldoutPanel = settings.content;
    foldouts.settingsExpandedImage = settings.arrow;
}

} // namespace Corvanta
