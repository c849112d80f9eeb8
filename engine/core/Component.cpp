/*
 * Holds a component's own timers and routine factories and leaves running them to the schedulers
 * of its owner's scene. Scheduling appends a timer here and enlists the component there; starting
 * a routine by name first builds it from a registered factory, then takes the same path as one
 * passed in directly. Without an owner, routines are refused, while timers are kept but not
 * enlisted.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeName.h"

#include <algorithm>

namespace Engine
{

namespace
{
// Shared by all components and raised before use, so ids start at 1.
std::uint64_t nextTimerId = 0;
}

Component::Component(const Component& other) : Object(other), enabled(other.enabled)
{
}

Component::~Component() = default;

Transform& Component::GetTransform() const
{
    return owner->GetTransform();
}

const std::string& Component::Name() const
{
    return owner ? owner->Name() : Object::Name();
}

void Component::SetName(std::string value)
{
    if (owner)
    {
        owner->SetName(std::move(value));
    }
    else
    {
        Object::SetName(std::move(value));
    }
}

void Component::SetEnabled(bool value)
{
    if (enabled == value)
    {
        return;
    }
    // The new value is stored first, so that whatever runs from the calls below already reads it.
    enabled = value;
    if (owner)
    {
        GameObject::HierarchyChanged(*owner, GameObject::HierarchyChange::Components);
    }
    else
    {
        GameObject::HierarchyChanged();
    }
    if (owner)
    {
        owner->OwnerScene().Sync(*this);
    }
}

bool Component::IsActiveAndEnabled() const
{
    return IsAlive() && enabled && owner && owner->ActiveInHierarchy();
}

void Component::Schedule(std::string name, std::function<void()> function, float delay, Time::Ticks interval)
{
    if (!IsAlive() || !function)
    {
        return;
    }
    Timer timer;
    timer.id = ++nextTimerId;
    timer.name = std::make_shared<const std::string>(std::move(name));
    timer.function = std::make_shared<const std::function<void()>>(std::move(function));
    // A negative delay counts as 0, and the due time is on the scaled clock.
    timer.due = Time::ScaledTicks() + Time::DurationToTicks(std::max(delay, 0.0f));
    timer.interval = interval;
    timer.pass = owner ? owner->OwnerScene().timerScheduler.CurrentPass() : 0;
    timers.push_back(std::move(timer));
    if (owner)
    {
        owner->OwnerScene().timerScheduler.Enlist(*this);
    }
}

void Component::InvokeRepeating(std::string name, std::function<void()> function, float delay, float interval)
{
    // Clamping keeps a negative interval from reaching Schedule, where anything below 0 means a
    // single call.
    Schedule(std::move(name), std::move(function), delay, Time::DurationToTicks(std::max(interval, 0.0f)));
}

void Component::Invoke(std::string name, std::function<void()> function, float delay)
{
    Schedule(std::move(name), std::move(function), delay, -1);
}

void Component::CancelInvoke(const std::string& name)
{
    std::erase_if(timers, [&](const Timer& t) { return *t.name == name; });
}

void Component::CancelInvoke()
{
    timers.clear();
}

bool Component::IsInvoking(const std::string& name) const
{
    return std::any_of(timers.begin(), timers.end(), [&](const Timer& t) { return *t.name == name; });
}

bool Component::IsInvoking() const
{
    return !timers.empty();
}

RoutineHandle Component::StartCoroutine(Routine routine)
{
    return StartCoroutine(std::string(), std::move(routine));
}

RoutineHandle Component::StartCoroutine(std::string name, Routine routine)
{
    if (!owner)
    {
        Log::Error("A routine needs a component on an object", this);
        return {};
    }
    return owner->OwnerScene().routineScheduler.Start(*this, std::move(routine), std::move(name));
}

RoutineHandle Component::StartCoroutine(const std::string& name)
{
    return StartNamed(name, std::any(), false);
}

RoutineHandle Component::StartNamed(const std::string& name, std::any argument, bool hasArgument)
{
    auto it = routineFactories.find(name);
    if (it == routineFactories.end())
    {
        Log::Error("No routine named " + name + " on " + TypeName(typeid(*this)), this);
        return {};
    }
    Routine routine;
    try
    {
        // The factory gets a null pointer when no argument was given. One registered for float and
        // started with the int 3 finds no float inside, throws bad_any_cast and ends as a logged
        // error with an empty handle.
        routine = it->second(hasArgument ? &argument : nullptr);
    }
    catch (const std::bad_any_cast&)
    {
        // bad_any_cast derives from std::exception, so it has to be caught ahead of the general
        // handler.
        Log::Error("Routine " + name + " on " + TypeName(typeid(*this)) + " was given the wrong argument", this);
        return {};
    }
    catch (const std::exception& e)
    {
        Log::Error("Exception in routine " + name + ": " + e.what(), this);
        return {};
    }
    return StartCoroutine(name, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle)
{
    if (owner && handle)
    {
        // A null name with id 0 is how StopAllCoroutines asks for everything, so the guard lets
        // only a handle that tests true get this far.
        owner->OwnerScene().routineScheduler.Stop(*this, nullptr, handle.id);
    }
}

void Component::StopCoroutine(const std::string& name)
{
    if (owner)
    {
        owner->OwnerScene().routineScheduler.Stop(*this, &name, 0);
    }
}

void Component::StopAllCoroutines()
{
    if (owner)
    {
        owner->OwnerScene().routineScheduler.Stop(*this, nullptr, 0);
    }
}

void Component::RegisterCoroutine(std::string name, std::function<Routine()> factory)
{
    // Registering a name again replaces its factory. The argument pointer is ignored, so starting
    // this routine with an argument runs it all the same.
    routineFactories[std::move(name)] = [factory = std::move(factory)](std::any*) { return factory(); };
}

} // namespace Engine
