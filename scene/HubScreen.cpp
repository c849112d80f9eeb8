/*
 * Builds the hub tab and connects it to its managers. The tab's panel holds a title card,
 * statistics and settings foldouts, the achievements and an optional chat card, while the
 * statistics and the achievements list are moved out of it into floating windows on a layer of
 * their own. The managers are made at the end, once the widgets they point at exist. The camera is
 * built after this screen, because it looks up the pinch slider registered here.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "scene/AchievementsPanel.h"
#include "scene/FloatingWindow.h"
#include "scene/GameScene.h"
#include "scene/SavePanel.h"
#include "scene/SettingsPanel.h"
#include "scene/UiKit.h"
#include "src/DiscordLink.h"
#include "src/EventHorizonNameSpace/EhStatsManager.h"
#include "src/EventHorizonNameSpace/EventHorizonFoldoutManager.h"
#include "src/Utilities/InterfaceContent.h"

namespace Corvanta
{

using Engine::GameObject;
using Tab = SceneContext::Tab;

namespace
{

// The hub's windows float over the screen while the hub is open.
GameObject& Windows(SceneContext& context)
{
    // A child of the frame and not of the scrolled panel, so the windows stay put while the hub
    // scrolls. AddLayerView lists it with the hub tab's objects and in toDisable, so a tab switch
    // treats it like the panel.
    GameObject& windows = context.scene.CreateObject<Engine::RectTransform>("HubWindows", context.canvas);
    UiKit::RectOf(windows).FillParent();
    context.AddLayerView(Tab::Zero, windows);
    return windows;
}

void BuildChatLink(SceneContext& context, GameObject& panel)
{
    // Without loaded interface settings there is no address to open, so the whole card is left out
    // and its id is not registered.
    const Utilities::InterfaceSettings* settings = Utilities::InterfaceContent::Loaded();
    if (!settings)
        return;
    UiKit::Card card = UiKit::MakeCard(panel, "Community", "Community");
    Engine::Button& button = UiKit::MakeButton(*card.body, "ChatServerLink", "Join the players' chat server", -1);
    context.RegisterId("Hub.ChatServerLink", button.GetGameObject());
    auto& link = button.GetGameObject().AddComponent<DiscordLink>();
    link.discordButton = &button;
    link.inviteAddress = settings->chatServerAddress;
}

} // namespace

void BuildHubScreen(SceneContext& context)
{
    GameObject& panel = context.Panel(Tab::Zero);

    UiKit::Card title = UiKit::MakeCard(panel, "EventHorizon", "Event Horizon");
    UiKit::MakeNote(*title.body,
                    "Time is paused here. Forward realms push the timeline ahead, backward realms pull it back.");

    GameObject& windows = Windows(context);
    UiKit::Foldout stats = UiKit::MakeFoldout(panel, "StatsFoldout", "Statistics");
    // The header opens the statistics as a window of their own, which the player can move and resize.
    FloatingWindow statsWindow = FloatingWindow::Make(windows, "StatsWindow", "Statistics", {900, 700}, true);
    // The content leaves the foldout and stays active; what is shown or hidden from here on is the
    // window's root. Were the content inactive, the window would open empty.
    stats.content->SetParent(statsWindow.body);
    stats.content->SetActive(true);
    statsWindow.root->SetActive(false);
    Engine::Text& timeSpent = UiKit::MakeText(*stats.content, "TimeSpent", "", UiKit::SmallSize);
    context.RegisterId("Hub.Statistics", *stats.root);
    context.RegisterId("Hub.StatisticsWindow", *statsWindow.root);

    UiKit::Foldout settings = UiKit::MakeFoldout(panel, "SettingsFoldout", "Settings");
    context.RegisterId("Hub.Settings", *settings.root);
    // Controls that screens built later add to the settings land here, above the save actions, which come last.
    GameObject& preferences = UiKit::MakeColumn(*settings.content, "Preferences", UiKit::Spacing);
    context.hubSettingsContent = &preferences;
    context.RegisterId("Hub.SettingsContent", preferences);
    const SettingsPanel::Controls controls = SettingsPanel::BuildInto(preferences);
    context.RegisterId("Settings.PinchSensitivity", controls.pinchSensitivity->GetGameObject());
    SavePanel::BuildInto(*settings.content);
    context.hubSettings = settings.content;
    AchievementsPanel& achievements = AchievementsPanel::BuildInto(context, panel);
    // The achievements list opens as a window that the player can move and resize.
    GameObject& list = context.Require("Hub.AchievementsView");
    FloatingWindow achievementsWindow =
        FloatingWindow::Make(windows, "AchievementsWindow", "Achievements", {960, 1000}, true);
    list.SetParent(achievementsWindow.body);
    // The list's close button sits at the end of the title bar, where it stays in sight.
    if (GameObject* close = list.FindChild("CloseAchievements"))
    {
        close->SetParent(achievementsWindow.titleBar);
        Engine::RectTransform& closeRect = UiKit::RectOf(*close);
        // Pinned to the right edge and stretched over the bar's height: the button is 200 wide and
        // ends 8 short of the edge, and the -16 leaves 8 above and below, so a bar 80 high gives a
        // button 64 high.
        closeRect.SetAnchors({1, 0}, {1, 1});
        closeRect.SetPivot({1, 0.5f});
        closeRect.SetSizeDelta({200, -16});
        closeRect.SetAnchoredPosition({-8, 0});
    }
    list.SetActive(true);
    achievementsWindow.root->SetActive(false);
    // The panel's view becomes the window instead of the list, so showing or hiding it takes the
    // title bar and the moved close button along.
    achievements.view = achievementsWindow.root;
    context.RegisterId("Hub.AchievementsWindow", *achievementsWindow.root);
    BuildChatLink(context, panel);

    auto& statsManager = context.LogicObject("EhStatsManager").AddComponent<EventHorizonNameSpace::EhStatsManager>();
    statsManager.timeSpent = &timeSpent;

    auto& foldouts = context.LogicObject("EventHorizonFoldoutManager")
                         .AddComponent<EventHorizonNameSpace::EventHorizonFoldoutManager>();
    foldouts.statsFoldoutButton = stats.header;
    // The statistics header works on the window, whereas the settings header below works on its
    // own content in place.
    foldouts.statsFoldoutPanel = statsWindow.root;
    foldouts.statsExpandedImage = stats.arrow;
    foldouts.settingsFoldoutButton = settings.header;
    foldouts.settingsFoldoutPanel = settings.content;
    foldouts.settingsExpandedImage = settings.arrow;
}

} // namespace Corvanta
