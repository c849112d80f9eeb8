#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine
{
class Button;
class GameObject;
class Image;
} // namespace Engine

namespace EventHorizonNameSpace
{

// Opens and closes the hub's statistics and settings panels and remembers their state in the preferences. An
// arrow is flipped while its panel is closed.
class EventHorizonFoldoutManager : public Engine::Component
{
public:
    Engine::Ref<Engine::Button> statsFoldoutButton;
    Engine::Ref<Engine::GameObject> statsFoldoutPanel;
    Engine::Ref<Engine::Image> statsExpandedImage;
    Engine::Ref<Engine::Button> settingsFoldoutButton;
    Engine::Ref<Engine::GameObject> settingsFoldoutPanel;
    Engine::Ref<Engine::Image> settingsExpandedImage;

    void ToggleStatsFoldout();
    void ToggleSettingsFoldout();

protected:
    void Start() override;

private:
    static void Show(const Engine::Ref<Engine::GameObject>& panel, const Engine::Ref<Engine::Image>& arrow, bool open);
    static bool Toggle(const Engine::Ref<Engine::GameObject>& panel, const Engine::Ref<Engine::Image>& arrow,
                       bool open);
};

} // namespace EventHorizonNameSpace
