/*
 * Hands objects out and takes them back through callbacks, with a vector used as a stack, so the
 * object released last goes out first. One counter covers the kept objects and those still with
 * users; it grows on creation and falls when an object is dropped, which makes the active count a
 * subtraction. Destroying the pool reaches only the objects it keeps at that moment.
 */
#pragma once

// Keeps released objects for reuse instead of making new ones. Get takes a kept one (or creates
// one), Release gives it back; beyond maxSize released objects are destroyed instead of kept.

#include "engine/core/Log.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace Engine
{

// T is copied in and out, so a handle or pointer suits it. It needs a default constructor for Get
// and == for the search in Release.
template <class T> class ObjectPool
{
public:
    ObjectPool(std::function<T()> create, std::function<void(T&)> onGet = {}, std::function<void(T&)> onRelease = {},
               std::function<void(T&)> onDestroy = {}, bool collectionCheck = true, int defaultCapacity = 10,
               int maxSize = 10000)
        : create(std::move(create)), onGet(std::move(onGet)), onRelease(std::move(onRelease)),
          onDestroy(std::move(onDestroy)), collectionCheck(collectionCheck), maxSize(std::max(1, maxSize))
    {
        kept.reserve(static_cast<size_t>(std::max(0, defaultCapacity)));
    }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;
    ~ObjectPool() { Clear(); }

    T Get()
    {
        T item;
        if (kept.empty())
        {
            item = create();
            ++countAll;
        }
        else
        {
            item = kept.back();
            kept.pop_back();
        }
        if (onGet)
        {
            onGet(item);
        }
        return item;
    }

    void Release(T item)
    {
        // Releasing twice would hand the same object to two users later.
        if (collectionCheck && std::find(kept.begin(), kept.end(), item) != kept.end())
        {
            Log::Error("Trying to release an object that has already been released to the pool.");
            return;
        }
        if (onRelease)
        {
            onRelease(item);
        }
        // A surplus object has already been through onRelease here. With maxSize 2 and two kept, a
        // third goes to onDestroy and countAll falls by one.
        if (static_cast<int>(kept.size()) < maxSize)
        {
            kept.push_back(item);
        }
        else
        {
            --countAll;
            if (onDestroy)
            {
                onDestroy(item);
            }
        }
    }

    // Objects still with users stay counted: with 5 made and 3 kept, countAll drops to 2, and
    // those two can still be released later.
    void Clear()
    {
        if (onDestroy)
        {
            for (T& item : kept)
            {
                onDestroy(item);
            }
        }
        countAll -= static_cast<int>(kept.size());
        kept.clear();
    }

    int CountAll() const { return countAll; }
    int CountInactive() const { return static_cast<int>(kept.size()); }
    int CountActive() const { return countAll - CountInactive(); }

private:
    std::function<T()> create;
    std::function<void(T&)> onGet;
    std::function<void(T&)> onRelease;
    std::function<void(T&)> onDestroy;
    bool collectionCheck;
    int maxSize;
    int countAll = 0;
    std::vector<T> kept;
};

} // namespace Engine
