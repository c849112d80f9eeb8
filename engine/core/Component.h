#pragma once

// Base of every behaviour attached to a game object. All callbacks are optional:
//   Awake      once, when the object is first active (at scene load or on first activation)
//   OnEnable   each time the component becomes enabled on an active object
//   Start      once, before the first Update
//   Update / LateUpdate   every frame while active and enabled (LateUpdate after every Update)
//   OnDisable / OnDestroy
//   OnApplicationFocus / OnApplicationQuit
// Exceptions thrown from any callback, timer or routine are caught and logged with the object's
// name; the frame goes on.

#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Engine
{

class GameObject;
class Transform;
class Scene;

class Component : public Object
{
public:
    Component() = default;
    // Copies what a clone keeps: the enabled flag. Timers, routines and lifecycle state are not copied.
    Component(const Component& other);
    ~Component() override;

    GameObject& GetGameObject() const { return *owner; }
    Transform& GetTransform() const;
    bool HasGameObject() const { return owner != nullptr; }

    // A component is named after its object.
    const std::string& Name() const override;
    void SetName(std::string value) override;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const;

    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The frame loop stops calling these once it finds the class leaves them empty.
    virtual void Update() { updates = false; }
    virtual void LateUpdate() { lateUpdates = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool hasFocus) { (void)hasFocus; }
    virtual void OnApplicationQuit() {}

    // Repeating timers by name. The first call comes after delay seconds of scaled time (0: on the
    // next timer pass, never inside this call), then every interval. Timers do not fire while the
    // component is disabled or its object inactive and fire again once it is back; only a cancel
    // or the component's destruction removes them. Several schedules of one name may coexist.
    void InvokeRepeating(std::string name, std::function<void()> function, float delay, float interval);
    void Invoke(std::string name, std::function<void()> function, float delay);
    void CancelInvoke(const std::string& name); // every schedule of that name
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;
    bool IsInvoking() const;

    // Routines. A routine can only start while the object is active in the hierarchy.
    RoutineHandle StartCoroutine(Routine routine);
    RoutineHandle StartCoroutine(std::string name, Routine routine); // named, so it can be stopped by name
    RoutineHandle StartCoroutine(const std::string& name);           // a routine registered without argument
    template <class A>
    RoutineHandle StartCoroutine(const std::string& name, A&& argument); // a routine registered with one
    void StopCoroutine(RoutineHandle handle);
    void StopCoroutine(const std::string& name);
    void StopAllCoroutines();

    // Routines started by name are registered first, in Awake (clones do not copy registrations):
    //   RegisterCoroutine("Pulse", &Glow::Pulse);   // Routine Glow::Pulse(float strength)
    template <class T, class A> void RegisterCoroutine(std::string name, Routine (T::*method)(A));
    template <class T> void RegisterCoroutine(std::string name, Routine (T::*method)());
    template <class A> void RegisterCoroutine(std::string name, std::function<Routine(A)> factory);
    void RegisterCoroutine(std::string name, std::function<Routine()> factory);

    // Instantiate copies components through Clone (nullptr: this type cannot be copied), then asks
    // each copy to remap references that point inside the copied tree.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }
    virtual void RemapReferences(const CloneMap& map) { (void)map; }

    // Lifecycle state, readable for tests and tools.
    bool HasAwoken() const { return awoken; }
    bool HasStarted() const { return started; }

private:
    friend class GameObject;
    friend class Scene;
    friend class PassList;
    friend class TimerScheduler;

    struct Timer
    {
        std::uint64_t id = 0;
        // Shared, so a repeating timer runs a hold on them instead of a copy (a timer may cancel itself).
        std::shared_ptr<const std::string> name;
        std::shared_ptr<const std::function<void()>> function;
        Time::Ticks due = 0;
        Time::Ticks interval = -1; // < 0: once
        std::uint64_t pass = 0;    // the timer pass in progress when it was scheduled
    };

    void Schedule(std::string name, std::function<void()> function, float delay, Time::Ticks interval);
    RoutineHandle StartNamed(const std::string& name, std::any argument, bool hasArgument);

    GameObject* owner = nullptr;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool enabledState = false; // OnEnable ran without a matching OnDisable
    bool updates = true;
    bool lateUpdates = true;
    unsigned char passes = 0; // the pass lists this component is on (PassList::Bit)
    std::uint64_t sequence = 0;
    int priority = 0;
    std::vector<Timer> timers;
    std::unordered_map<std::string, std::function<Routine(std::any*)>> routineFactories;
};

// Copy-by-value cloning for components whose members can simply be copied:
//   class Spinner : public Engine::Cloneable<Spinner> { ... };
//   class FancyRect : public Engine::Cloneable<FancyRect, RectTransform> { ... };
template <class Derived, class Base = Component> class Cloneable : public Base
{
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override
    {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

template <class A> RoutineHandle Component::StartCoroutine(const std::string& name, A&& argument)
{
    return StartNamed(name, std::any(std::decay_t<A>(std::forward<A>(argument))), true);
}

template <class A> void Component::RegisterCoroutine(std::string name, std::function<Routine(A)> factory)
{
    routineFactories[std::move(name)] = [factory = std::move(factory)](std::any* argument) -> Routine
    {
        using Value = std::decay_t<A>;
        Value* value = argument ? std::any_cast<Value>(argument) : nullptr;
        if (!value)
        {
            throw std::bad_any_cast();
        }
        return factory(*value);
    };
}

template <class T, class A> void Component::RegisterCoroutine(std::string name, Routine (T::*method)(A))
{
    T* self = static_cast<T*>(this);
    RegisterCoroutine<A>(std::move(name),
                         std::function<Routine(A)>([self, method](A a) { return (self->*method)(a); }));
}

template <class T> void Component::RegisterCoroutine(std::string name, Routine (T::*method)())
{
    T* self = static_cast<T*>(this);
    RegisterCoroutine(std::move(name), std::function<Routine()>([self, method] { return (self->*method)(); }));
}

} // namespace Engine

// The component templates above that reach into the object are defined with GameObject.
#include "engine/core/GameObject.h"
