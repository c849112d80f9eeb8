#pragma once

// The ordered handler list under the engine's events and the interface's events. Adding appends; removing drops
// the last entry of the same identity (the same method on the same object, the same function, or the same key),
// so a handler added twice runs twice and goes after two removals. A raise walks the list as it was when the
// raise began, so handlers may add or remove entries (themselves or others) while it runs. The list is shared
// with the raises in progress and copied only when it changes while one of them holds it (or while a copied
// event shares it): a steady raise copies and allocates nothing.
// An entry bound to an engine object is skipped once that object is destroyed.

#include "engine/core/Object.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Engine
{

template <class... Args> class DelegateList
{
public:
    struct Identity
    {
        const void* target = nullptr;
        std::type_index type = typeid(void);
        std::array<unsigned char, 2 * sizeof(void*)> method{};
        bool operator==(const Identity&) const = default;

        template <class T, class M> static Identity Of(const T* object, M method)
        {
            static_assert(sizeof(M) <= sizeof(Identity::method));
            Identity id{static_cast<const void*>(object), typeid(T), {}};
            std::memcpy(id.method.data(), &method, sizeof(M));
            return id;
        }
        static Identity Of(void (*function)(Args...))
        {
            Identity id{nullptr, typeid(function), {}};
            std::memcpy(id.method.data(), &function, sizeof(function));
            return id;
        }
        static Identity Key(const void* key) { return Identity{key, typeid(const void*), {}}; }
    };

    struct Entry
    {
        Identity identity;
        Object* target = nullptr;           // the engine object the call is bound to, handed to call; null for others
        std::shared_ptr<Object::Life> life; // set when the entry is skipped once its target is gone
        std::function<void(Object*, Args...)> call;
    };

    // The list as it was when taken; raising it later calls exactly those entries.
    class Snapshot
    {
    public:
        void Raise(const Args&... args) const
        {
            if (!list)
            {
                return;
            }
            for (const Entry& entry : *list)
            {
                if (entry.life && !entry.life->alive)
                {
                    continue;
                }
                entry.call(entry.target, args...);
            }
        }

    private:
        friend class DelegateList;
        explicit Snapshot(std::shared_ptr<const std::vector<Entry>> list) : list(std::move(list)) {}
        std::shared_ptr<const std::vector<Entry>> list;
    };

    void Add(Entry entry) { Writable().push_back(std::move(entry)); }
    void Remove(const Identity& identity)
    {
        if (!list)
        {
            return;
        }
        for (std::size_t i = list->size(); i-- > 0;)
        {
            if ((*list)[i].identity == identity)
            {
                std::vector<Entry>& entries = Writable();
                entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }
    void Clear() { list.reset(); }

    int Count() const { return list ? static_cast<int>(list->size()) : 0; }
    bool Empty() const { return !list || list->empty(); }

    Snapshot Take() const { return Snapshot(Empty() ? nullptr : list); }
    void Raise(const Args&... args) const { Take().Raise(args...); }

    // Changes entries in place (copying first if a raise or a copy shares them).
    template <class F> void ForEachEntry(F&& change)
    {
        if (Empty())
        {
            return;
        }
        for (Entry& entry : Writable())
        {
            change(entry);
        }
    }

private:
    std::vector<Entry>& Writable()
    {
        if (!list)
        {
            list = std::make_shared<std::vector<Entry>>();
        }
        else if (list.use_count() > 1)
        {
            list = std::make_shared<std::vector<Entry>>(*list);
        }
        return *list;
    }

    std::shared_ptr<std::vector<Entry>> list;
};

} // namespace Engine
