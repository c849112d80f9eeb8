#pragma once

#include "engine/core/Event.h"

namespace TemporalRiftNamespace
{

// The Temporal Rifts' own signals, in the pattern of the other realms: a raise method calls its event only when
// somebody listens. Nothing in the realm listens to either yet.
class TemporalRiftEvents
{
public:
    static inline Engine::Event<> UpdateTimeRemaining;
    static inline Engine::Event<> HexSelected;

    static void OnUpdateTimeRemaining();
    static void OnHexSelected();
};

} // namespace TemporalRiftNamespace
