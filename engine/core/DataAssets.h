#pragma once

// The registry of loaded data assets. It lives across scene loads; queries list assets in the
// order they were added.

#include "engine/core/DataAsset.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Engine
{

class DataAssets
{
public:
    // Takes ownership and runs the asset's Awake then OnEnable (exceptions are logged).
    static DataAsset& Add(std::unique_ptr<DataAsset> asset);
    template <class T> static T& Add(std::unique_ptr<T> asset)
    {
        return static_cast<T&>(Add(std::unique_ptr<DataAsset>(std::move(asset))));
    }

    // Every asset of type T, subclasses included.
    template <class T> static std::vector<T*> FindAll()
    {
        std::vector<T*> out;
        for (DataAsset* a : All())
        {
            if (T* t = dynamic_cast<T*>(a))
            {
                out.push_back(t);
            }
        }
        return out;
    }
    template <class T> static T* Find(std::string_view name)
    {
        for (T* t : FindAll<T>())
        {
            if (t->Name() == name)
            {
                return t;
            }
        }
        return nullptr;
    }

    static std::vector<DataAsset*> All();
    static int Count();
    // Runs OnDisable on every asset, then drops them all.
    static void Clear();
};

} // namespace Engine
