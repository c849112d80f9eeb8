/*
 * Builds the game's interface pieces from engine components: columns, rows and texts first, then
 * the buttons, bars, foldouts and cards assembled from them. The builders put a child under the
 * given parent and return the component, object or struct of pointers that the caller goes on to
 * fill or wire. Size is the shared step that finds or adds an object's layout element, so later
 * calls adjust the same element instead of adding another. The palette colours are the only data
 * kept here, and they are constant.
 */
#include "scene/UiKit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteFactory.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "scene/CollapseWhenEmpty.h"
#include "src/Utilities/Palette.h"

#include <cmath>

namespace Corvanta
{

using Engine::Color;
using Engine::GameObject;
using Engine::TextAnchor;
using Utilities::Palette;

namespace
{
Color FromPalette(Palette::Rgb colour)
{
    return Color::FromRgba8(colour.r, colour.g, colour.b);
}
} // namespace

const Color UiKit::Background = FromPalette(Palette::Background);
const Color UiKit::Bar = FromPalette(Palette::Bar);
const Color UiKit::CardFace = FromPalette(Palette::CardFace);
const Color UiKit::ButtonFace = FromPalette(Palette::ButtonFace);
const Color UiKit::SelectedFace = FromPalette(Palette::SelectedFace);
const Color UiKit::TextColour = FromPalette(Palette::White);
const Color UiKit::Muted = FromPalette(Palette::Grey);
const Color UiKit::Green = FromPalette(Palette::Green);
const Color UiKit::Orange = FromPalette(Palette::Orange);
const Color UiKit::Red = FromPalette(Palette::Red);

namespace
{

GameObject& Child(GameObject& parent, std::string name)
{
    return parent.OwnerScene().CreateObject<Engine::RectTransform>(std::move(name), &parent);
}

// Alpha is left alone. The cap matters for factors above 1: a channel of 0.9 scaled by 1.2 would
// reach 1.08 and is held at 1.
Color Scaled(Color c, float factor)
{
    return {std::min(1.0f, c.r * factor), std::min(1.0f, c.g * factor), std::min(1.0f, c.b * factor), c.a};
}

} // namespace

Engine::RectTransform& UiKit::RectOf(GameObject& object)
{
    return Engine::UiFactory::RectOf(object);
}

// Zero counts as a given size, so only a negative value leaves a setting as it was. That lets
// callers change one dimension of an element that was sized earlier.
Engine::LayoutElement& UiKit::Size(GameObject& object, float preferredWidth, float preferredHeight, float flexibleWidth)
{
    Engine::LayoutElement* element = object.GetComponent<Engine::LayoutElement>();
    if (!element)
        element = &object.AddComponent<Engine::LayoutElement>();
    if (preferredWidth >= 0)
    {
        // Minimum and preferred width are set together, so the given width is also the least the
        // object asks for. Height works the same way below.
        element->SetMinWidth(preferredWidth);
        element->SetPreferredWidth(preferredWidth);
    }
    if (preferredHeight >= 0)
    {
        element->SetMinHeight(preferredHeight);
        element->SetPreferredHeight(preferredHeight);
    }
    if (flexibleWidth >= 0)
        element->SetFlexibleWidth(flexibleWidth);
    return *element;
}

Engine::LayoutElement& UiKit::MinHeight(GameObject& object, float height)
{
    // With both sizes at -1 this only finds or adds the element. A preferred height set earlier
    // therefore stays in place, and just the minimum changes.
    Engine::LayoutElement& element = Size(object, -1, -1);
    element.SetMinHeight(height);
    return element;
}

GameObject& UiKit::MakeColumn(GameObject& parent, std::string name, float spacing, Engine::RectOffset padding)
{
    GameObject& column = Child(parent, std::move(name));
    auto& group = column.AddComponent<Engine::VerticalLayoutGroup>();
    group.SetSpacing(spacing);
    group.SetPadding(padding);
    // Spare height is not shared out among the children, while their widths are stretched to the
    // column.
    group.SetChildForceExpandHeight(false);
    group.SetChildForceExpandWidth(true);
    return column;
}

GameObject& UiKit::MakeRow(GameObject& parent, std::string name, float minHeight, float spacing,
                           Engine::RectOffset padding)
{
    GameObject& row = Child(parent, std::move(name));
    auto& group = row.AddComponent<Engine::HorizontalLayoutGroup>();
    group.SetSpacing(spacing);
    group.SetPadding(padding);
    group.SetChildAlignment(TextAnchor::MiddleLeft);
    // The reverse of a column: children fill the row's height but keep their own widths, so a
    // child with a flexible width can take what the others leave.
    group.SetChildForceExpandWidth(false);
    group.SetChildForceExpandHeight(true);
    // A minimum of 0 is still applied. A negative one adds no layout element, and the row's height
    // then comes from its children alone.
    if (minHeight >= 0)
        MinHeight(row, minHeight);
    return row;
}

Engine::Image& UiKit::AddBackground(GameObject& object, Color colour, int radius)
{
    auto& image = object.AddComponent<Engine::Image>();
    // A sliced sprite keeps its corners undistorted when the object is stretched. A radius of 0
    // has no corners to protect, so a plain white sprite is enough.
    image.SetSprite(radius > 0 ? Engine::SpriteFactory::RoundedRect(radius) : Engine::SpriteFactory::White());
    image.SetType(radius > 0 ? Engine::Image::Type::Sliced : Engine::Image::Type::Simple);
    image.SetColor(colour);
    return image;
}

Engine::Text& UiKit::MakeText(GameObject& parent, std::string name, std::string content, float fontSize,
                              TextAnchor alignment, Color colour)
{
    // CreateText takes the colour before the alignment, the reverse of this method's own order.
    return Engine::UiFactory::CreateText(parent, std::move(name), std::move(content), fontSize, colour, alignment);
}

Engine::Text& UiKit::MakeNote(GameObject& parent, std::string text, std::string name)
{
    return MakeText(parent, std::move(name), std::move(text), SmallSize, TextAnchor::MiddleLeft, Muted);
}

Engine::Button& UiKit::MakeButton(GameObject& parent, std::string name, std::string label, float width, float height,
                                  float fontSize)
{
    GameObject& object = Child(parent, std::move(name));
    // A negative width still needs a starting size, so the rect gets 300. The Size call at the end
    // receives the negative value itself and leaves the layout width to the parent.
    RectOf(object).SetSizeDelta({width >= 0 ? width : 300, height});
    // The face is white and the button's tint gives it its colour, so every state reads at a glance.
    Engine::Image& face = AddBackground(object, {1, 1, 1, 1});
    auto& button = object.AddComponent<Engine::Button>();
    button.SetTargetGraphic(&face);
    Engine::ColorBlock colours;
    // A channel of 0.5 in the face colour becomes 0.6 when highlighted and 0.375 when pressed. The
    // disabled state keeps the colour and changes only the alpha.
    colours.normalColor = ButtonFace;
    colours.highlightedColor = Scaled(ButtonFace, 1.2f);
    colours.pressedColor = Scaled(ButtonFace, 0.75f);
    colours.disabledColor = {ButtonFace.r, ButtonFace.g, ButtonFace.b, 0.4f};
    button.SetColors(colours);
    Engine::Text& text = MakeText(object, "Label", std::move(label), fontSize, TextAnchor::MiddleCenter);
    // Offsets count from the label's anchors, so the right side needs a negative value to move
    // inwards.
    RectOf(text.GetGameObject()).SetOffsetMin({12, 0});
    RectOf(text.GetGameObject()).SetOffsetMax({-12, 0});
    Size(object, width, height);
    return button;
}

Engine::Text& UiKit::LabelOf(Engine::Button& button)
{
    // The result is dereferenced without a check, so the button must have a text beneath it. Those
    // from MakeButton do, even when their label is empty.
    return *button.GetGameObject().GetComponentInChildren<Engine::Text>(true);
}

// A negative width becomes a fixed width of 0 with a flexible share of 1. A width such as 440 is
// fixed at that size and its flexible share is not set.
Engine::Text& UiKit::MakeSteadyText(GameObject& parent, std::string name, float lines, float fontSize, float width,
                                    TextAnchor alignment)
{
    // Line height over font size, with room for the taller lines some texts ask for.
    constexpr float LineShare = 1.3f;
    Engine::Text& text = MakeText(parent, std::move(name), "", fontSize, alignment);
    // The width is the row's to give: a text whose digits change width then asks its row for nothing.
    Size(text.GetGameObject(), std::max(width, 0.0f), -1, width < 0 ? 1 : -1);
    // One line at font size 36 needs 1 * 36 * 1.3 = 46.8 units, rounded up to 47. Only the minimum
    // is set, so longer content can still ask for more.
    MinHeight(text.GetGameObject(), std::ceil(lines * fontSize * LineShare));
    return text;
}

// The arrow's image goes back through the reference parameter, overwriting the caller's pointer,
// so that the caller can turn it when the row opens.
Engine::Button& UiKit::MakeArrowButton(GameObject& parent, std::string name, Engine::Image*& arrow, float size)
{
    Engine::Button& button = MakeButton(parent, std::move(name), "", size, size);
    GameObject& object = Child(button.GetGameObject(), "Arrow");
    Engine::RectTransform& rect = RectOf(object);
    // Both anchors sit at the button's centre, so the arrow stays 40 units square whatever size
    // the button takes.
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta({40, 40});
    arrow = &object.AddComponent<Engine::Image>();
    arrow->SetSprite(Engine::SpriteFactory::Arrow(Engine::ArrowDirection::Up));
    arrow->SetColor(Muted);
    arrow->SetRaycastTarget(false);
    // The sprite points up, and the flip turns it down for the closed state.
    arrow->SetFlipVertical(true);
    return button;
}

Engine::Image& UiKit::MakeBar(GameObject& parent, std::string name, float height, Color fill, Color track, int radius)
{
    Engine::Image& face = Engine::UiFactory::CreatePanel(parent, std::move(name), track, radius);
    // The layout element goes on the track, since that is what the parent list sizes. The fill is
    // its child and is not sized here.
    Size(face.GetGameObject(), -1, height);
    Engine::Image& bar = Engine::UiFactory::CreateImage(face.GetGameObject(), "Fill", fill);
    bar.SetType(Engine::Image::Type::Filled);
    bar.SetFillMethod(Engine::Image::FillMethod::Horizontal);
    // The caller moves the bar through this amount: 0.25 shows the leftmost quarter of the fill.
    bar.SetFillAmount(0);
    bar.SetRaycastTarget(false);
    return bar;
}

// The header is created before the content, which places it first in the root column. No press
// listener is added here, so the header does nothing until the caller wires it.
UiKit::Foldout UiKit::MakeFoldout(GameObject& parent, std::string name, std::string title)
{
    Foldout foldout;
    foldout.root = &MakeColumn(parent, std::move(name), 8);
    foldout.header = &MakeButton(*foldout.root, "Header", "", -1, ButtonHeight);
    GameObject& header = foldout.header->GetGameObject();
    // The header's face is a card; the whole bar takes the press.
    Engine::ColorBlock colours = foldout.header->Colors();
    // Starting from the header's current colours keeps the disabled colour that MakeButton chose.
    // Only these three states move to the card's face.
    colours.normalColor = CardFace;
    colours.highlightedColor = Scaled(CardFace, 1.2f);
    colours.pressedColor = Scaled(CardFace, 0.8f);
    foldout.header->SetColors(colours);
    foldout.title = &LabelOf(*foldout.header);
    foldout.title->SetText("<b>" + std::move(title) + "</b>");
    foldout.title->SetFontSize(HeadingSize);
    foldout.title->SetAlignment(TextAnchor::MiddleLeft);
    // Only the left inset changes, from 12 to 24. The right one stays as MakeButton set it.
    RectOf(foldout.title->GetGameObject()).SetOffsetMin({Padding, 0});

    GameObject& arrow = Child(header, "Arrow");
    Engine::RectTransform& arrowRect = RectOf(arrow);
    // Anchor and pivot both lie at the middle of the right edge, so the position is measured from
    // there: -24 - 8 leaves 32 units between the arrow and the edge.
    arrowRect.SetAnchors({1, 0.5f}, {1, 0.5f});
    arrowRect.SetPivot({1, 0.5f});
    arrowRect.SetSizeDelta({44, 44});
    arrowRect.SetAnchoredPosition({-Padding - 8, 0});
    foldout.arrow = &arrow.AddComponent<Engine::Image>();
    foldout.arrow->SetSprite(Engine::SpriteFactory::Arrow(Engine::ArrowDirection::Up));
    foldout.arrow->SetColor(Muted);
    foldout.arrow->SetRaycastTarget(false);

    foldout.content = &MakeColumn(*foldout.root, "Content", Spacing, {Padding, Padding, Padding, Padding});
    AddBackground(*foldout.content, CardFace);
    foldout.content->AddComponent<CollapseWhenEmpty>();
    return foldout;
}

UiKit::Card UiKit::MakeCard(GameObject& parent, std::string name, std::string title)
{
    Card card;
    card.root = &MakeColumn(parent, std::move(name), 12, {Padding, Padding, Padding, Padding});
    AddBackground(*card.root, CardFace);
    card.title = &MakeText(*card.root, "Title", "<b>" + std::move(title) + "</b>", HeadingSize);
    // The body is a column of its own, so callers can add or clear content without touching the
    // title.
    card.body = &MakeColumn(*card.root, "Body", 12);
    return card;
}

UiKit::Card UiKit::MakeIntroCard(GameObject& parent, std::string title, std::string note)
{
    Card card = MakeCard(parent, "Intro", std::move(title));
    MakeNote(*card.body, std::move(note));
    return card;
}

} // namespace Corvanta
