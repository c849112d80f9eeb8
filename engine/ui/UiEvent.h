#pragma once

// The listener list of a widget (a button's click, a slider's value change). Listeners bound when
// the scene is built are persistent: RemoveAllListeners() leaves them, and a copied widget keeps
// them, pointed at the copy's objects. Listeners added at run time are dropped by
// RemoveAllListeners() and are not copied. Persistent listeners run first, then run-time ones, each
// in the order added, on a snapshot (a listener may add or remove listeners while it runs).
// A listener whose target object is destroyed is skipped.

#include "engine/core/DelegateList.h"
#include "engine/core/Object.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace Engine
{

template <class... Args> class UiEvent
{
public:
    using Function = std::function<void(Args...)>;

    UiEvent() = default;
    // A copy keeps the persistent listeners only, as a copied scene object would.
    UiEvent(const UiEvent& other) : persistent(other.persistent) {}
    UiEvent& operator=(const UiEvent& other)
    {
        persistent = other.persistent;
        runtime.Clear();
        return *this;
    }

    // Run-time listeners.
    template <class T> void AddListener(T* object, void (T::*method)(Args...)) { runtime.Add(Bind(object, method)); }
    template <class T> void RemoveListener(T* object, void (T::*method)(Args...))
    {
        runtime.Remove(Identity::Of(object, method));
    }
    // A lambda; with a key it can be removed again.
    void AddListener(Function function) { runtime.Add(Wrap({}, std::move(function))); }
    void AddListener(const void* key, Function function) { runtime.Add(Wrap(Identity::Key(key), std::move(function))); }
    void RemoveListener(const void* key) { runtime.Remove(Identity::Key(key)); }
    void RemoveAllListeners() { runtime.Clear(); }

    // Persistent listeners, as bound when the scene is built.
    template <class T> void AddPersistentListener(T* object, void (T::*method)(Args...))
    {
        persistent.Add(Bind(object, method));
    }
    void AddPersistentListener(Function function) { persistent.Add(Wrap({}, std::move(function))); }
    template <class T> void RemovePersistentListener(T* object, void (T::*method)(Args...))
    {
        persistent.Remove(Identity::Of(object, method));
    }

    int PersistentListenerCount() const { return persistent.Count(); }
    int RuntimeListenerCount() const { return runtime.Count(); }

    void Invoke(Args... args) const
    {
        // Both taken first: a persistent listener adding a run-time one does not reach it in this call.
        const auto first = persistent.Take();
        const auto second = runtime.Take();
        first.Raise(args...);
        second.Raise(args...);
    }

    // After a copy of an object tree: persistent listeners whose target lies inside the copied tree
    // follow it to the copy. map returns its argument for objects outside the copy.
    void RemapTargets(const std::function<Object*(Object*)>& map)
    {
        persistent.ForEachEntry(
            [&](Entry& listener)
            {
                if (!listener.target)
                {
                    return;
                }
                Object* mapped = map(listener.target);
                if (mapped && mapped != listener.target)
                {
                    listener.identity.target = mapped;
                    listener.target = mapped;
                    listener.life = mapped->LifeHandle();
                }
            });
    }

private:
    using List = DelegateList<Args...>;
    using Identity = typename List::Identity;
    using Entry = typename List::Entry;

    static Entry Wrap(const Identity& identity, Function function)
    {
        return {identity, nullptr, nullptr,
                [function = std::move(function)](Object*, Args... args) { function(args...); }};
    }

    template <class T> static Entry Bind(T* object, void (T::*method)(Args...))
    {
        Entry listener;
        listener.identity = Identity::Of(object, method);
        if constexpr (std::is_base_of_v<Object, T>)
        {
            listener.target = object;
            listener.life = object ? static_cast<const Object*>(object)->LifeHandle() : nullptr;
            listener.call = [method](Object* target, Args... args) { (static_cast<T*>(target)->*method)(args...); };
        }
        else
        {
            listener.call = [object, method](Object*, Args... args) { (object->*method)(args...); };
        }
        return listener;
    }

    List persistent;
    List runtime;
};

} // namespace Engine
