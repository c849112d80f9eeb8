#pragma once

// The listener list of a widget (a button's click, a slider's value change). Listeners bound when
// the scene is built are persistent: RemoveAllListeners() leaves them, and a copied widget keeps
// them, pointed at the copy's objects. Listeners added at run time are dropped by
// RemoveAllListeners() and are not copied. Persistent listeners run first, then run-time ones, each
// in the order added, on a snapshot (a listener may add or remove listeners while it runs).
// A listener whose target object is destroyed is skipped.

#include "engine/core/Object.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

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
        runtime.reset();
        return *this;
    }

    // Run-time listeners.
    template <class T> void AddListener(T* object, void (T::*method)(Args...)) { Add(runtime, Bind(object, method)); }
    template <class T> void RemoveListener(T* object, void (T::*method)(Args...))
    {
        Remove(runtime, IdentityOf(object, method));
    }
    // A lambda; with a key it can be removed again.
    void AddListener(Function function) { Add(runtime, Listener{{}, nullptr, nullptr, Wrap(std::move(function))}); }
    void AddListener(const void* key, Function function)
    {
        Add(runtime, Listener{{key, typeid(const void*), {}}, nullptr, nullptr, Wrap(std::move(function))});
    }
    void RemoveListener(const void* key) { Remove(runtime, {key, typeid(const void*), {}}); }
    void RemoveAllListeners() { runtime.reset(); }

    // Persistent listeners, as bound when the scene is built.
    template <class T> void AddPersistentListener(T* object, void (T::*method)(Args...))
    {
        Add(persistent, Bind(object, method));
    }
    void AddPersistentListener(Function function)
    {
        Add(persistent, Listener{{}, nullptr, nullptr, Wrap(std::move(function))});
    }
    template <class T> void RemovePersistentListener(T* object, void (T::*method)(Args...))
    {
        Remove(persistent, IdentityOf(object, method));
    }

    int PersistentListenerCount() const { return persistent ? static_cast<int>(persistent->size()) : 0; }
    int RuntimeListenerCount() const { return runtime ? static_cast<int>(runtime->size()) : 0; }

    void Invoke(Args... args) const
    {
        std::shared_ptr<const List> first = persistent;
        std::shared_ptr<const List> second = runtime;
        for (const auto& list : {first, second})
        {
            if (!list)
            {
                continue;
            }
            for (const Listener& listener : *list)
            {
                if (listener.life && !listener.life->alive)
                {
                    continue;
                }
                listener.call(listener.target, args...);
            }
        }
    }

    // After a copy of an object tree: persistent listeners whose target lies inside the copied tree
    // follow it to the copy. map returns its argument for objects outside the copy.
    void RemapTargets(const std::function<Object*(Object*)>& map)
    {
        if (!persistent)
        {
            return;
        }
        auto next = std::make_shared<List>(*persistent);
        for (Listener& listener : *next)
        {
            if (!listener.target)
            {
                continue;
            }
            Object* mapped = map(listener.target);
            if (mapped && mapped != listener.target)
            {
                listener.identity.target = mapped;
                listener.target = mapped;
                listener.life = mapped->LifeHandle();
            }
        }
        persistent = std::move(next);
    }

private:
    struct Identity
    {
        const void* target = nullptr;
        std::type_index type = typeid(void);
        std::array<unsigned char, 2 * sizeof(void*)> method{};
        bool operator==(const Identity&) const = default;
    };
    struct Listener
    {
        Identity identity;
        Object* target = nullptr; // for liveness and remapping; null for lambdas
        std::shared_ptr<Object::Life> life;
        std::function<void(Object*, Args...)> call;
    };
    using List = std::vector<Listener>;

    static std::function<void(Object*, Args...)> Wrap(Function function)
    {
        return [function = std::move(function)](Object*, Args... args) { function(args...); };
    }

    template <class T, class M> static Identity IdentityOf(T* object, M method)
    {
        static_assert(sizeof(M) <= sizeof(Identity::method));
        Identity id{static_cast<const void*>(object), typeid(T), {}};
        std::memcpy(id.method.data(), &method, sizeof(M));
        return id;
    }

    template <class T> static Listener Bind(T* object, void (T::*method)(Args...))
    {
        Listener listener;
        listener.identity = IdentityOf(object, method);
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

    // Copy on write, so an Invoke in progress keeps the lists it started with.
    static void Add(std::shared_ptr<const List>& list, Listener listener)
    {
        auto next = list ? std::make_shared<List>(*list) : std::make_shared<List>();
        next->push_back(std::move(listener));
        list = std::move(next);
    }
    static void Remove(std::shared_ptr<const List>& list, const Identity& identity)
    {
        if (!list)
        {
            return;
        }
        for (size_t i = list->size(); i-- > 0;)
        {
            if ((*list)[i].identity == identity)
            {
                auto next = std::make_shared<List>(*list);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                list = std::move(next);
                return;
            }
        }
    }

    std::shared_ptr<const List> persistent;
    std::shared_ptr<const List> runtime;
};

} // namespace Engine
