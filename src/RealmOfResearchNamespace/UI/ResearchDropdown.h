#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Dropdown.h"

namespace RealmOfResearchNamespace::UI
{

// Picks which research sub-panel is shown. Sub-panel i is offered while its getter object is active itself; the
// option texts are the getter objects' names. The choice is saved as an index into the offered sub-panels.
class ResearchDropdown : public Engine::Component
{
public:
    Engine::Ref<Engine::Dropdown> dropdown;
    std::vector<Engine::Ref<Engine::GameObject>> researchObjects;
    // Parallel to researchObjects.
    std::vector<Engine::Ref<Engine::GameObject>> enabledGetterObjects;
    // The offered sub-panels in option order; rebuilt by SetUpgradeOptions.
    std::vector<Engine::Ref<Engine::GameObject>> _availableResearchObjects;

    // Rebuilds the options; leaves the selected index and the sub-panels as they are.
    void SetUpgradeOptions();
    void OnDropdownValueChanged(int index);
    // Waits for the end of the first drawn frame, then selects the saved index.
    Engine::Routine InitialDropdownSetting();

protected:
    void Start() override;
};

} // namespace RealmOfResearchNamespace::UI
