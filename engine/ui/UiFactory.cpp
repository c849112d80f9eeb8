/*
 * Builds ready-made widgets as small trees of scene objects, with colours and sizes taken from a
 * theme. The larger widgets are made from the smaller builders: a rect that fills its parent, then
 * an image, panel or text on it, then anchors and offsets to place it. The widget's own component
 * is added to the root object and wired to the parts by pointer. The sized controls also get a
 * layout element, so they work both placed by hand and inside a layout group.
 */
#include "engine/ui/UiFactory.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/SpriteFactory.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Engine
{
namespace
{

// A negative width or height leaves that axis unset. Height is written as minimum and preferred
// alike, so a layout group short of room is told not to squeeze a row, while width may shrink.
void PreferredSize(GameObject& object, float width, float height)
{
    auto& element = object.AddComponent<LayoutElement>();
    if (width >= 0)
    {
        element.SetPreferredWidth(width);
    }
    if (height >= 0)
    {
        element.SetMinHeight(height);
        element.SetPreferredHeight(height);
    }
}

// Creates the object in the parent's scene with a RectTransform, which RectOf relies on.
GameObject& Child(GameObject& parent, std::string name)
{
    return parent.OwnerScene().CreateObject<RectTransform>(std::move(name), &parent);
}

} // namespace

const UiTheme& UiFactory::DefaultTheme()
{
    static const UiTheme theme;
    return theme;
}

RectTransform& UiFactory::RectOf(GameObject& object)
{
    // The cast is unchecked: the object must have been created with a RectTransform, as Child and
    // CreateCanvas do. The event system's object has a plain transform and must not be passed
    // here.
    return static_cast<RectTransform&>(object.GetTransform());
}

GameObject& UiFactory::CreateCanvas(Scene& scene, std::string name)
{
    GameObject& object = scene.CreateObject<RectTransform>(std::move(name));
    object.AddComponent<Canvas>();
    return object;
}

GameObject& UiFactory::CreateEventSystem(Scene& scene)
{
    GameObject& object = scene.CreateObject("EventSystem");
    object.AddComponent<EventSystem>();
    return object;
}

GameObject& UiFactory::CreateRect(GameObject& parent, std::string name)
{
    GameObject& object = Child(parent, std::move(name));
    // Callers that want a fixed size must replace these stretched anchors first.
    RectOf(object).FillParent();
    return object;
}

Image& UiFactory::CreateImage(GameObject& parent, std::string name, Color color, std::shared_ptr<Sprite> sprite,
                              Image::Type type)
{
    GameObject& object = CreateRect(parent, std::move(name));
    auto& image = object.AddComponent<Image>();
    image.SetSprite(std::move(sprite));
    image.SetType(type);
    image.SetColor(color);
    return image;
}

Image& UiFactory::CreatePanel(GameObject& parent, std::string name, Color color, int cornerRadius)
{
    // Sliced, so the rounded corners keep their size when the panel is stretched.
    return CreateImage(parent, std::move(name), color, SpriteFactory::RoundedRect(cornerRadius), Image::Type::Sliced);
}

Text& UiFactory::CreateText(GameObject& parent, std::string name, std::string content, float fontSize, Color color,
                            TextAnchor alignment)
{
    GameObject& object = CreateRect(parent, std::move(name));
    auto& text = object.AddComponent<Text>();
    text.SetText(std::move(content));
    text.SetFontSize(fontSize);
    text.SetColor(color);
    text.SetAlignment(alignment);
    // Text takes no pointer hits, so a label does not cover the widget behind it.
    text.SetRaycastTarget(false);
    return text;
}

Button& UiFactory::CreateButton(GameObject& parent, std::string name, std::string label, const UiTheme& theme)
{
    Image& background = CreatePanel(parent, std::move(name), theme.button, theme.cornerRadius);
    GameObject& object = background.GetGameObject();
    // The panel came stretched over its parent. With both anchors on one point, the size delta
    // becomes the actual size, here 360 wide, instead of an amount added to the parent's size.
    RectOf(object).SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    RectOf(object).SetSizeDelta({360, theme.rowHeight});
    auto& button = object.AddComponent<Button>();
    button.SetTargetGraphic(&background);
    Text& text = CreateText(object, "Text", std::move(label), theme.fontSize, theme.text, TextAnchor::MiddleCenter);
    text.SetWordWrapping(false);
    // Repeats the size for a parent layout group, which reads the layout element; the size delta
    // above serves a button placed by hand.
    PreferredSize(object, 360, theme.rowHeight);
    return button;
}

Toggle& UiFactory::CreateToggle(GameObject& parent, std::string name, std::string label, const UiTheme& theme)
{
    GameObject& object = Child(parent, std::move(name));
    RectOf(object).SetSizeDelta({480, theme.rowHeight});
    // The whole row takes the click, not just the box.
    auto& hitArea = object.AddComponent<Image>();
    // Fully transparent, so the image is there only to receive the pointer.
    hitArea.SetColor({0, 0, 0, 0});
    const float box = theme.rowHeight * 0.6f;

    Image& background = CreatePanel(object, "Background", theme.button, theme.cornerRadius / 2);
    RectTransform& boxRect = RectOf(background.GetGameObject());
    // Anchor and pivot both sit at the middle of the left edge, so the box starts flush with the
    // row's left side and is centred vertically.
    boxRect.SetAnchors({0, 0.5f}, {0, 0.5f});
    boxRect.SetPivot({0, 0.5f});
    boxRect.SetSizeDelta({box, box});
    boxRect.SetAnchoredPosition({0, 0});
    // The visible parts ignore the pointer and leave it to the clear image on the root.
    background.SetRaycastTarget(false);

    Image& check = CreateImage(background.GetGameObject(), "Checkmark", theme.accent, SpriteFactory::Check());
    // The check fills the box less a tenth on each side: with rowHeight 100 the box is 60, the
    // inset 6 and the check 48.
    RectOf(check.GetGameObject()).SetOffsetMin({box * 0.1f, box * 0.1f});
    RectOf(check.GetGameObject()).SetOffsetMax({-box * 0.1f, -box * 0.1f});
    check.SetRaycastTarget(false);

    Text& text = CreateText(object, "Label", std::move(label), theme.fontSize, theme.text, TextAnchor::MiddleLeft);
    // Starts the label 24 past the box, at 84 for a box of 60.
    RectOf(text.GetGameObject()).SetOffsetMin({box + 24, 0});

    auto& toggle = object.AddComponent<Toggle>();
    // The box is the graphic that shows the Selectable states; the root's image stays clear.
    toggle.SetTargetGraphic(&background);
    toggle.SetCheckGraphic(&check);
    PreferredSize(object, 480, theme.rowHeight);
    return toggle;
}

Slider& UiFactory::CreateSlider(GameObject& parent, std::string name, const UiTheme& theme)
{
    GameObject& object = Child(parent, std::move(name));
    const float height = theme.rowHeight * 0.6f;
    RectOf(object).SetSizeDelta({480, height});
    // The whole height takes presses, so a thin track is still easy to hit.
    auto& hitArea = object.AddComponent<Image>();
    hitArea.SetColor({0, 0, 0, 0});

    // About half the track's height, which gives round ends: for height 60 the track covers 0.3 of
    // it, 18, and the radius is 9.
    const int trackRadius = static_cast<int>(height * 0.15f);
    Image& track = CreatePanel(object, "Background", theme.track, trackRadius);
    RectOf(track.GetGameObject()).SetAnchors({0, 0.35f}, {1, 0.65f});
    track.SetRaycastTarget(false);

    GameObject& fillArea = CreateRect(object, "Fill Area");
    RectOf(fillArea).SetAnchors({0, 0.35f}, {1, 0.65f});
    // Inset so the fill's end sits under the handle's centre at every value.
    RectOf(fillArea).SetOffsetMin({height / 4, 0});
    // For height 60 and width 480 this area runs from 15 to 435, so it is 420 wide, the same as
    // the handle's area from 30 to 450. Equal widths make both ends move at the same rate.
    RectOf(fillArea).SetOffsetMax({-height * 3 / 4, 0});
    Image& fill = CreatePanel(fillArea, "Fill", theme.accent, trackRadius);
    // Adds the missing half handle: 30 for height 60, or 15 on each side with a centred pivot.
    // Change it together with the insets of both areas.
    RectOf(fill.GetGameObject()).SetSizeDelta({height / 2, 0});
    fill.SetRaycastTarget(false);

    GameObject& handleArea = CreateRect(object, "Handle Slide Area");
    // Inset by half a handle on each side, so the handle stays within the row at both extremes.
    RectOf(handleArea).SetOffsetMin({height / 2, 0});
    RectOf(handleArea).SetOffsetMax({-height / 2, 0});
    Image& handle = CreateImage(handleArea, "Handle", theme.handle, SpriteFactory::Circle(static_cast<int>(height)),
                                Image::Type::Sliced);
    // The area supplies the vertical size, so a delta of zero keeps the handle as tall as the row,
    // and the width equal to it keeps the circle round.
    RectOf(handle.GetGameObject()).SetSizeDelta({height, 0});
    handle.SetRaycastTarget(false);

    auto& slider = object.AddComponent<Slider>();
    slider.SetTargetGraphic(&handle);
    slider.SetFillRect(&RectOf(fill.GetGameObject()));
    slider.SetHandleRect(&RectOf(handle.GetGameObject()));
    PreferredSize(object, 480, height);
    return slider;
}

Dropdown& UiFactory::CreateDropdown(GameObject& parent, std::string name, const std::vector<std::string>& options,
                                    const UiTheme& theme)
{
    Image& background = CreatePanel(parent, std::move(name), theme.button, theme.cornerRadius);
    GameObject& object = background.GetGameObject();
    RectOf(object).SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    RectOf(object).SetSizeDelta({480, theme.rowHeight});

    Text& caption = CreateText(object, "Label", "", theme.fontSize, theme.text, TextAnchor::MiddleLeft);
    caption.SetWordWrapping(false);
    RectOf(caption.GetGameObject()).SetOffsetMin({24, 0});
    // Leaves room for the arrow. With rowHeight 100 the caption ends 70 from the right edge, and
    // the arrow, 40 wide and inset by 24, begins at 64.
    RectOf(caption.GetGameObject()).SetOffsetMax({-theme.rowHeight * 0.7f, 0});

    Image& arrow = CreateImage(object, "Arrow", theme.mutedText, SpriteFactory::Arrow(ArrowDirection::Down));
    RectTransform& arrowRect = RectOf(arrow.GetGameObject());
    const float side = theme.rowHeight * 0.4f;
    arrowRect.SetAnchors({1, 0.5f}, {1, 0.5f});
    arrowRect.SetPivot({1, 0.5f});
    arrowRect.SetSizeDelta({side, side});
    arrowRect.SetAnchoredPosition({-24, 0});
    arrow.SetRaycastTarget(false);

    auto& dropdown = object.AddComponent<Dropdown>();
    dropdown.SetTargetGraphic(&background);
    // Edits a copy and hands it back through SetStyle, so fields not named here keep the
    // dropdown's own values.
    Dropdown::ListStyle style = dropdown.Style();
    style.itemHeight = theme.rowHeight * 0.85f;
    style.fontSize = theme.fontSize;
    style.background = theme.panel;
    style.item = theme.button;
    style.text = theme.text;
    style.check = theme.accent;
    dropdown.SetStyle(style);
    dropdown.SetCaptionText(&caption);
    dropdown.AddOptions(options);
    PreferredSize(object, 480, theme.rowHeight);
    return dropdown;
}

ScrollRect& UiFactory::CreateScrollView(GameObject& parent, std::string name, const UiTheme& theme)
{
    Image& background = CreatePanel(parent, std::move(name), theme.panel, theme.cornerRadius);
    GameObject& object = background.GetGameObject();
    auto& scroll = object.AddComponent<ScrollRect>();
    scroll.SetHorizontal(false);

    GameObject& viewport = CreateRect(object, "Viewport");
    // Clips the rows that are scrolled out of the viewport.
    viewport.AddComponent<RectMask2D>();

    GameObject& content = Child(viewport, "Content");
    RectTransform& contentRect = RectOf(content);
    // Spans the viewport's width and hangs from its top edge. With the pivot at the top too, added
    // rows extend the content downwards and leave the first one in place.
    contentRect.SetAnchors({0, 1}, {1, 1});
    contentRect.SetPivot({0.5f, 1});
    contentRect.SetSizeDelta({0, 0});
    auto& list = content.AddComponent<VerticalLayoutGroup>();
    list.SetPadding({24, 24, 24, 24});
    list.SetSpacing(16);
    // Rows keep their own heights instead of sharing out spare room.
    list.SetChildForceExpandHeight(false);
    // The height comes from the list's preferred height, so the zero set above is only a starting
    // value. Without the fitter the content would not grow with its rows.
    content.AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);

    scroll.SetViewport(&RectOf(viewport));
    scroll.SetContent(&contentRect);
    return scroll;
}

Text* UiFactory::LabelOf(GameObject& widget)
{
    // Searches by component type, not by name, since a button's label object is "Text" and a
    // toggle's or dropdown's is "Label".
    return widget.GetComponentInChildren<Text>(true);
}

} // namespace Engine
