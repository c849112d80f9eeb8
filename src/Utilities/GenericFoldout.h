#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace Engine
{
class Button;
class GameObject;
class Image;
} // namespace Engine

namespace Corvanta::Utilities
{

// A panel folded open and shut by a button; the state is kept in the save tree under the foldout's guid, so it
// travels with the save and its exports.
class GenericFoldout : public Engine::Cloneable<GenericFoldout>
{
public:
    std::string guid;
    Engine::Ref<Engine::Button> foldoutButton;
    Engine::Ref<Engine::GameObject> foldoutPanel;
    // Drawn flipped vertically while the panel is closed (an arrow pointing the other way).
    Engine::Ref<Engine::Image> indicatorImage;
    bool startsExpanded = false;

    bool IsExpanded() const { return _isExpanded; }
    void ToggleFoldout();
    void ApplyState(bool expand);
    void UpdateIndicator(bool isExpanded);
    void GenerateGuid();
    // A random identifier in the hyphenated 36-character form.
    static std::string NewGuid();

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool _isExpanded = false;
    bool listening = false;
};

} // namespace Corvanta::Utilities
