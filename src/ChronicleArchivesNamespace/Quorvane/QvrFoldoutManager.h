#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine
{
class Button;
class GameObject;
class Image;
} // namespace Engine

namespace ChronicleArchivesNamespace::Quorvane
{

// Opens and closes the minigame's workers and scientists panels and keeps their state in the minigame record. The
// states are read once, when it starts; an arrow is flipped while its panel is closed.
class QvrFoldoutManager : public Engine::Component
{
public:
    Engine::Ref<Engine::Button> workerFoldoutButton;
    Engine::Ref<Engine::GameObject> workerFoldoutPanel;
    Engine::Ref<Engine::Image> workerExpandedImage;
    Engine::Ref<Engine::Button> scienceFoldoutButton;
    Engine::Ref<Engine::GameObject> scienceFoldoutPanel;
    Engine::Ref<Engine::Image> scienceExpandedImage;

    void ToggleWorkerFoldout();
    void ToggleScienceFoldout();

protected:
    void Start() override;
};

} // namespace ChronicleArchivesNamespace::Quorvane
