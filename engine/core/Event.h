#pragma once

// Static multicast events. Subscribing appends; unsubscribing removes the last subscription of the
// same handler (same method on the same object, or the same key); a handler subscribed twice is
// called twice. Raise calls the handlers in subscription order on a snapshot taken when it starts,
// so handlers may subscribe or unsubscribe (themselves or others) while it runs.

#include "engine/core/DelegateList.h"

#include <functional>
#include <utility>

namespace Engine
{

template <class... Args> class Event
{
public:
    using Function = std::function<void(Args...)>;

    template <class T> void Subscribe(T* object, void (T::*method)(Args...))
    {
        Add(Identity::Of(object, method), [object, method](Object*, Args... args) { (object->*method)(args...); });
    }
    template <class T> void Unsubscribe(T* object, void (T::*method)(Args...))
    {
        handlers.Remove(Identity::Of(object, method));
    }

    template <class T> void Subscribe(const T* object, void (T::*method)(Args...) const)
    {
        Add(Identity::Of(object, method), [object, method](Object*, Args... args) { (object->*method)(args...); });
    }
    template <class T> void Unsubscribe(const T* object, void (T::*method)(Args...) const)
    {
        handlers.Remove(Identity::Of(object, method));
    }

    // Free functions and static methods.
    void Subscribe(void (*function)(Args...))
    {
        Add(Identity::Of(function), [function](Object*, Args... args) { function(args...); });
    }
    void Unsubscribe(void (*function)(Args...)) { handlers.Remove(Identity::Of(function)); }

    // Lambdas, identified by a key chosen by the subscriber (usually its `this`).
    void Subscribe(const void* key, Function function)
    {
        Add(Identity::Key(key), [function = std::move(function)](Object*, Args... args) { function(args...); });
    }
    void Unsubscribe(const void* key) { handlers.Remove(Identity::Key(key)); }

    void Raise(Args... args) const { handlers.Raise(args...); }

    bool HasSubscribers() const { return !handlers.Empty(); }
    int SubscriberCount() const { return handlers.Count(); }
    void Clear() { handlers.Clear(); }

private:
    using List = DelegateList<Args...>;
    using Identity = typename List::Identity;

    template <class F> void Add(const Identity& identity, F&& call)
    {
        handlers.Add({identity, nullptr, nullptr, std::forward<F>(call)});
    }

    List handlers;
};

} // namespace Engine
