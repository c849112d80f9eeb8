#include "engine/core/TimerScheduler.h"

#include "engine/core/Callback.h"
#include "engine/core/Component.h"

#include <algorithm>
#include <functional>
#include <string>

namespace Engine
{

void TimerScheduler::Run(std::uint64_t lastRegistered)
{
    ++pass;
    const Time::Ticks now = Time::ScaledTicks();
    timed.Run(
        lastRegistered, [](Component*) { return true; }, [&](Component* c) { RunOf(*c, now); },
        [](Component* c) { return !c->IsAlive() || c->timers.empty(); });
}

void TimerScheduler::RunOf(Component& c, Time::Ticks now)
{
    if (c.timers.empty() || !c.IsAlive() || !c.enabledState)
    {
        return;
    }
    due.clear();
    for (const auto& t : c.timers)
    {
        // Timers scheduled during this pass wait for the next one.
        if (t.pass < pass && t.due <= now)
        {
            due.push_back(t.id);
        }
    }
    for (std::uint64_t id : due)
    {
        if (!c.IsAlive() || !c.enabledState)
        {
            break;
        }
        auto it = std::find_if(c.timers.begin(), c.timers.end(), [id](const auto& t) { return t.id == id; });
        if (it == c.timers.end())
        {
            continue; // cancelled by an earlier timer
        }
        const std::shared_ptr<const std::function<void()>> function = it->function;
        const std::shared_ptr<const std::string> timerName = it->name;
        if (it->interval < 0)
        {
            c.timers.erase(it);
        }
        else
        {
            // Keeps its phase; after a pause (inactive, or a long frame) it goes on from now.
            it->due += it->interval;
            if (it->due <= now)
            {
                it->due = now + it->interval;
            }
        }
        Callback::Run(c, timerName->empty() ? "timer" : timerName->c_str(), *function);
    }
}

} // namespace Engine
