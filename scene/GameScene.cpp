#include "scene/GameScene.h"

#include "engine/core/ExecutionOrder.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "scene/ArchivesScreen.h"
#include "scene/CollapseScreen.h"
#include "scene/ColumnWidthFitter.h"
#include "scene/DevOptionsPanel.h"
#include "scene/EnginesScreen.h"
#include "scene/FoundationScreen.h"
#include "scene/GoalLine.h"
#include "scene/MinigameScreen.h"
#include "scene/ResearchScreen.h"
#include "scene/RiftsScreen.h"
#include "scene/TabScrollMemory.h"
#include "scene/UiKit.h"
#include "scene/UnlockCards.h"
#include "src/CollapseOfTimeNamespace/EntropyNexus.h"
#include "src/EventHorizonNameSpace/EhStatsManager.h"
#include "src/FoundationOfProgressNameSpace/Prestige/PrestigeManager.h"
#include "src/LayerSwitcher.h"
#include "src/LayerTabTable.h"
#include "src/Oracle.h"
#include "src/TimeManagement/TimeManager.h"
#include "src/TimeManagement/TimelineContent.h"
#include "src/UnlockNexus/UnlockManager.h"
#include "src/UpgradeSystem/UpgradeManager.h"
#include "src/Utilities/CameraMover.h"
#include "src/Utilities/InterfaceContent.h"
#include "src/Utilities/PanAndZoom.h"
#include "src/Utilities/ScreenSafeArea.h"

