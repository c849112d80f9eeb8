/*
 * Assembles a window as a tree of UI objects under a given parent and hands back plain pointers to
 * the parts a caller needs. The requested size is first clamped to limits taken from the interface
 * settings when they are loaded, and the resize handle gets the same limits. Title bar and handle
 * strip keep fixed heights while the body takes the space between them.
 */
#include "scene/FloatingWindow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "scene/UiKit.h"
#include "src/Utilities/DraggableMenu.h"
#include "src/Utilities/InterfaceContent.h"
#include "src/Utilities/ResizePanel.h"

#include <algorithm>

namespace Corvanta
{

namespace
{

constexpr float TitleBarHeight = 88;
constexpr float HandleSize = 64;
// Windows open in the middle of the layer view, between the timeline bar above and the tab bar below.
constexpr float MiddleOffset = -(UiKit::TimelineBarHeight + UiKit::GoalLineHeight - UiKit::TabBarHeight) / 2;

} // namespace

FloatingWindow FloatingWindow::Make(Engine::GameObject& parent, std::string name, std::string title,
                                    Engine::Vector2 size, bool scrolls)
{
    Engine::Vector2 minimum{400, 300}, maximum{1080, 1600};
    if (const Utilities::InterfaceSettings* settings = Utilities::InterfaceContent::Loaded())
    {
        minimum = {settings->panelMinWidth, settings->panelMinHeight};
        maximum = {settings->panelMaxWidth, settings->panelMaxHeight};
    }
    // Needs minimum no larger than maximum on each axis, as std::clamp is undefined otherwise.
    // With the fallback limits a request for 1200 by 200 becomes 1080 by 300.
    size = {std::clamp(size.x, minimum.x, maximum.x), std::clamp(size.y, minimum.y, maximum.y)};

    FloatingWindow window;
    Engine::GameObject& root = Engine::UiFactory::CreateRect(parent, std::move(name));
    Engine::RectTransform& rect = UiKit::RectOf(root);
    // Pinned at its top-left corner, so the handle grows it rightward and downward.
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetPivot({0, 1});
    rect.SetSizeDelta(size);
    // With the pivot at the top left, moving half the width left and half the height up centres
    // the window: 800 by 600 gives x = -400 and y = 300 plus MiddleOffset.
    rect.SetAnchoredPosition({-size.x / 2, size.y / 2 + MiddleOffset});
    UiKit::AddBackground(root, UiKit::CardFace);
    window.root = &root;

    Engine::GameObject& bar = Engine::UiFactory::CreateRect(root, "TitleBar");
    Engine::RectTransform& barRect = UiKit::RectOf(bar);
    barRect.SetAnchors({0, 1}, {1, 1});
    barRect.SetPivot({0.5f, 1});
    // The anchors span the root's width, so a width delta of 0 keeps the bar as wide as the window
    // during a resize.
    barRect.SetSizeDelta({0, TitleBarHeight});
    barRect.SetAnchoredPosition({0, 0});
    UiKit::AddBackground(bar, UiKit::Bar);
    bar.AddComponent<DraggableMenu>();
    window.titleBar = &bar;
    Engine::Text& heading =
        UiKit::MakeText(bar, "Title", "<b>" + title + "</b>", UiKit::HeadingSize, Engine::TextAnchor::MiddleCenter);
    UiKit::RectOf(heading.GetGameObject()).FillParent();
    // The heading covers the whole bar; without this it would be hit in place of the bar that
    // carries DraggableMenu.
    heading.SetRaycastTarget(false);

    Engine::GameObject& body = Engine::UiFactory::CreateRect(root, "Body");
    Engine::RectTransform& bodyRect = UiKit::RectOf(body);
    bodyRect.SetOffsetMax({0, -TitleBarHeight});
    bodyRect.SetOffsetMin({0, HandleSize});
    if (scrolls)
    {
        Engine::ScrollRect& scroll = Engine::UiFactory::CreateScrollView(body, "WindowScroll");
        scroll.GetGameObject().GetComponent<Engine::Image>()->SetColor(UiKit::CardFace);
        scroll.SetMovementType(Engine::ScrollRect::MovementType::Clamped);
        UiKit::RectOf(scroll.GetGameObject()).FillParent();
        window.body = &scroll.Content()->GetGameObject();
    }
    else
    {
        Engine::GameObject& column =
            UiKit::MakeColumn(body, "Content", UiKit::Spacing, {UiKit::Padding, UiKit::Padding, UiKit::Padding, 0});
        UiKit::RectOf(column).FillParent();
        window.body = &column;
    }

    Engine::Image& handle = Engine::UiFactory::CreateImage(root, "ResizeHandle", UiKit::Muted);
    Engine::RectTransform& handleRect = UiKit::RectOf(handle.GetGameObject());
    // Anchor and pivot share the lower-right corner, so the handle stays there as the root grows.
    handleRect.SetAnchors({1, 0}, {1, 0});
    handleRect.SetPivot({1, 0});
    handleRect.SetSizeDelta({HandleSize, HandleSize});
    handleRect.SetAnchoredPosition({0, 0});
    auto& resize = handle.GetGameObject().AddComponent<Utilities::ResizePanel>();
    resize.minSize = minimum;
    resize.maxSize = maximum;
    return window;
}

} // namespace Corvanta
