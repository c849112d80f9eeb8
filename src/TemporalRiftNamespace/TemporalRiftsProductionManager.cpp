/*
 * Awake claims the single instance, and Update hands the synthesis its scaled frame time, timers
 * before visuals, so the panels are drawn from the state the timers have just reached.
 */
#include "src/TemporalRiftNamespace/TemporalRiftsProductionManager.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "src/StaticReferences.h"
#include "src/TemporalRiftNamespace/EssenceSynthesis.h"

namespace TemporalRiftNamespace
{

using ::Corvanta::SaveData::SaveData;
using ::Corvanta::SaveData::StaticReferences;

void TemporalRiftsProductionManager::Awake()
{
    if (Instance)
    {
        Engine::Destroy(GetGameObject());
        return;
    }
    Instance = this;
}

void TemporalRiftsProductionManager::Update()
{
    if (StaticReferences::LayerTab() != SaveData::Tab::TemporalRifts)
        return;
    ::TemporalRiftNamespace::EssenceSynthesis* synthesis = EssenceSynthesis.Get();
    if (!synthesis)
        return;
    const float timeScale = StaticReferences::TimeScale();
    // The sign is dropped, so backward time drives the timers too: scale -2 over 0.02 s gives 0.04
    // s.
    if (timeScale != 0.0f)
        synthesis->UpdateTimers(std::abs(timeScale) * Engine::Time::DeltaTime());
    synthesis->UpdateAllVisuals();
}

} // namespace TemporalRiftNamespace
