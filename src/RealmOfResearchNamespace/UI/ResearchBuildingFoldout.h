#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace RealmOfResearchNamespace::UI
{

// Folds the research buildings list in and out and remembers the choice in the research record.
class ResearchBuildingFoldout : public Engine::Component
{
public:
    Engine::Ref<Engine::Button> FoldoutButton;
    Engine::Ref<Engine::GameObject> FoldoutPanel;
    Engine::Ref<Engine::Image> expandedImage;

    void Toggle();

protected:
    void Start() override;
};

} // namespace RealmOfResearchNamespace::UI
