/*
 * Fills a scene with one sample of each kind of widget the UI layer offers, stacked in a single
 * column, so that drawing, layout and input can be checked by eye. Small helpers create rows,
 * labels and headings and set their layout sizes; one function per section then adds its rows to
 * the list. The sections are mostly independent, except that the slider drives two bars in the
 * image section, which dictates the order in which Build creates and rearranges them.
 */
#include "scene/Gallery.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/SpriteFactory.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <cstdio>
#include <string>

namespace Corvanta
{

namespace
{

using Engine::Color;
using Engine::GameObject;
using Engine::Image;
using Engine::LayoutElement;
using Engine::RectTransform;
using Engine::SpriteFactory;
using Engine::Text;
using Engine::TextAnchor;
using Engine::UiFactory;

// Slightly tighter than the default, so that everything fits one portrait screen.
const Engine::UiTheme& Theme()
{
    static const Engine::UiTheme theme = []
    {
        Engine::UiTheme t = UiFactory::DefaultTheme();
        t.fontSize = 34;
        t.rowHeight = 92;
        return t;
    }();
    return theme;
}

constexpr float FontSize = 32;
constexpr float RowSpacing = 12;

// Sets a widget's size for the layout groups, reusing its LayoutElement if there is one. A
// negative value leaves that axis alone. A height is both minimum and preferred, so a crowded
// column should not squeeze it, while a width is only preferred and may shrink: Size(row, -1, 130)
// asks for a height of 130 and does not touch the width.
LayoutElement& Size(GameObject& object, float width, float height)
{
    LayoutElement* element = object.GetComponent<LayoutElement>();
    if (!element)
    {
        element = &object.AddComponent<LayoutElement>();
    }
    if (width >= 0)
    {
        element->SetPreferredWidth(width);
    }
    if (height >= 0)
    {
        element->SetMinHeight(height);
        element->SetPreferredHeight(height);
    }
    return *element;
}

// A row of widgets side by side, left to right, vertically centred.
GameObject& Row(GameObject& parent, const std::string& name, float height)
{
    GameObject& row = parent.OwnerScene().CreateObject<RectTransform>(name, &parent);
    auto& group = row.AddComponent<Engine::HorizontalLayoutGroup>();
    group.SetSpacing(24);
    group.SetChildAlignment(TextAnchor::MiddleLeft);
    group.SetChildForceExpandWidth(false);
    group.SetChildForceExpandHeight(false);
    Size(row, -1, height);
    return row;
}

Text& Label(GameObject& parent, const std::string& name, const std::string& content, float width,
            Color color = Theme().text)
{
    Text& text = UiFactory::CreateText(parent, name, content, FontSize, color, TextAnchor::MiddleLeft);
    Size(text.GetGameObject(), width, -1);
    return text;
}

Text& Heading(GameObject& parent, const std::string& content)
{
    Text& text = UiFactory::CreateText(parent, "Heading " + content, "<b>" + content + "</b>", FontSize,
                                       Theme().mutedText, TextAnchor::LowerLeft);
    Size(text.GetGameObject(), -1, 40);
    return text;
}

// The widgets act on each other through listeners: the Unlock toggle enables the locked button,
// and both buttons write to the same count text. The lambdas hold references to scene objects, so
// they are valid only as long as those widgets exist.
void ButtonsRow(GameObject& list)
{
    Heading(list, "Buttons and toggles");
    GameObject& row = Row(list, "Buttons", Theme().rowHeight);
    Engine::Button& press = UiFactory::CreateButton(row, "Press Button", "Press me", Theme());
    Size(press.GetGameObject(), 300, -1);
    Engine::Button& locked = UiFactory::CreateButton(row, "Locked Button", "Locked", Theme());
    Size(locked.GetGameObject(), 260, -1);
    locked.SetInteractable(false);
    Text& count = Label(row, "Press Count", "Not pressed yet", 380);
    // Shared ownership keeps the counter alive after this function returns, and copies of the
    // listener go on using the same number.
    auto presses = std::make_shared<int>(0);
    // The first press gives 1 and the word time, the second 2 and times. Pressing the locked
    // button replaces the text but not the counter, so the next press carries on from the old
    // number.
    press.onClick.AddPersistentListener(
        [presses, &count]
        {
            ++*presses;
            count.SetText("Pressed <color=#98C560><mspace=0.6em>" + std::to_string(*presses) + "</mspace></color> " +
                          (*presses == 1 ? "time" : "times"));
        });
    locked.onClick.AddPersistentListener([&count] { count.SetText("<color=#C69B60>The locked button</color>"); });

    GameObject& toggles = Row(list, "Toggles", Theme().rowHeight);
    Engine::Toggle& unlock = UiFactory::CreateToggle(toggles, "Unlock Toggle", "Unlock", Theme());
    Size(unlock.GetGameObject(), 260, -1);
    unlock.onValueChanged.AddPersistentListener([&locked](bool on) { locked.SetInteractable(on); });
    auto& group = toggles.AddComponent<Engine::ToggleGroup>();
    Engine::Toggle& left = UiFactory::CreateToggle(toggles, "Left Toggle", "Left", Theme());
    Engine::Toggle& right = UiFactory::CreateToggle(toggles, "Right Toggle", "Right", Theme());
    // Only Left and Right join the group; Unlock shares the row but switches on its own.
    for (Engine::Toggle* t : {&left, &right})
    {
        Size(t->GetGameObject(), 220, -1);
        t->SetGroup(&group);
    }
    left.SetIsOn(true);
}

void ValueRows(GameObject& list, Image& horizontalBar, Image& verticalBar)
{
    Heading(list, "Slider and dropdown");
    GameObject& sliderRow = Row(list, "Slider Row", Theme().rowHeight * 0.7f);
    Engine::Slider& slider = UiFactory::CreateSlider(sliderRow, "Slider", Theme());
    Size(slider.GetGameObject(), 560, -1);
    Text& value = Label(sliderRow, "Slider Value", "", 360);
    slider.onValueChanged.AddPersistentListener(
        [&value, &horizontalBar, &verticalBar](float v)
        {
            char digits[16];
            std::snprintf(digits, sizeof digits, "%.2f", v);
            value.SetText(std::string("Value <mspace=0.6em>") + digits + "</mspace>");
            horizontalBar.SetFillAmount(v);
            verticalBar.SetFillAmount(v);
        });
    // Set only after the listener is attached, so that the first value goes through it: the label
    // reads Value 0.35 and both bars fill to 35 percent.
    slider.SetValue(0.35f);

    GameObject& dropdownRow = Row(list, "Dropdown Row", Theme().rowHeight);
    Engine::Dropdown& dropdown =
        UiFactory::CreateDropdown(dropdownRow, "Dropdown", {"Scientific", "Engineering", "Letters", "Words"}, Theme());
    Size(dropdown.GetGameObject(), 480, -1);
    // Written by hand to match the first option, because the listener runs only on a change. A new
    // first option means changing this text too.
    Text& picked = Label(dropdownRow, "Dropdown Choice", "Picked Scientific", 440);
    dropdown.onValueChanged.AddPersistentListener(
        [&picked, &dropdown](int index) {
            // The index must lie within the options, 0 to 3 here; 2 gives Picked Letters.
            picked.SetText("Picked <color=#B6FFFF>" + dropdown.Options()[static_cast<size_t>(index)].text + "</color>");
        });
}

// Returns the two fill images through its pointer references, for ValueRows to drive. The row is
// 130 high, which leaves 5 above and below the 120 high images.
void ImageRow(GameObject& list, Image*& horizontalBar, Image*& verticalBar)
{
    Heading(list, "Images");
    GameObject& row = Row(list, "Images", 130);
    Image& flat = UiFactory::CreateImage(row, "Flat", Color::FromRgba8(0xC5, 0x62, 0x60));
    Size(flat.GetGameObject(), 120, 120);
    Image& rounded = UiFactory::CreatePanel(row, "Rounded", Color::FromRgba8(0x98, 0xC5, 0x60), 30);
    Size(rounded.GetGameObject(), 160, 120);
    Image& circle =
        UiFactory::CreateImage(row, "Circle", Color::FromRgba8(0xB6, 0xFF, 0xFF), SpriteFactory::Circle(128));
    Size(circle.GetGameObject(), 120, 120);

    // Pressing the arrow flips it, as a foldout indicator does.
    Image& arrow = UiFactory::CreateImage(row, "Flip Arrow", Color::FromRgba8(0xCC, 0xCC, 0xCC),
                                          SpriteFactory::Arrow(Engine::ArrowDirection::Down));
    Size(arrow.GetGameObject(), 110, 110);
    auto& flip = arrow.GetGameObject().AddComponent<Engine::Button>();
    flip.SetTargetGraphic(&arrow);
    flip.onClick.AddPersistentListener([&arrow] { arrow.SetFlipVertical(!arrow.FlipVertical()); });
    // Clicks count only where the arrow's sprite is at least half opaque, so the empty parts of
    // its square do not flip it.
    arrow.SetAlphaHitTestMinimumThreshold(0.5f);

    // Bars filled by the slider.
    GameObject& bars = row.OwnerScene().CreateObject<RectTransform>("Bars", &row);
    Size(bars, 300, 120);
    Image& track = UiFactory::CreatePanel(bars, "Bar Track", Theme().track, 12);
    RectTransform& trackRect = UiFactory::RectOf(track.GetGameObject());
    // Fractions of the 300 by 120 parent: the track is 0.78 of the width and 0.4 of the height,
    // 234 by 48. The column further down starts at 0.84, so 18 units separate them and it is 48
    // wide.
    trackRect.SetAnchors({0, 0.3f}, {0.78f, 0.7f});
    Image& fill = UiFactory::CreateImage(track.GetGameObject(), "Bar Fill", Color::FromRgba8(0xC6, 0x9B, 0x60));
    // The fill amount has an effect only on the Filled type; without it the bar would be drawn
    // whole at any slider value.
    fill.SetType(Image::Type::Filled);
    fill.SetFillMethod(Image::FillMethod::Horizontal);
    horizontalBar = &fill;
    Image& column = UiFactory::CreatePanel(bars, "Column Track", Theme().track, 12);
    UiFactory::RectOf(column.GetGameObject()).SetAnchors({0.84f, 0}, {1, 1});
    Image& columnFill =
        UiFactory::CreateImage(column.GetGameObject(), "Column Fill", Color::FromRgba8(0x91, 0xCC, 0x95));
    columnFill.SetType(Image::Type::Filled);
    columnFill.SetFillMethod(Image::FillMethod::Vertical);
    verticalBar = &columnFill;
}

void TextRows(GameObject& list)
{
    Heading(list, "Rich text");
    // The last two samples include an unclosed colour, an unknown tag and a stray closing tag, so
    // a change in how malformed markup is handled shows up here.
    const char* samples[] = {
        "<b>Bold</b>, <color=#98C560>green</color>, <color=#C5626080>red at half alpha</color>",
        "<mspace=0.6em>1234.56</mspace> monospaced digits, 1234.56 proportional",
        "<font-weight=300>weight 300</font-weight>, <font-weight=400>400</font-weight>, "
        "<font-weight=700>700</font-weight>",
        "Line height<line-height=160%>\n</line-height>160% above this line<br>and a <b>br</b> break",
        "Sprites <sprite=0> <sprite=1> <sprite index=2 color=#98C560>, by name <sprite name=\"Arrow\">",
        "<shake>Time stopped</shake> and <color=#C69B60>steady",
        "Unknown <tag> shown, stray </b>close dropped, <color=#B6FFFF>unclosed colour runs on",
    };
    int index = 0;
    for (const char* sample : samples)
    {
        Text& text = UiFactory::CreateText(list, "Sample " + std::to_string(index++), sample, FontSize, Theme().text,
                                           TextAnchor::UpperLeft);
        // The sprite tags in the samples count by this list: 0 is the white sprite, 1 the arrow, 2
        // the circle. Reordering it changes what those samples show.
        text.SetSprites(
            {SpriteFactory::White(), SpriteFactory::Arrow(Engine::ArrowDirection::Right), SpriteFactory::Circle(64)});
    }
    GameObject& aligned = Row(list, "Alignment", 110);
    const std::pair<const char*, TextAnchor> alignments[] = {
        {"Wrapped and left in its rect", TextAnchor::UpperLeft},
        {"Centred in the middle", TextAnchor::MiddleCenter},
        {"Right at the bottom", TextAnchor::LowerRight},
    };
    for (const auto& [content, anchor] : alignments)
    {
        Image& box = UiFactory::CreatePanel(aligned, std::string("Box ") + content, Theme().panel, 12);
        Size(box.GetGameObject(), 300, 110);
        Text& text = UiFactory::CreateText(box.GetGameObject(), "Text", content, 30, Theme().text, anchor);
        UiFactory::RectOf(text.GetGameObject()).SetOffsetMin({12, 8});
        UiFactory::RectOf(text.GetGameObject()).SetOffsetMax({-12, -8});
    }
    Image& fit = UiFactory::CreatePanel(aligned, "Auto Size Box", Theme().panel, 12);
    Size(fit.GetGameObject(), 120, 110);
    Text& autoSized = UiFactory::CreateText(fit.GetGameObject(), "Auto Size", "Auto sized", 30, Theme().accent,
                                            TextAnchor::MiddleCenter);
    autoSized.SetAutoSize(true);
    // The text picks a size between 10 and 60 to fit its 120 by 110 box, in place of the 30 it was
    // created with.
    autoSized.SetAutoSizeRange(10, 60);
}

void ContainerRow(GameObject& list)
{
    Heading(list, "Scroll view, grid and mask");
    GameObject& row = Row(list, "Containers", 300);
    row.GetComponent<Engine::HorizontalLayoutGroup>()->SetChildAlignment(TextAnchor::UpperLeft);

    Engine::ScrollRect& scroll = UiFactory::CreateScrollView(row, "Scroll View", Theme());
    Size(scroll.GetGameObject(), 420, 300);
    GameObject& content = scroll.Content()->GetGameObject();
    // Twelve buttons of 80 need at least 960 against a view 300 high, so there is something to
    // scroll.
    for (int i = 1; i <= 12; ++i)
    {
        Engine::Button& item =
            UiFactory::CreateButton(content, "Scroll Item " + std::to_string(i), "Row " + std::to_string(i), Theme());
        Size(item.GetGameObject(), -1, 80);
        Text* label = UiFactory::LabelOf(item.GetGameObject());
        item.onClick.AddPersistentListener(
            [label, i] { label->SetText("<color=#98C560>Row " + std::to_string(i) + " pressed</color>"); });
    }

    GameObject& grid = row.OwnerScene().CreateObject<RectTransform>("Grid", &row);
    Size(grid, 250, 300);
    auto& cells = grid.AddComponent<Engine::GridLayoutGroup>();
    cells.SetCellSize({70, 70});
    cells.SetSpacing({10, 10});
    // Three columns of 70 with two gaps of 10 take 230 of the 250 available, so twelve cells form
    // four rows.
    cells.SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
    cells.SetConstraintCount(3);
    const Color palette[] = {Color::FromRgba8(0x98, 0xC5, 0x60), Color::FromRgba8(0x91, 0xCC, 0x95),
                             Color::FromRgba8(0xA5, 0xA5, 0xA5), Color::FromRgba8(0xC6, 0x9B, 0x60),
                             Color::FromRgba8(0xC5, 0x62, 0x60), Color::FromRgba8(0xB6, 0xFF, 0xFF)};
    for (int i = 0; i < 12; ++i)
    {
        // Six colours serve twelve cells: the remainder starts the palette again, so cell 7 has
        // the colour of cell 1.
        UiFactory::CreatePanel(grid, "Cell " + std::to_string(i), palette[i % 6], 10);
    }

    // The disc is bigger than its frame; the mask cuts it to the frame.
    Image& frame = UiFactory::CreatePanel(row, "Mask Frame", Theme().panel, 12);
    Size(frame.GetGameObject(), 250, 300);
    frame.GetGameObject().AddComponent<Engine::RectMask2D>();
    Image& disc = UiFactory::CreateImage(frame.GetGameObject(), "Masked Disc", Color::FromRgba8(0xC6, 0x9B, 0x60),
                                         SpriteFactory::Circle(256));
    RectTransform& discRect = UiFactory::RectOf(disc.GetGameObject());
    // Both anchors sit on the lower-right corner, which makes the size delta the disc's full size:
    // 360 by 360 in a frame of 250 by 300.
    discRect.SetAnchors({1, 0}, {1, 0});
    discRect.SetSizeDelta({360, 360});
    Text& caption = UiFactory::CreateText(frame.GetGameObject(), "Mask Caption", "<b>Clipped</b>", FontSize,
                                          Theme().text, TextAnchor::UpperLeft);
    UiFactory::RectOf(caption.GetGameObject()).SetOffsetMin({16, 0});
    UiFactory::RectOf(caption.GetGameObject()).SetOffsetMax({0, -12});
}

} // namespace

void Gallery::Build(Engine::Scene& scene)
{
    GameObject& canvas = UiFactory::CreateCanvas(scene);
    // Needed for pointer input: without an event system the widgets would be drawn but not
    // respond.
    UiFactory::CreateEventSystem(scene);
    UiFactory::CreateImage(canvas, "Background", Theme().background);

    GameObject& list = UiFactory::CreateRect(canvas, "Gallery");
    auto& column = list.AddComponent<Engine::VerticalLayoutGroup>();
    column.SetPadding({36, 36, 30, 30});
    column.SetSpacing(RowSpacing);
    column.SetChildForceExpandHeight(false);

    Text& title =
        UiFactory::CreateText(list, "Title", "<b>Widget Gallery</b>", 56, Theme().text, TextAnchor::MiddleLeft);
    Size(title.GetGameObject(), -1, 72);

    ButtonsRow(list);
    Image* horizontalBar = nullptr;
    Image* verticalBar = nullptr;
    // The bars exist before the slider that fills them; the slider's rows then move above them.
    const int valuesAt = list.ChildCount();
    ImageRow(list, horizontalBar, verticalBar);
    const int imagesEnd = list.ChildCount();
    ValueRows(list, *horizontalBar, *verticalBar);
    // Moves the last child to valuesAt until each row added by ValueRows has gone up; working from
    // the end keeps their order. With 4 children before the images and 6 after, ValueRows brings
    // the count to 9, so 3 moves put the dropdown row, the slider row and the heading in turn at
    // index 4. That leaves heading, slider row, dropdown row and then the images.
    for (int moved = list.ChildCount() - imagesEnd; moved > 0; --moved)
    {
        list.GetChild(list.ChildCount() - 1).SetSiblingIndex(valuesAt);
    }
    // Has to follow the loop, which finds the rows to move by taking the last child.
    TextRows(list);
    ContainerRow(list);
}

} // namespace Corvanta
