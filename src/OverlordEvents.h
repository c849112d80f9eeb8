#pragma once

#include "engine/core/Event.h"

namespace Corvanta
{

// The tab-changed signal: every tab switch raises it, and the clock takes the new tab's time scale.
class OverlordEvents
{
public:
    static inline Engine::Event<> UpdateTimescale;

    static void OnUpdateTimescale();
};

} // namespace Corvanta
