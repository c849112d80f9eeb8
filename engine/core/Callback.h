#pragma once

// Runs component callbacks (lifecycle calls, timers, routines) so that an exception is logged with the
// component's type and object and the frame goes on; and knows whether one of them is running.

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

#include <exception>
#include <string>
#include <typeinfo>

namespace Engine
{

class Callback
{
public:
    // Marks a callback as running for as long as it lives.
    class Scope
    {
    public:
        Scope() { ++depth; }
        ~Scope() { --depth; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

    static bool Inside() { return depth > 0; }

    template <class F> static void Run(Component& component, const char* what, F&& f)
    {
        Scope scope;
        try
        {
            f();
        }
        catch (const std::exception& e)
        {
            Log::Error("Exception in " + TypeName(typeid(component)) + "." + what + ": " + e.what(), &component);
        }
        catch (...)
        {
            Log::Error("Exception in " + TypeName(typeid(component)) + "." + what, &component);
        }
    }

private:
    static inline int depth = 0;
};

} // namespace Engine
