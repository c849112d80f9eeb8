#pragma once

// Delivers one pointer event to the components of an object that handle it.

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/EventHandlers.h"

#include <exception>
#include <string>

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
        for (Component* component : object->Components())
        {
            if (dynamic_cast<T*>(component) && component->IsActiveAndEnabled())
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
        for (Component* component : object->Components())
        {
            T* handler = dynamic_cast<T*>(component);
            if (!handler || !component->IsActiveAndEnabled())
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
