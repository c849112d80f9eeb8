#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace EnginesOfExpansionNamespace::UI
{

// The engines panel's fold-out references; it has no behaviour of its own.
class EngineFoldout : public Engine::Component
{
public:
    Engine::Ref<Engine::Button> FoldoutButton;
    Engine::Ref<Engine::GameObject> FoldoutPanel;
    Engine::Ref<Engine::Image> expandedImage;

protected:
    void Start() override {}
};

} // namespace EnginesOfExpansionNamespace::UI
