#pragma once

#include "engine/core/Event.h"

namespace RealmOfResearchNamespace
{

// The Realm of Research's own signals. Components subscribe when enabled and unsubscribe when disabled; a raise
// method calls its event only when somebody listens.
class RealmOfResearchEvents
{
public:
    // Every research row redraws itself.
    static inline Engine::Event<> UpdateUI;
    // The hide-maxed choice changed: every upgrade card takes its visibility again.
    static inline Engine::Event<> SetMaxedResearches;

    static void OnUpdateUI();
    static void OnSetMaxedResearches();
};

} // namespace RealmOfResearchNamespace
