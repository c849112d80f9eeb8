#pragma once

// The components one frame pass may call, in registry order (priority, then registration). A component joins
// when it gets something for the pass and leaves when a run finds it has nothing left; its passes bits say which
// lists hold it, so joining twice is free.

#include <cstdint>
#include <unordered_set>
#include <vector>

namespace Engine
{

class Component;

class PassList
{
public:
    enum Bit : unsigned char
    {
        Starting = 1,
        Updating = 2,
        LateUpdating = 4,
        Timed = 8,
    };

    explicit PassList(Bit bit) : bit(bit) {}

    void Enlist(Component& component);
    // Calls run on each member registered up to lastRegistered that is wanted when its turn comes, in registry
    // order, as a pass over the registry would (the list may grow or shrink while it runs); then drops the done.
    template <class Wanted, class Call, class Done>
    void Run(std::uint64_t lastRegistered, Wanted&& wanted, Call&& run, Done&& done);
    void Forget(const std::unordered_set<const Component*>& gone);

private:
    static bool Before(const Component* a, int priority, std::uint64_t sequence); // a comes first in registry order
    static int PriorityOf(const Component* c);
    static std::uint64_t SequenceOf(const Component* c);
    void Drop(Component* c);

    Bit bit;
    std::vector<Component*> items;
};

} // namespace Engine

#include "engine/core/Component.h"

#include <algorithm>
#include <limits>

namespace Engine
{

inline bool PassList::Before(const Component* a, int priority, std::uint64_t sequence)
{
    return a->priority < priority || (a->priority == priority && a->sequence < sequence);
}

inline int PassList::PriorityOf(const Component* c)
{
    return c->priority;
}

inline std::uint64_t PassList::SequenceOf(const Component* c)
{
    return c->sequence;
}

template <class Wanted, class Call, class Done>
void PassList::Run(std::uint64_t lastRegistered, Wanted&& wanted, Call&& run, Done&& done)
{
    int priority = std::numeric_limits<int>::min();
    std::uint64_t sequence = 0;
    bool first = true;
    for (;;)
    {
        // The next one after the last visited: the list may have grown or shrunk while it ran.
        auto at = first ? items.begin()
                        : std::upper_bound(items.begin(), items.end(), nullptr,
                                           [&](const Component*, const Component* c)
                                           { return !Before(c, priority, sequence + 1); });
        first = false;
        while (at != items.end() && SequenceOf(*at) > lastRegistered)
        {
            ++at; // registered during this pass: its turn comes next frame
        }
        if (at == items.end())
        {
            break;
        }
        Component* c = *at;
        priority = PriorityOf(c);
        sequence = SequenceOf(c);
        if (wanted(c))
        {
            run(c);
        }
    }
    std::erase_if(items,
                  [&](Component* c)
                  {
                      if (!done(c))
                      {
                          return false;
                      }
                      Drop(c);
                      return true;
                  });
}

} // namespace Engine
