#pragma once

// Fires the components' timers (Component::Invoke, InvokeRepeating) once a frame, after the updates. Components go
// in registry order, each one's due timers in the order they were scheduled; a timer scheduled while the pass runs
// waits for the next one, as does a component registered during it.

#include "engine/core/PassList.h"
#include "engine/core/Time.h"

#include <cstdint>
#include <unordered_set>
#include <vector>

namespace Engine
{

class Component;

class TimerScheduler
{
public:
    // The pass in progress, or the last one run; a timer remembers it when scheduled.
    std::uint64_t CurrentPass() const { return pass; }
    // After the component got a timer (or was registered holding one).
    void Enlist(Component& component) { timed.Enlist(component); }
    void Run(std::uint64_t lastRegistered);
    void Forget(const std::unordered_set<const Component*>& gone) { timed.Forget(gone); }

private:
    void RunOf(Component& component, Time::Ticks now);

    PassList timed{PassList::Timed};
    std::vector<std::uint64_t> due; // reused, so a pass does not allocate
    std::uint64_t pass = 0;
};

} // namespace Engine
