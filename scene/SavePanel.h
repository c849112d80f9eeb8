#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace Engine
{
class Button;
class GameObject;
class Scene;
class Text;
} // namespace Engine

namespace Corvanta
{

// A small panel with the game root's four player actions, until the hub's settings panel takes them over. The wipe
// and the import replace the player's game, so each asks for confirmation in a dialog first.
class SavePanel : public Engine::Component
{
public:
    // Builds the panel on a canvas of its own, as a root of the scene.
    static SavePanel& Build(Engine::Scene& scene);
    // Builds the four actions into a vertical list (the hub's settings), with the dialog on a canvas of its own.
    static SavePanel& BuildInto(Engine::GameObject& list);

    Engine::Ref<Engine::Button> wipePreferencesButton;
    Engine::Ref<Engine::Button> wipeAllDataButton;
    Engine::Ref<Engine::Button> exportButton;
    Engine::Ref<Engine::Button> importButton;
    Engine::Ref<Engine::Text> statusText;

    Engine::Ref<Engine::GameObject> confirmDialog;
    Engine::Ref<Engine::Text> confirmText;
    Engine::Ref<Engine::Button> confirmYesButton;
    Engine::Ref<Engine::Button> confirmNoButton;

    void WipePreferences();
    void AskWipeAllData();
    void Export();
    void AskImport();

    // Shows the dialog; `action` runs only if the player says yes.
    void AskToConfirm(const std::string& question, std::function<void()> action);
    void Confirm();
    void Cancel();

private:
    void SetStatus(const std::string& text);

    std::function<void()> pendingAction;
};

} // namespace Corvanta
