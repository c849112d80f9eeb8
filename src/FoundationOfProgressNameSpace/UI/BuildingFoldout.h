#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace FoundationOfProgressNameSpace::UI
{

// Folds the building list in and out and remembers the choice.
class BuildingFoldout : public Engine::Component
{
public:
    Engine::Ref<Engine::Button> FoldoutButton;
    Engine::Ref<Engine::GameObject> FoldoutPanel;
    Engine::Ref<Engine::Image> expandedImage;

    void Toggle();

protected:
    void Start() override;
};

} // namespace FoundationOfProgressNameSpace::UI