namespace Corvanta
{

namespace
{

using Tab = SceneContext::Tab;

constexpr float TimelineBarHeight = UiKit::TimelineBarHeight;
constexpr float GoalLineHeight = UiKit::GoalLineHeight;
constexpr float TabBarHeight = UiKit::TabBarHeight;

// Start order, lower first. Every priority of the game scene is set here, in one place.
void SetStartOrder()
{
    // The game root wakes first, and its start (the load) runs before every start that reads the save tree.
    Engine::ExecutionOrder::Set<Oracle>(-1000);
    // The upgrade registry wakes before the upgradable entities are enabled, starts after the load, and starts
    // before the tab switcher replays the saved tab.
    Engine::ExecutionOrder::Set<UpgradeSystem::UpgradeManager>(-900);
    // The unlock manager writes every key of its tree into the saved flags when it starts, so it starts before the
    // Foundation's reset manager and every other reader of the flags (all at the default 0).
    Engine::ExecutionOrder::Set<UnlockNexus::UnlockManager>(-800);
    // The Foundation's reset manager starts after the unlock manager (its start refresh reads the unlock flags) and
    // before the buildings draw and produce (its start stores the multipliers they read).
    Engine::ExecutionOrder::Set<FoundationOfProgressNameSpace::Prestige::PrestigeManager>(-100);
    // The Nexus works out the research speed before the research cards draw their remaining time.
    Engine::ExecutionOrder::Set<CollapseOfTimeNamespace::EntropyNexus>(-50);
    // The tab switcher replays the saved tab once everything else has started.
    Engine::ExecutionOrder::Set<LayerSwitcher>(100);
    // Each frame the player's input comes first, so a tab switched by a click is the tab the clock steps and the
    // statistics book in that same frame; the statistics follow the clock and book its new scale.
    Engine::ExecutionOrder::Set<Engine::EventSystem>(-500);
    Engine::ExecutionOrder::Set<EventHorizonNameSpace::EhStatsManager>(10);
}

Engine::GameObject& Strip(Engine::GameObject& canvas, const char* name, Engine::RectTransform::Edge edge, float inset,
                          float height)
{
    Engine::GameObject& strip = canvas.OwnerScene().CreateObject<Engine::RectTransform>(name, &canvas);
    Engine::RectTransform& rect = UiKit::RectOf(strip);
    rect.FillParent();
    rect.SetInsetAndSizeFromParentEdge(edge, inset, height);
    return strip;
}

void BuildLogic(SceneContext& context)
{
    Engine::Scene& scene = context.scene;
    context.logic = &scene.CreateObject("Logic");
    context.LogicObject("Oracle").AddComponent<Oracle>();
    context.LogicObject("UpgradeManager").AddComponent<UpgradeSystem::UpgradeManager>();

    auto& clock = context.LogicObject("TimeManager").AddComponent<TimeManagement::TimeManager>();
    if (TimeManagement::TimelineStatsData* authored = TimeManagement::TimelineContent::Loaded())
    {
        clock.UpgradableStats = authored->UpgradableStats;
        clock.tags = authored->tags;
    }
    context.timeManager = &clock;
    context.layerSwitcher = &context.LogicObject("LayerSwitcher").AddComponent<LayerSwitcher>();

    scene.CreateObject("EventSystem").AddComponent<Engine::EventSystem>();
}

void BuildFrame(SceneContext& context)
{
    Engine::GameObject& root = Engine::UiFactory::CreateCanvas(context.scene, "Canvas");
    Engine::UiFactory::CreateImage(root, "Background", UiKit::Background);
    // The design is portrait: the whole reference size fits the window, and a window wider than that shows the
    // design as a column at the window's full height, centred, as wide as the window up to the authored limit.
    // Everything but the background stays clear of notches and rounded corners.
    root.GetComponent<Engine::Canvas>()->SetScreenMatchMode(Engine::Canvas::ScreenMatchMode::Expand);
    Engine::GameObject& safe = Engine::UiFactory::CreateRect(root, "SafeArea");
    safe.AddComponent<Utilities::ScreenSafeArea>();
    context.RegisterId("SafeArea", safe);
    Engine::GameObject& canvas = context.scene.CreateObject<Engine::RectTransform>("Frame", &safe);
    Engine::RectTransform& frame = UiKit::RectOf(canvas);
    const float designWidth = Engine::Canvas::DefaultReferenceResolution.x;
    frame.SetAnchors({0.5f, 0}, {0.5f, 1});
    frame.SetPivot({0.5f, 0.5f});
    frame.SetSizeDelta({designWidth, 0});
    frame.SetAnchoredPosition({0, 0});
    auto& width = safe.AddComponent<ColumnWidthFitter>();
    width.column = &frame;
    width.minWidth = designWidth;
    const Utilities::InterfaceSettings* settings = Utilities::InterfaceContent::Loaded();
    width.maxWidth = settings ? settings->columnMaxWidth : designWidth;
    context.canvas = &canvas;

    context.timelineBar = &Strip(canvas, "TimelineBar", Engine::RectTransform::Edge::Top, 0, TimelineBarHeight);
    context.RegisterId("TimelineBar", *context.timelineBar);
    context.goalLine = &Strip(canvas, "GoalLine", Engine::RectTransform::Edge::Top, TimelineBarHeight, GoalLineHeight);
    context.RegisterId("GoalLine", *context.goalLine);

    // The middle: the open layer's panel, scrolled.
    Engine::GameObject& middle = Strip(canvas, "LayerView", Engine::RectTransform::Edge::Top, 0, 0);
    context.RegisterId("LayerView", middle);
    Engine::RectTransform& middleRect = UiKit::RectOf(middle);
    middleRect.FillParent();
    middleRect.SetOffsetMin({0, TabBarHeight});
    middleRect.SetOffsetMax({0, -(TimelineBarHeight + GoalLineHeight)});
    Engine::ScrollRect& scroll = Engine::UiFactory::CreateScrollView(middle, "Scroll");
    scroll.GetGameObject().GetComponent<Engine::Image>()->SetColor(UiKit::Background);
    scroll.SetMovementType(Engine::ScrollRect::MovementType::Clamped);
    scroll.SetScrollSensitivity(UiKit::WheelStep);
    context.RegisterId("LayerScroll", scroll.GetGameObject());
    auto& memory = scroll.GetGameObject().AddComponent<TabScrollMemory>();
    memory.scroll = &scroll;

    for (int index = 0; index < SceneContext::TabCount; ++index)
    {
        const Tab tab = static_cast<Tab>(index);
        Engine::GameObject& panel =
            UiKit::MakeColumn(scroll.Content()->GetGameObject(), SceneContext::PanelId(tab), UiKit::Spacing);
        context.panels[index] = &panel;
        memory.panels.emplace_back(&panel);
        context.RegisterId(SceneContext::PanelId(tab), panel);
        context.AddLayerView(tab, panel);
    }
}

// The main camera, with the controllers that pan and zoom it; the pinch sensitivity comes from the settings.
void BuildCamera(SceneContext& context)
{
    Engine::GameObject& object = context.scene.CreateObject("Main Camera");
    object.AddComponent<Engine::Camera>().SetBackgroundColor(UiKit::Background);
    auto& mover = object.AddComponent<Utilities::CameraMover>();
    if (Engine::GameObject* slider = context.Find("Settings.PinchSensitivity"))
        if (Engine::Slider* setter = slider->GetComponent<Engine::Slider>())
        {
            mover.sensitivitySetter = setter;
            mover.SetTouchSensitivity(setter->Value());
        }
    auto& pan = object.AddComponent<Utilities::PanAndZoom>();
    pan.cam = object.GetComponent<Engine::Camera>();
    context.RegisterId("MainCamera", object);
}

} // namespace

void SceneContext::AddLayerView(Tab tab, Engine::GameObject& view)
{
    if (!layerSwitcher)
        throw std::logic_error("layer views are added once the tab switcher exists");
    LayerSwitcher& switcher = *layerSwitcher;
    const LayerTabTable::Row* row = LayerTabTable::Of(tab);
    LayerSwitcher::Objects* objects = row ? &(switcher.*row->objects) : nullptr;
    if (!objects)
        throw std::logic_error("no layer for tab " + std::to_string(static_cast<int>(tab)));
    objects->push_back(&view);
    // An object shown by two layers is hidden once per switch; listing it twice would change nothing.
    for (const auto& listed : switcher.toDisable)
        if (listed.Get() == &view)
            return;
    switcher.toDisable.push_back(&view);
}

void BuildPlaceholderPanel(SceneContext& context, Tab tab, const std::string& title)
{
    UiKit::Card card = UiKit::MakeCard(context.Panel(tab), "Placeholder", title);
    UiKit::MakeText(*card.body, "Note", "This realm is still forming.", UiKit::BodySize, Engine::TextAnchor::MiddleLeft,
                    UiKit::Muted);
}

void BuildGameScene(Engine::Scene& scene)
{
    SetStartOrder();
    SceneContext context(scene);
    BuildLogic(context);
    BuildFrame(context);

    BuildTimelineBar(context);
    GoalController& goals = BuildGoalLine(context);
    BuildHubScreen(context);
    BuildCamera(context);

    // Each realm's screen fills its panel; a realm without one yet shows a placeholder, so its tab opens.
    BuildFoundationScreen(context);
    BuildResearchScreen(context);
    BuildEnginesScreen(context);
    BuildCollapseScreen(context);
    BuildArchivesScreen(context);
    BuildMinigameScreen(context);
    BuildRiftsScreen(context);

    // Last: the tab bar wires its buttons to every layer view the screens above added.
    BuildTabBar(context);
    // Over every screen, and then the unlock tree, which names objects of all of them.
    BuildDevOptionsPanel(context, goals);
    BuildUnlockTree(context);
}

} // namespace Corvanta
