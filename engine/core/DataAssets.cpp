/*
 * Owns the assets in one process-wide list and runs their hooks behind a guard that logs
 * exceptions, so a failing hook neither removes its asset nor stops the hooks after it.
 */
#include "engine/core/DataAssets.h"

#include "engine/core/Log.h"

#include <exception>
#include <string>

namespace Engine
{

namespace
{
std::vector<std::unique_ptr<DataAsset>>& Assets()
{
    static std::vector<std::unique_ptr<DataAsset>> assets;
    return assets;
}

template <class F> void Guarded(DataAsset& asset, const char* hook, F&& f)
{
    try
    {
        f();
    }
    catch (const std::exception& e)
    {
        Log::Error(std::string("Exception in ") + hook + ": " + e.what(), &asset);
    }
    catch (...)
    {
        Log::Error(std::string("Exception in ") + hook, &asset);
    }
}
} // namespace

DataAsset& DataAssets::Add(std::unique_ptr<DataAsset> asset)
{
    // Taken before the move empties the pointer; the object itself stays put if a hook adds assets
    // and the list grows.
    DataAsset& a = *asset;
    Assets().push_back(std::move(asset));
    Guarded(a, "Awake", [&] { a.Awake(); });
    Guarded(a, "OnEnable", [&] { a.OnEnable(); });
    return a;
}

std::vector<DataAsset*> DataAssets::All()
{
    std::vector<DataAsset*> out;
    out.reserve(Assets().size());
    for (auto& a : Assets())
    {
        out.push_back(a.get());
    }
    return out;
}

int DataAssets::Count()
{
    return static_cast<int>(Assets().size());
}

void DataAssets::Clear()
{
    // All returns a copy of the pointers, so a hook that adds an asset does not upset this loop.
    for (DataAsset* a : All())
    {
        Guarded(*a, "OnDisable", [&] { a->OnDisable(); });
    }
    Assets().clear();
}

} // namespace Engine
