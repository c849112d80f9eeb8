#pragma once

// Builds ready-made widgets as object trees, the way a screen's builder wants them: each call makes
// the objects and components under a parent and returns the main component. Positions are left to
// the caller (set the rect transform, or put the widget in a layout group: widgets carry layout
// elements with sensible preferred sizes). Colours and sizes come from a theme.

#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <string>
#include <vector>

namespace Engine
{

class GameObject;
class Scene;

struct UiTheme
{
    Color background = Color::FromRgba8(0x1B, 0x1C, 0x20);
    Color panel = Color::FromRgba8(0x26, 0x27, 0x2D);
    Color button = Color::FromRgba8(0x3A, 0x3C, 0x45);
    Color text = Color::FromRgba8(0xE6, 0xE6, 0xE6);
    Color mutedText = Color::FromRgba8(0xA5, 0xA5, 0xA5);
    Color accent = Color::FromRgba8(0x98, 0xC5, 0x60);
    Color track = Color::FromRgba8(0x14, 0x15, 0x18);
    Color handle = Color::FromRgba8(0xCC, 0xCC, 0xCC);
    float fontSize = 40;
    int cornerRadius = 18;
    float rowHeight = 110;
};

class UiFactory
{
public:
    static const UiTheme& DefaultTheme();
    static RectTransform& RectOf(GameObject& object);

    // A root canvas at the reference resolution; and the event system that gives it input.
    static GameObject& CreateCanvas(Scene& scene, std::string name = "Canvas");
    static GameObject& CreateEventSystem(Scene& scene);

    // A bare rect under parent, filling it.
    static GameObject& CreateRect(GameObject& parent, std::string name);
    static Image& CreateImage(GameObject& parent, std::string name, Color color,
                              std::shared_ptr<Sprite> sprite = nullptr, Image::Type type = Image::Type::Simple);
    // A rounded rectangle.
    static Image& CreatePanel(GameObject& parent, std::string name, Color color, int cornerRadius = 18);
    static Text& CreateText(GameObject& parent, std::string name, std::string text, float fontSize, Color color,
                            TextAnchor alignment = TextAnchor::MiddleLeft);

    static Button& CreateButton(GameObject& parent, std::string name, std::string label,
                                const UiTheme& theme = DefaultTheme());
    static Toggle& CreateToggle(GameObject& parent, std::string name, std::string label,
                                const UiTheme& theme = DefaultTheme());
    static Slider& CreateSlider(GameObject& parent, std::string name, const UiTheme& theme = DefaultTheme());
    static Dropdown& CreateDropdown(GameObject& parent, std::string name, const std::vector<std::string>& options,
                                    const UiTheme& theme = DefaultTheme());
    // A vertical scroll view whose content is a vertical list that grows with its children.
    static ScrollRect& CreateScrollView(GameObject& parent, std::string name, const UiTheme& theme = DefaultTheme());

    // The text label inside a widget made here (the first text below it).
    static Text* LabelOf(GameObject& widget);
};

} // namespace Engine
