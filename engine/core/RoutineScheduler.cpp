/*
 * Runs coroutines across frames on behalf of components. Start takes over a routine and steps it
 * at once; Step resumes the innermost coroutine until it hits a real wait, ends, fails or is
 * stopped, and records when it may go on. Run is then called for the normal pass and for the
 * end-of-frame pass, steps the routines whose wait is over, and finally erases the finished ones.
 * Stop may arrive from inside a running routine, so it leaves the clean-up of that one to Step.
 */
#include "engine/core/RoutineScheduler.h"

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <exception>
#include <functional>
#include <utility>

namespace Engine
{

namespace
{
std::uint64_t nextRoutineId = 0;
} // namespace

struct RoutineScheduler::Running
{
    std::uint64_t id = 0;
    Component* owner = nullptr;
    std::string name;
    std::vector<Routine::Handle> stack; // the running routine and the ones awaiting it
    RoutineWait wait = RoutineWait::None;
    Time::Ticks until = 0;
    int resumeFrame = 0;
    std::function<bool()> condition;
    bool running = false;
    bool stopped = false;

    bool Finished() const { return stopped || stack.empty(); }
    void Release()
    {
        // Each nested routine was released from its Routine wrapper, so every handle here is owned
        // separately and must be destroyed; the innermost goes first.
        for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        {
            it->destroy();
        }
        stack.clear();
        condition = nullptr;
    }
    ~Running() { Release(); }
};

RoutineScheduler::RoutineScheduler() = default;

RoutineScheduler::~RoutineScheduler() = default;

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine, std::string routineName)
{
    if (!routine.Valid())
    {
        return {};
    }
    if (!owner.IsAlive() || !owner.GetGameObject().ActiveInHierarchy())
    {
        Log::Error("Routine " + routineName + " cannot start: the object " + owner.Name() + " is inactive", &owner);
        return {};
    }
    auto run = std::make_unique<Running>();
    run->id = ++nextRoutineId;
    run->owner = &owner;
    run->name = std::move(routineName);
    run->stack.push_back(routine.Release());
    // The record lives on the heap, so this reference survives the list growing when the first
    // step starts further routines.
    Running& r = *run;
    routines.push_back(std::move(run));
    Step(r);
    return r.Finished() ? RoutineHandle{} : RoutineHandle{r.id};
}

// A null name and an id of 0 each match everything, so passing both stops all routines of the
// owner.
void RoutineScheduler::Stop(const Component& owner, const std::string* routineName, std::uint64_t id)
{
    for (const auto& run : routines)
    {
        if (run->owner == &owner && (!routineName || run->name == *routineName) && (id == 0 || run->id == id))
        {
            run->stopped = true;
            // A coroutine may only be destroyed while suspended. One that is executing now is just
            // flagged, and Step releases it once control returns.
            if (!run->running)
            {
                run->Release();
            }
        }
    }
}

void RoutineScheduler::Step(Running& run)
{
    Callback::Scope scope;
    run.running = true;
    while (!run.stopped && !run.stack.empty())
    {
        Routine::Handle h = run.stack.back();
        auto& promise = h.promise();
        promise.wait = RoutineWait::None;
        h.resume();
        if (run.stopped)
        {
            break;
        }
        if (promise.error)
        {
            std::exception_ptr error = std::exchange(promise.error, nullptr);
            // Rethrowing inside Callback::Run reports the error against the owner. The whole stack
            // then stops: an exception in an inner routine is not passed to the one awaiting it.
            Callback::Run(*run.owner, run.name.empty() ? "routine" : run.name.c_str(),
                          [&] { std::rethrow_exception(error); });
            run.stopped = true;
            break;
        }
        if (h.done())
        {
            h.destroy();
            run.stack.pop_back();
            continue; // the routine that awaited it goes on at once
        }
        // The inner routine is pushed and resumed in this same loop, so awaiting costs no frame by
        // itself. Awaiting an empty Routine simply carries on.
        if (promise.wait == RoutineWait::Nested)
        {
            if (promise.nested)
            {
                run.stack.push_back(std::exchange(promise.nested, {}));
            }
            continue;
        }
        const int frame = Time::FrameCount();
        run.wait = promise.wait;
        // A wait begun in frame 10 ends in frame 11 at the earliest, even WaitForSeconds{0}.
        run.resumeFrame = frame + 1;
        switch (promise.wait)
        {
        case RoutineWait::Seconds:
            run.until = Time::ScaledTicks() + Time::DurationToTicks(promise.seconds);
            break;
        case RoutineWait::Until:
            run.condition = std::move(promise.condition);
            break;
        case RoutineWait::EndOfFrame:
            // Awaited in frame 10 before the end-of-frame pass, it resumes in frame 10; awaited
            // during that pass, in frame 11.
            run.resumeFrame = inEndOfFramePass ? frame + 1 : frame;
            break;
        default:
            break;
        }
        break;
    }
    run.running = false;
    if (run.stopped)
    {
        run.Release();
    }
}

void RoutineScheduler::Run(bool endOfFrame)
{
    inEndOfFramePass = endOfFrame;
    const int frame = Time::FrameCount();
    if (routines.empty())
    {
        inEndOfFramePass = false;
        return;
    }
    std::vector<Running*> local;
    // The member vector is reused to save allocations; a Run nested inside another finds it filled
    // and uses its own. Routines started during the loop are not in the copy, having already had
    // their first step in Start.
    std::vector<Running*>& runs = snapshot.empty() ? snapshot : local;
    for (const auto& run : routines)
    {
        runs.push_back(run.get());
    }
    for (Running* run : runs)
    {
        if (run->Finished() || frame < run->resumeFrame || (run->wait == RoutineWait::EndOfFrame) != endOfFrame)
        {
            continue;
        }
        bool ready = true;
        if (run->wait == RoutineWait::Seconds)
        {
            ready = Time::ScaledTicks() >= run->until;
        }
        else if (run->wait == RoutineWait::Until)
        {
            ready = false;
            // Stays true if the condition throws before returning, which ends the routine instead
            // of asking again each frame.
            bool failed = true;
            Callback::Run(*run->owner, "WaitUntil",
                          [&]
                          {
                              ready = run->condition();
                              failed = false;
                          });
            if (failed)
            {
                run->stopped = true;
                run->Release();
            }
        }
        if (ready && !run->Finished())
        {
            Step(*run);
        }
    }
    runs.clear();
    inEndOfFramePass = false;
    std::erase_if(routines, [](const auto& run) { return run->Finished(); });
}

void RoutineScheduler::Forget(const std::unordered_set<const Component*>& gone)
{
    // Erasing a record also destroys its coroutine frames, through the destructor of Running.
    std::erase_if(routines, [&](const auto& run) { return gone.contains(run->owner); });
}

void RoutineScheduler::Clear()
{
    routines.clear();
}

} // namespace Engine
