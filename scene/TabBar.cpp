/*
 * Builds the bar of tab buttons along the bottom of the canvas, one button for each row of the
 * layer tab table. A button carries a number, a name and a hidden dot, and both the button and the
 * dot are registered by scene id for others to find. The finished button is stored in the layer
 * switcher, which has to be in the context before the bar is built.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteFactory.h"
#include "engine/ui/Text.h"
#include "scene/GameScene.h"
#include "scene/UiKit.h"
#include "src/LayerSwitcher.h"
#include "src/LayerTabTable.h"

namespace Corvanta
{

namespace
{

using Engine::GameObject;
using Engine::TextAnchor;

Engine::Button& MakeTabButton(SceneContext& context, GameObject& bar, const LayerTabTable::Row& entry)
{
    Engine::Button& button = UiKit::MakeButton(bar, SceneContext::TabId(entry.tab), "", -1, 0, 40);
    GameObject& object = button.GetGameObject();
    // The open tab's button cannot be pressed; that state is the one that must stand out.
    Engine::ColorBlock colours = button.Colors();
    colours.disabledColor = UiKit::SelectedFace;
    button.SetColors(colours);

    Engine::Text& number = UiKit::LabelOf(button);
    number.SetText("<b>" + std::string(entry.number) + "</b>");
    number.SetWordWrapping(false);
    // The number gets the upper 55 percent of the button and the name the band from 8 to 45
    // percent, so their boxes do not overlap.
    UiKit::RectOf(number.GetGameObject()).SetAnchors({0, 0.45f}, {1, 1});
    Engine::Text& name =
        UiKit::MakeText(object, "Name", std::string(entry.label), 24, TextAnchor::MiddleCenter, UiKit::Muted);
    name.SetWordWrapping(false);
    UiKit::RectOf(name.GetGameObject()).SetAnchors({0, 0.08f}, {1, 0.45f});

    // Shown by the unlock tree when a realm opens, until the player has looked.
    GameObject& highlight =
        context.scene.CreateObject<Engine::RectTransform>(SceneContext::TabHighlightId(entry.tab), &object);
    Engine::RectTransform& rect = UiKit::RectOf(highlight);
    // Anchor and pivot share the top right corner, so the offset of -10 on both axes puts the 22
    // unit dot 10 units inside the button's edges.
    rect.SetAnchors({1, 1}, {1, 1});
    rect.SetPivot({1, 1});
    rect.SetSizeDelta({22, 22});
    rect.SetAnchoredPosition({-10, -10});
    auto& dot = highlight.AddComponent<Engine::Image>();
    dot.SetSprite(Engine::SpriteFactory::Circle(22));
    dot.SetColor(UiKit::Green);
    dot.SetRaycastTarget(false);
    highlight.SetActive(false);
    context.RegisterId(SceneContext::TabHighlightId(entry.tab), highlight);

    context.RegisterId(SceneContext::TabId(entry.tab), object);
    return button;
}

} // namespace

void BuildTabBar(SceneContext& context)
{
    GameObject& bar = context.scene.CreateObject<Engine::RectTransform>("TabBar", context.canvas);
    Engine::RectTransform& rect = UiKit::RectOf(bar);
    rect.FillParent();
    // Has to follow FillParent: it replaces the vertical stretch with a fixed height at the bottom
    // edge and leaves the width filled.
    rect.SetInsetAndSizeFromParentEdge(Engine::RectTransform::Edge::Bottom, 0, UiKit::TabBarHeight);
    UiKit::AddBackground(bar, UiKit::Bar, 0);
    auto& row = bar.AddComponent<Engine::HorizontalLayoutGroup>();
    row.SetPadding({12, 12, 16, 24});
    row.SetSpacing(8);
    row.SetChildForceExpandWidth(true);
    row.SetChildForceExpandHeight(true);
    context.RegisterId("TabBar", bar);

    LayerSwitcher& switcher = *context.layerSwitcher;
    for (const LayerTabTable::Row& entry : LayerTabTable::Rows)
    {
        Engine::Button& button = MakeTabButton(context, bar, entry);
        UiKit::Size(button.GetGameObject(), 0, -1, 1);
        // The table row holds a pointer to the LayerSwitcher member that receives this tab's
        // button.
        switcher.*entry.button = &button;
    }
}

} // namespace Corvanta
