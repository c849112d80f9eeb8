/*
 * Calls SetUpgradeOptions on each enable, which reads the getter objects' active state afresh.
 */
#include "src/RealmOfResearchNamespace/UI/ResetDropdownOptions.h"

#include "src/RealmOfResearchNamespace/UI/ResearchDropdown.h"

namespace RealmOfResearchNamespace::UI
{

void ResetDropdownOptions::OnEnable()
{
    if (ResearchDropdown* dropdown = researchDropdown.Get())
        dropdown->SetUpgradeOptions();
}

} // namespace RealmOfResearchNamespace::UI
