#pragma once

// Static multicast events. Subscribing appends; unsubscribing removes the last subscription of the
// same handler (same method on the same object, or the same key); a handler subscribed twice is
// called twice. Raise calls the handlers in subscription order on a snapshot taken when it starts,
// so handlers may subscribe or unsubscribe (themselves or others) while it runs.

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Engine
{

template <class... Args> class Event
{
public:
    using Function = std::function<void(Args...)>;

    template <class T> void Subscribe(T* object, void (T::*method)(Args...))
    {
        Add(IdentityOf(object, method), [object, method](Args... args) { (object->*method)(args...); });
    }
    template <class T> void Unsubscribe(T* object, void (T::*method)(Args...)) { Remove(IdentityOf(object, method)); }

    template <class T> void Subscribe(const T* object, void (T::*method)(Args...) const)
    {
        Add(IdentityOf(object, method), [object, method](Args... args) { (object->*method)(args...); });
    }
    template <class T> void Unsubscribe(const T* object, void (T::*method)(Args...) const)
    {
        Remove(IdentityOf(object, method));
    }

    // Free functions and static methods.
    void Subscribe(void (*function)(Args...))
    {
        Add(IdentityOf(function), [function](Args... args) { function(args...); });
    }
    void Unsubscribe(void (*function)(Args...)) { Remove(IdentityOf(function)); }

    // Lambdas, identified by a key chosen by the subscriber (usually its `this`).
    void Subscribe(const void* key, Function function) { Add(IdentityOf(key), std::move(function)); }
    void Unsubscribe(const void* key) { Remove(IdentityOf(key)); }

    void Raise(Args... args) const
    {
        std::shared_ptr<const List> snapshot = handlers;
        if (!snapshot)
        {
            return;
        }
        for (const Handler& handler : *snapshot)
        {
            handler.function(args...);
        }
    }

    bool HasSubscribers() const { return handlers && !handlers->empty(); }
    int SubscriberCount() const { return handlers ? static_cast<int>(handlers->size()) : 0; }
    void Clear() { handlers.reset(); }

private:
    struct Identity
    {
        const void* target = nullptr;
        std::type_index type = typeid(void);
        std::array<unsigned char, 2 * sizeof(void*)> method{};
        bool operator==(const Identity&) const = default;
    };
    struct Handler
    {
        Identity identity;
        Function function;
    };
    using List = std::vector<Handler>;

    template <class T, class M> static Identity IdentityOf(const T* object, M method)
    {
        static_assert(sizeof(M) <= sizeof(Identity::method));
        Identity id{static_cast<const void*>(object), typeid(T), {}};
        std::memcpy(id.method.data(), &method, sizeof(M));
        return id;
    }
    static Identity IdentityOf(void (*function)(Args...))
    {
        Identity id{nullptr, typeid(function), {}};
        std::memcpy(id.method.data(), &function, sizeof(function));
        return id;
    }
    static Identity IdentityOf(const void* key) { return Identity{key, typeid(const void*), {}}; }

    // Copy on write: a raise in progress keeps the list it started with.
    void Add(Identity identity, Function function)
    {
        auto next = handlers ? std::make_shared<List>(*handlers) : std::make_shared<List>();
        next->push_back({identity, std::move(function)});
        handlers = std::move(next);
    }
    void Remove(const Identity& identity)
    {
        if (!handlers)
        {
            return;
        }
        for (auto it = handlers->rbegin(); it != handlers->rend(); ++it)
        {
            if (it->identity == identity)
            {
                auto next = std::make_shared<List>(*handlers);
                next->erase(next->begin() + (std::distance(it, handlers->rend()) - 1));
                handlers = std::move(next);
                return;
            }
        }
    }

    std::shared_ptr<const List> handlers;
};

} // namespace Engine
