#include "src/RealmOfResearchNamespace/RealmOfResearchProductionManager.h"

#include <cmath>

#include "engine/core/Time.h"
#include "src/RealmOfResearchNamespace/FopConsumptionManager.h"
#include "src/RealmOfResearchNamespace/RealmOfResearchEvents.h"
#include "src/RealmOfResearchNamespace/ResearchTierTable.h"
#include "src/RealmOfResearchNamespace/Researcher.h"
#include "src/StaticReferences.h"

namespace RealmOfResearchNamespace
{

using ::Corvanta::SaveData::SaveData;
using ::Corvanta::SaveData::StaticReferences;

void RealmOfResearchProductionManager::Update()
{
    if (StaticReferences::LayerTab() != SaveData::Tab::RealmOfResearch)
        return;
    const float timeScale = StaticReferences::TimeScale();
    if (timeScale == 0.0f)
        return;

    // The research tab's scale is negative; the realm advances by its magnitude.
    const float elapsed = std::abs(timeScale) * Engine::Time::DeltaTime();
    // The drain comes first, so this frame's boosts read the stocks after it.
    if (RealmOfResearchNamespace::FopConsumptionManager* consumption = FopConsumptionManager.Get())
        consumption->Drain(elapsed);
    // Top tier first: units created in this step already produce or create in it.
    for (auto row = ResearchTierTable::Rows.rbegin(); row != ResearchTierTable::Rows.rend(); ++row)
    {
        if (Researcher* researcher = (this->*row->slot).Get())
            researcher->Produce(elapsed);
    }
    RealmOfResearchEvents::OnUpdateUI();
}

} // namespace RealmOfResearchNamespace
