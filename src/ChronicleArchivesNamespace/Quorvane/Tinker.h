#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine
{
class Button;
class Image;
class Text;
} // namespace Engine

namespace ChronicleArchivesNamespace::Quorvane
{

// The manual action of the minigame: a press starts a tinker that grants one bot after a fixed span of scaled
// time. Its progress is saved with the run and advances only while the minigame runs.
class Tinker : public Engine::Component
{
public:
    Engine::Ref<Engine::Button> tinkerButton;
    Engine::Ref<Engine::Image> progressBar;
    Engine::Ref<Engine::Text> progressText;
    // Scaled seconds a tinker takes; from content.
    float _duration = 10.0f;

    // The button's action: starts a tinker unless one runs.
    void StartTinkering();
    void Progress(float timeScale);
    // The button can be pressed exactly when no tinker runs.
    void SetTinkerButton();
    void SetUI();
    std::string GetTimeRemaining() const;
    // The same appended to text, which is returned.
    std::string& AppendTimeRemaining(std::string& text) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    // Where the progress text is put together before it is handed to its widget.
    std::string _text;
};

} // namespace ChronicleArchivesNamespace::Quorvane
