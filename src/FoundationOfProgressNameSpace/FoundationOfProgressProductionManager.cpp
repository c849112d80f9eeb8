/*
 * Drives production from the frame clock: while its tab is open, it hands the scaled frame time to
 * each assigned building in the tier table's reverse order, then asks for a redraw.
 */
#include "src/FoundationOfProgressNameSpace/FoundationOfProgressProductionManager.h"

#include <cmath>

#include "engine/core/Time.h"
#include "src/FoundationOfProgressNameSpace/Building.h"
#include "src/FoundationOfProgressNameSpace/FoundationOfProductionEvents.h"
#include "src/FoundationOfProgressNameSpace/FoundationTierTable.h"
#include "src/StaticReferences.h"

namespace FoundationOfProgressNameSpace
{

using ::Corvanta::SaveData::SaveData;
using ::Corvanta::SaveData::StaticReferences;

void FoundationOfProgressProductionManager::Update()
{
    // With another tab open, neither production nor the redraw happens.
    if (StaticReferences::LayerTab() != SaveData::Tab::FoundationOfProduction)
        return;

    const float timeScale = StaticReferences::TimeScale();
    if (timeScale != 0.0f)
    {
        // Only the size of the scale counts: a scale of -2 and a frame of 0.5 s give 1 s of
        // production, so elapsed time never turns negative here.
        const float elapsed = std::abs(timeScale) * Engine::Time::DeltaTime();
        // Top tier first: buildings created in this frame already produce and create in it.
        for (auto row = FoundationTierTable::Rows.rbegin(); row != FoundationTierTable::Rows.rend(); ++row)
        {
            if (Building* b = (this->*row->slot).Get())
                b->Produce(elapsed);
        }
    }
    FoundationOfProductionEvents::OnUpdateUI();
}

} // namespace FoundationOfProgressNameSpace
