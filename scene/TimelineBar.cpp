/*
 * Fills the timeline bar and hands its parts to the time manager. A column holds, from top to
 * bottom, the time, the time scale, the timeline slider, the two time limits and the offline
 * controls; each text, button and slider the clock works with is stored in one of its fields. The
 * bar also gets a fitter that knows the heights of the header's parts.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "scene/GameScene.h"
#include "scene/HeaderFitter.h"
#include "scene/UiKit.h"
#include "src/TimeManagement/TimeManager.h"

namespace Corvanta
{

namespace
{

using Engine::GameObject;
using Engine::TextAnchor;

// The timeline: the left half is backward time, the right half forward time, and a mark sits at time zero. The
// game writes the value every frame; the player only reads it.
Engine::Slider& MakeTimeline(GameObject& parent)
{
    Engine::UiTheme theme = Engine::UiFactory::DefaultTheme();
    theme.rowHeight = 90;
    theme.accent = UiKit::ButtonFace;
    theme.handle = UiKit::Green;
    Engine::Slider& slider = Engine::UiFactory::CreateSlider(parent, "Timeline", theme);
    GameObject& object = slider.GetGameObject();
    // The slider's own image takes no pointer hits, in keeping with a timeline that is only read.
    if (Engine::Image* hitArea = object.GetComponent<Engine::Image>())
        hitArea->SetRaycastTarget(false);
    UiKit::Size(object, -1, 54);

    GameObject& zero = object.OwnerScene().CreateObject<Engine::RectTransform>("TimeZero", &object);
    Engine::RectTransform& rect = UiKit::RectOf(zero);
    // Both anchors sit at half the width, so the mark stays centred however wide the slider is. It
    // spans 15 to 85 percent of the height, about 38 of 54 units, and the size delta adds 4 units
    // of width and no height.
    rect.SetAnchors({0.5f, 0.15f}, {0.5f, 0.85f});
    rect.SetSizeDelta({4, 0});
    auto& mark = zero.AddComponent<Engine::Image>();
    mark.SetColor(UiKit::Muted);
    mark.SetRaycastTarget(false);
    // Under the handle, above the track.
    zero.SetSiblingIndex(2);
    return slider;
}

// A muted label on one line before the switch it names.
Engine::Button& LabelledSwitch(GameObject& row, const char* label, float labelWidth, const char* name,
                               const char* state, float width)
{
    constexpr float LabelSize = 28;
    // The label's object is named after its switch with "Label" added, which keeps the two apart
    // in the scene.
    Engine::Text& text =
        UiKit::MakeText(row, std::string(name) + "Label", label, LabelSize, TextAnchor::MiddleRight, UiKit::Muted);
    text.SetWordWrapping(false);
    UiKit::Size(text.GetGameObject(), labelWidth, -1);
    return UiKit::MakeButton(row, name, state, width, 72, 30);
}

} // namespace

void BuildTimelineBar(SceneContext& context)
{
    // The clock, the bar and the goal line are used without a check, so the context must hold all
    // three before this runs.
    TimeManagement::TimeManager& clock = *context.timeManager;
    GameObject& bar = *context.timelineBar;
    UiKit::AddBackground(bar, UiKit::Bar, 0);
    constexpr float ColumnSpacing = 8;
    GameObject& column = UiKit::MakeColumn(bar, "Column", ColumnSpacing, {UiKit::Padding, UiKit::Padding, 20, 16});
    UiKit::RectOf(column).FillParent();

    Engine::Text& time = UiKit::MakeText(column, "TimeText", "", 60, TextAnchor::MiddleCenter);
    UiKit::Size(time.GetGameObject(), -1, 84);
    clock.timeText = &time;

    Engine::Text& scale = UiKit::MakeText(column, "TimeScaleText", "Paused", UiKit::BodySize, TextAnchor::MiddleCenter);
    UiKit::Size(scale.GetGameObject(), -1, 48);
    clock.timeScaleText = &scale;

    clock.timeLine = &MakeTimeline(column);

    // The two limits share the row's width equally and are aligned to its outer ends, backward on
    // the left and forward on the right, matching the halves of the timeline.
    GameObject& limits = UiKit::MakeRow(column, "Limits", 40, 0);
    Engine::Text& backward = UiKit::MakeText(limits, "MaxBackwardTimeText", "", 28, TextAnchor::MiddleLeft);
    UiKit::Size(backward.GetGameObject(), 0, -1, 1);
    Engine::Text& forward = UiKit::MakeText(limits, "MaxForwardTimeText", "", 28, TextAnchor::MiddleRight);
    UiKit::Size(forward.GetGameObject(), 0, -1, 1);
    clock.maxBackwardTimeText = &backward;
    clock.maxForwardTimeText = &forward;

    constexpr float OfflineRowHeight = 84;
    GameObject& offline = UiKit::MakeRow(column, "OfflineControls", OfflineRowHeight, 14);
    auto& fitter = bar.AddComponent<HeaderFitter>();
    fitter.offlineControls = &offline;
    fitter.goalLine = &UiKit::RectOf(*context.goalLine);
    // Require throws if no object is registered as "LayerView", so the layer view has to be built
    // before this bar.
    fitter.layerView = &UiKit::RectOf(context.Require("LayerView"));
    fitter.fullHeight = UiKit::TimelineBarHeight;
    // The row accounts for its own 84 units plus the column gap of 8 that comes with it, 92 in
    // all. Both constants are also used to build the layout, so a change to either reaches the
    // fitter too.
    fitter.offlineHeight = OfflineRowHeight + ColumnSpacing;
    fitter.goalLineHeight = UiKit::GoalLineHeight;
    context.RegisterId("Timeline.OfflineControls", offline);
    Engine::Text& gathered = UiKit::MakeText(offline, "OfflineTimeText", "<b>Time Gathered</b> | ∞", UiKit::SmallSize);
    // The gathered time takes the width left over: the two labels and buttons after it need 100 +
    // 190 + 120 + 110 = 520 units, and the four gaps of 14 another 56.
    UiKit::Size(gathered.GetGameObject(), 0, -1, 1);
    clock.offlineTimeText = &gathered;

    Engine::Button& activate = LabelledSwitch(offline, "Offline", 100, "OfflineActivateButton", "Inactive", 190);
    clock.offlineActivateButton = &activate;
    clock.offlineActivateButtonText = &UiKit::LabelOf(activate);
    Engine::Button& autoDisable = LabelledSwitch(offline, "Auto-off", 120, "AutoDisableOfflineTimeButton", "Off", 110);
    clock.autoDisableOfflineTimeButton = &autoDisable;
    clock.autoDisableOfflineTimeButtonText = &UiKit::LabelOf(autoDisable);
}

} // namespace Corvanta
