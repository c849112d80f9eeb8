#pragma once

// Per-type priority of lifecycle callbacks: lower runs first, 0 by default, ties in creation order.
// Set priorities before the objects that use them are created (at start-up).

#include <typeindex>
#include <typeinfo>

namespace Engine
{

class Component;

class ExecutionOrder
{
public:
    template <class T> static void Set(int priority) { SetFor(typeid(T), priority); }
    template <class T> static int Get() { return GetFor(typeid(T)); }
    // The priority of a component's own (most derived) type.
    static int Of(const Component& component);

    static void SetFor(std::type_index type, int priority);
    static int GetFor(std::type_index type);
    static void Clear();
};

} // namespace Engine
