/*
 * Keeps one process-wide table from exact component type to priority; a type with no entry reads
 * as 0, and a base class's entry does not carry over to its subclasses.
 */
#include "engine/core/ExecutionOrder.h"

#include "engine/core/Component.h"

#include <unordered_map>

namespace Engine
{

namespace
{
std::unordered_map<std::type_index, int>& Priorities()
{
    // Built on first use, so static initialisers elsewhere can set priorities.
    static std::unordered_map<std::type_index, int> priorities;
    return priorities;
}
} // namespace

int ExecutionOrder::Of(const Component& component)
{
    return GetFor(typeid(component));
}

void ExecutionOrder::SetFor(std::type_index type, int priority)
{
    Priorities()[type] = priority;
}

int ExecutionOrder::GetFor(std::type_index type)
{
    auto it = Priorities().find(type);
    return it == Priorities().end() ? 0 : it->second;
}

void ExecutionOrder::Clear()
{
    Priorities().clear();
}

} // namespace Engine
