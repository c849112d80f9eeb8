#pragma once

// Runs the components' routines: starts each one at once up to its first wait, resumes the waiting ones once a
// frame after the timers (those waiting for the end of the frame after the late updates), and stops them when
// asked or when their component goes. Routines resume in the order they were started.

#include "engine/core/Routine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace Engine
{

class Component;

class RoutineScheduler
{
public:
    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component& owner, Routine routine, std::string routineName);
    // The owner's routines, only those of that name when given one, only that one when given an id.
    void Stop(const Component& owner, const std::string* routineName, std::uint64_t id);
    void Run(bool endOfFrame);
    // Drops the routines of components about to be deleted, without resuming them.
    void Forget(const std::unordered_set<const Component*>& gone);
    void Clear();

private:
    struct Running;
    void Step(Running& run);

    std::vector<std::unique_ptr<Running>> routines;
    std::vector<Running*> snapshot; // reused, so a pass does not allocate
    bool inEndOfFramePass = false;
};

} // namespace Engine
