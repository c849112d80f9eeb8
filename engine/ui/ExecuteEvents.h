#pragma once

// Delivers one pointer event to the components of an object that handle it.

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/EventHandlers.h"

#include <array>
#include <cstddef>
#include <exception>
#include <string>
#include <utility>
#include <vector>

namespace Engine
{

class ExecuteEvents
{
public:
    // True when object has an active, enabled handler of T.
    template <class T> static bool CanHandle(const GameObject* object)
    {
        if (!object || !object->IsAlive() || !object->ActiveInHierarchy())
        {
            return false;
        }
        const auto handlers = object->ComponentsOf<T>();
        for (std::size_t i = 0; i < handlers.size(); ++i)
        {
            if (handlers.OwnerAt(i)->IsActiveAndEnabled())
            {
                return true;
            }
        }
        return false;
    }

    // The object itself or its nearest ancestor that handles T.
    template <class T> static GameObject* GetEventHandler(GameObject* object)
    {
        for (GameObject* g = object; g; g = g->Parent())
        {
            if (CanHandle<T>(g))
            {
                return g;
            }
        }
        return nullptr;
    }

    // Calls every handler of T on object; an exception is logged and the rest still run.
    template <class T, class F> static bool Execute(GameObject* object, F&& call)
    {
        if (!CanHandle<T>(object))
        {
            return false;
        }
        // A copy: a handler may add or destroy components of the object.
        const auto found = object->ComponentsOf<T>();
        constexpr std::size_t Inline = 8;
        std::array<std::pair<T*, Component*>, Inline> inlineCopy;
        std::vector<std::pair<T*, Component*>> heapCopy;
        const std::size_t count = found.size();
        std::pair<T*, Component*>* copy = inlineCopy.data();
        if (count > Inline)
        {
            heapCopy.resize(count);
            copy = heapCopy.data();
        }
        for (std::size_t i = 0; i < count; ++i)
        {
            copy[i] = {found[i], found.OwnerAt(i)};
        }
        for (std::size_t i = 0; i < count; ++i)
        {
            auto [handler, component] = copy[i];
            if (!component->IsActiveAndEnabled())
            {
                continue;
            }
            try
            {
                call(*handler);
            }
            catch (const std::exception& e)
            {
                Log::Error(std::string("Exception in an interface event handler: ") + e.what(), object);
            }
        }
        return true;
    }

    // Execute on the nearest handling object from object up; returns that object.
    template <class T, class F> static GameObject* ExecuteHierarchy(GameObject* object, F&& call)
    {
        GameObject* handler = GetEventHandler<T>(object);
        if (handler)
        {
            Execute<T>(handler, call);
        }
        return handler;
    }
};

} // namespace Engine
