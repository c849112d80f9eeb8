#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace TemporalRiftNamespace
{

class EssenceSynthesis;

// Drives the rifts once per frame while their tab is shown: the timers move by |time scale| × frame time while the
// clock moves, and the panels are redrawn also when it stands. On any other tab it does nothing at all. One
// instance: a second copy destroys its own object.
class TemporalRiftsProductionManager : public Engine::Component
{
public:
    static inline Engine::Ref<TemporalRiftsProductionManager> Instance;

    Engine::Ref<::TemporalRiftNamespace::EssenceSynthesis> EssenceSynthesis;

protected:
    void Awake() override;
    void Update() override;
};

} // namespace TemporalRiftNamespace
