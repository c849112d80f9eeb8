/*
 * Keeps a chosen index into a list of options and builds the popup for it out of ordinary scene
 * objects, made anew at each opening and destroyed at closing. Show creates two separate trees,
 * the blocker under the root canvas and the list under the dropdown, and the list reference
 * doubles as the open flag. A click on an item sets the value and then hides both trees; a click
 * on the blocker only hides them. Changes to the options, the value or the caption targets go
 * through RefreshShownValue, which keeps the caption in step.
 */
#include "engine/ui/Dropdown.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SpriteFactory.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Engine
{
namespace
{

// Above every other canvas: the blocker just below the list, so a click beside the list closes it.
constexpr int ListSortingOrder = 30000;
constexpr int BlockerSortingOrder = ListSortingOrder - 1;

// The cast is unchecked, so pass only objects created with a RectTransform, as those in Show are.
RectTransform& RectOf(GameObject& object)
{
    return static_cast<RectTransform&>(object.GetTransform());
}

} // namespace

// The list and blocker references are left out: an open popup belongs to the original, so a copy
// starts closed and its Hide cannot destroy the other's popup. The caption references still name
// the original's objects until RemapReferences runs.
Dropdown::Dropdown(const Dropdown& other)
    : Cloneable<Dropdown, Selectable>(other), IPointerClickHandler(other), onValueChanged(other.onValueChanged),
      options(other.options), value(other.value), captionText(other.captionText), captionImage(other.captionImage),
      style(other.style)
{
}

void Dropdown::SetOptions(std::vector<OptionData> value)
{
    // The parameter hides the member called value; the chosen index is not touched here.
    options = std::move(value);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts)
{
    for (const std::string& text : texts)
    {
        options.push_back({text, nullptr});
    }
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& more)
{
    options.insert(options.end(), more.begin(), more.end());
    RefreshShownValue();
}

// The value is the player's choice and stays as it is while the options are rebuilt: resetting it here would
// change the choice without notice, the caption would drift from what its listeners show, and picking the old
// index again would be ignored as unchanged.
void Dropdown::ClearOptions()
{
    options.clear();
    RefreshShownValue();
}

void Dropdown::Set(int index, bool sendCallback)
{
    // Without options the range below would run from 0 to -1, which std::clamp does not allow.
    if (options.empty())
    {
        return;
    }
    // With three options a request for 7 becomes 2 and one for -1 becomes 0. The comparison comes
    // after this, so asking for 7 while 2 is chosen changes nothing and notifies nobody.
    const int clamped = std::clamp(index, 0, static_cast<int>(options.size()) - 1);
    if (clamped == value)
    {
        return;
    }
    value = clamped;
    // Done before the callback, so listeners already find the new caption.
    RefreshShownValue();
    if (sendCallback)
    {
        onValueChanged.Invoke(value);
    }
}

void Dropdown::RefreshShownValue()
{
    // Null when the index has no option, for example index 4 after the options shrank to three.
    const OptionData* shown =
        value >= 0 && value < static_cast<int>(options.size()) ? &options[static_cast<size_t>(value)] : nullptr;
    if (Text* caption = captionText.Get())
    {
        caption->SetText(shown ? shown->text : "");
    }
    if (Image* image = captionImage.Get())
    {
        image->SetSprite(shown ? shown->image : nullptr);
        image->SetEnabled(shown && shown->image);
    }
}

void Dropdown::SetCaptionText(Text* text)
{
    captionText = text;
    RefreshShownValue();
}

void Dropdown::SetCaptionImage(Image* image)
{
    captionImage = image;
    RefreshShownValue();
}

void Dropdown::OnPointerClick(PointerEventData& eventData)
{
    if (eventData.button == PointerEventData::InputButton::Left)
    {
        Show();
    }
}

void Dropdown::Show()
{
    // An open list stops a second popup from being built over the first.
    if (!IsActive() || !IsInteractable() || list || options.empty())
    {
        return;
    }
    Canvas* canvas = GetComponentInParent<Canvas>();
    RectTransform* self = GetRectTransform();
    if (!canvas || !self)
    {
        return;
    }
    // The blocker hangs from the root canvas rather than the nearest one, so that filling its
    // parent covers the whole interface and not just a nested part.
    Canvas& root = canvas->RootCanvas();
    Scene& scene = GetGameObject().OwnerScene();

    // A transparent sheet over the whole screen that closes the list when clicked.
    GameObject& blockerObject = scene.CreateObject<RectTransform>("Blocker", &root.GetGameObject());
    RectOf(blockerObject).FillParent();
    auto& blockerCanvas = blockerObject.AddComponent<Canvas>();
    blockerCanvas.SetOverrideSorting(true);
    blockerCanvas.SetSortingOrder(BlockerSortingOrder);
    // Invisible through its zero alpha, yet needed: hit testing only finds graphics.
    blockerObject.AddComponent<Image>().SetColor({0, 0, 0, 0});
    blockerObject.AddComponent<Button>().onClick.AddListener([this] { Hide(); });
    blocker = &blockerObject;

    const int count = static_cast<int>(options.size());
    const float contentHeight = style.itemHeight * static_cast<float>(count);
    // With the default style four options make a 360 high list, while ten make 900 of content in a
    // 540 high list that scrolls.
    const float listHeight = std::min(contentHeight, style.maxHeight);

    GameObject& listObject = scene.CreateObject<RectTransform>("Dropdown List", &GetGameObject());
    RectTransform& listRect = RectOf(listObject);
    // Anchored along the dropdown's bottom edge with the pivot at the list's top, so it hangs
    // below at the dropdown's width.
    listRect.SetAnchors({0, 0}, {1, 0});
    listRect.SetPivot({0.5f, 1});
    listRect.SetAnchoredPosition({0, 0});
    listRect.SetSizeDelta({0, listHeight});
    // Opens upwards when there is no room below.
    if (listRect.WorldRect().YMin() < root.GetRectTransform()->WorldRect().YMin())
    {
        // The mirror image: anchored to the top edge with the pivot at the bottom, so the same
        // height now extends upwards.
        listRect.SetAnchors({0, 1}, {1, 1});
        listRect.SetPivot({0.5f, 0});
    }
    auto& listCanvas = listObject.AddComponent<Canvas>();
    listCanvas.SetOverrideSorting(true);
    listCanvas.SetSortingOrder(ListSortingOrder);
    auto& background = listObject.AddComponent<Image>();
    background.SetColor(style.background);
    auto& scroll = listObject.AddComponent<ScrollRect>();
    scroll.SetHorizontal(false);
    scroll.SetMovementType(ScrollRect::MovementType::Clamped);
    list = &listObject;

    GameObject& viewport = scene.CreateObject<RectTransform>("Viewport", &listObject);
    RectOf(viewport).FillParent();
    viewport.AddComponent<RectMask2D>();
    GameObject& content = scene.CreateObject<RectTransform>("Content", &viewport);
    RectTransform& contentRect = RectOf(content);
    contentRect.SetAnchors({0, 1}, {1, 1});
    contentRect.SetPivot({0.5f, 1});
    contentRect.SetSizeDelta({0, contentHeight});
    scroll.SetViewport(&RectOf(viewport));
    scroll.SetContent(&contentRect);

    for (int i = 0; i < count; ++i)
    {
        const OptionData& option = options[static_cast<size_t>(i)];
        GameObject& item =
            scene.CreateObject<RectTransform>("Item " + std::to_string(i) + ": " + option.text, &content);
        RectTransform& itemRect = RectOf(item);
        itemRect.SetAnchors({0, 1}, {1, 1});
        itemRect.SetPivot({0.5f, 1});
        itemRect.SetSizeDelta({0, style.itemHeight});
        // y points up, so with items 90 high item 2 sits at -180 from the top of the content.
        itemRect.SetAnchoredPosition({0, -style.itemHeight * static_cast<float>(i)});
        auto& itemImage = item.AddComponent<Image>();
        itemImage.SetColor(i == value ? style.selectedItem : style.item);
        auto& itemButton = item.AddComponent<Button>();
        itemButton.SetTargetGraphic(&itemImage);
        itemButton.onClick.AddListener([this, i] { OnSelectItem(i); });

        GameObject& label = scene.CreateObject<RectTransform>("Item Label", &item);
        RectTransform& labelRect = RectOf(label);
        labelRect.FillParent();
        labelRect.SetOffsetMin({style.padding, 0});
        // Leaves room for the checkmark: by default the text stops 24 + 54 = 78 short of the right
        // edge, while the mark takes 24 + 45 = 69.
        labelRect.SetOffsetMax({-style.padding - style.itemHeight * 0.6f, 0});
        auto& text = label.AddComponent<Text>();
        text.SetText(option.text);
        text.SetFontSize(style.fontSize);
        text.SetColor(style.text);
        text.SetAlignment(TextAnchor::MiddleLeft);
        text.SetWordWrapping(false);
        text.SetRaycastTarget(false);

        if (i == value)
        {
            GameObject& check = scene.CreateObject<RectTransform>("Item Checkmark", &item);
            RectTransform& checkRect = RectOf(check);
            const float side = style.itemHeight * 0.5f;
            checkRect.SetAnchors({1, 0.5f}, {1, 0.5f});
            checkRect.SetPivot({1, 0.5f});
            checkRect.SetSizeDelta({side, side});
            checkRect.SetAnchoredPosition({-style.padding, 0});
            auto& checkImage = check.AddComponent<Image>();
            checkImage.SetSprite(SpriteFactory::Check());
            checkImage.SetColor(style.check);
            checkImage.SetRaycastTarget(false);
        }
    }
    // The chosen option starts in view.
    const float hidden = std::max(0.0f, contentHeight - listHeight);
    // A positive y moves the content up. With ten default items 360 is hidden: option 3 scrolls to
    // 270, option 8 would need 720 and stops at 360.
    contentRect.SetAnchoredPosition({0, std::clamp(style.itemHeight * static_cast<float>(value), 0.0f, hidden)});
}

void Dropdown::Hide()
{
    if (GameObject* open = list.Get())
    {
        Destroy(*open);
    }
    // The sheet is not a child of the dropdown, so it needs destroying by itself; left behind, it
    // would go on catching clicks across the screen.
    if (GameObject* sheet = blocker.Get())
    {
        Destroy(*sheet);
    }
    // Cleared at once, so IsExpanded is false on return and Show can build a new popup. Calling
    // Hide on a closed dropdown does nothing.
    list.Reset();
    blocker.Reset();
}

void Dropdown::OnSelectItem(int index)
{
    // Listeners run while the list is still open. Picking the option already chosen notifies
    // nobody, but the list still closes.
    SetValue(index);
    Hide();
}

void Dropdown::OnDisable()
{
    Hide();
    Selectable::OnDisable();
}

void Dropdown::OnDestroy()
{
    Hide();
}

void Dropdown::RemapReferences(const CloneMap& map)
{
    // The list and blocker need no mapping, since a copy starts without them.
    Selectable::RemapReferences(map);
    map.Remap(captionText);
    map.Remap(captionImage);
    onValueChanged.RemapTargets([&map](Object* target) { return map.Map(target); });
}

} // namespace Engine
