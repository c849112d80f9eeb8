#pragma once

// A choice among text options. Clicking it opens a popup list of the options, built as child
// objects drawn above everything else; picking one sets the value and closes the list, and a click
// anywhere outside closes it too. A requested value is clamped to the options; onValueChanged runs
// only when it actually changes. Replacing or clearing the options leaves the value alone, so the
// value changes only through a request; the caption is empty while no option has that index.

#include "engine/core/Ref.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine
{

class GameObject;
class Image;
class Text;

class Dropdown : public Cloneable<Dropdown, Selectable>, public IPointerClickHandler
{
public:
    struct OptionData
    {
        std::string text;
        std::shared_ptr<Sprite> image;
    };

    // The look of the popup list, in canvas units.
    struct ListStyle
    {
        float itemHeight = 90;
        float maxHeight = 540;
        float fontSize = 40;
        float padding = 24;
        Color background = Color::FromRgba8(0x26, 0x26, 0x2B);
        Color item = Color::FromRgba8(0x31, 0x31, 0x38);
        Color selectedItem = Color::FromRgba8(0x3D, 0x4A, 0x3A);
        Color text = Color::FromRgba8(0xE6, 0xE6, 0xE6);
        Color check = Color::FromRgba8(0x98, 0xC5, 0x60);
    };

    Dropdown() = default;
    Dropdown(const Dropdown& other);

    UiEvent<int> onValueChanged;

    const std::vector<OptionData>& Options() const { return options; }
    void SetOptions(std::vector<OptionData> value);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& more);
    void ClearOptions();

    int Value() const { return value; }
    void SetValue(int index) { Set(index, true); }
    void SetValueWithoutNotify(int index) { Set(index, false); }
    // Shows the chosen option in the caption.
    void RefreshShownValue();

    Text* CaptionText() const { return captionText.Get(); }
    void SetCaptionText(Text* text);
    Image* CaptionImage() const { return captionImage.Get(); }
    void SetCaptionImage(Image* image);
    const ListStyle& Style() const { return style; }
    void SetStyle(const ListStyle& value) { style = value; }

    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(list); }
    // The open popup (its items are named "Item <index>: <text>"), or nullptr.
    GameObject* ListObject() const { return list.Get(); }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnDisable() override;
    void OnDestroy() override;
    void RemapReferences(const CloneMap& map) override;

private:
    void Set(int index, bool sendCallback);
    void OnSelectItem(int index);

    std::vector<OptionData> options;
    int value = 0;
    Ref<Text> captionText;
    Ref<Image> captionImage;
    ListStyle style;
    Ref<GameObject> list;
    Ref<GameObject> blocker;
};

} // namespace Engine
