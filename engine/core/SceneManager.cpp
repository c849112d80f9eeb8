/*
 * Keeps the registered scene builders, the active scene and at most one waiting load, all in one
 * State. The load calls end in RequestLoad, which stores the request and carries it out at once
 * only when nothing else is running. ProcessPendingLoad tears the old scene down, builds the new
 * one while it is dormant, then wakes it.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <map>
#include <memory>
#include <optional>

namespace Engine
{

namespace
{
struct Entry
{
    std::string name;
    SceneManager::Builder build;
};

// Holds copies of the name and builder, so changing the registrations before the load runs does
// not affect it. The index stays -1 for a scene that is not registered.
struct Pending
{
    int index = -1;
    std::string name;
    SceneManager::Builder build;
};

struct State
{
    std::map<int, Entry> scenes;
    std::unique_ptr<Scene> active;
    std::optional<Pending> pending;
    bool loading = false;
};

// Created on first use, so a Register call made during static initialisation finds it ready.
State& S()
{
    static State state;
    return state;
}
} // namespace

// A later request replaces the waiting one: LoadScene(1) and then LoadScene(2) within a frame load
// only scene 2.
void SceneManager::RequestLoad(int index, std::string name, Builder build)
{
    State& s = S();
    s.pending = Pending{index, std::move(name), std::move(build)};
    // Never under a running callback or pass: the scene it iterates would vanish beneath it.
    if (!Application::IsInFrame() && !s.loading && !Scene::InsideCallback())
    {
        ProcessPendingLoad();
    }
}

void SceneManager::Register(int index, std::string name, Builder build)
{
    S().scenes[index] = Entry{std::move(name), std::move(build)};
}

void SceneManager::ClearRegistrations()
{
    S().scenes.clear();
}

bool SceneManager::HasScene(int index)
{
    return S().scenes.contains(index);
}

bool SceneManager::HasScene(const std::string& name)
{
    return IndexOf(name) >= 0;
}

// The map is sorted, so with duplicate names the lowest index wins: the same name at 3 and 7 gives
// 3.
int SceneManager::IndexOf(const std::string& name)
{
    for (const auto& [index, entry] : S().scenes)
    {
        if (entry.name == name)
        {
            return index;
        }
    }
    return -1;
}

void SceneManager::LoadScene(int index)
{
    auto it = S().scenes.find(index);
    if (it == S().scenes.end())
    {
        Log::Error("No scene with index " + std::to_string(index));
        return;
    }
    RequestLoad(index, it->second.name, it->second.build);
}

void SceneManager::LoadScene(const std::string& name)
{
    int index = IndexOf(name);
    if (index < 0)
    {
        Log::Error("No scene named " + name);
        return;
    }
    LoadScene(index);
}

void SceneManager::LoadSceneWith(Builder build, std::string name)
{
    RequestLoad(-1, std::move(name), std::move(build));
}

Scene& SceneManager::ActiveScene()
{
    State& s = S();
    if (!s.active)
    {
        s.active = std::make_unique<Scene>();
        s.active->Wake();
    }
    return *s.active;
}

bool SceneManager::LoadPending()
{
    return S().pending.has_value();
}

void SceneManager::ProcessPendingLoad()
{
    State& s = S();
    if (s.loading)
    {
        return;
    }
    s.loading = true;
    // A load asked for while the new scene wakes runs right after it.
    while (s.pending)
    {
        Pending next = std::move(*s.pending);
        // Emptied before building, so a request made by the builder or an Awake counts as new and
        // keeps the loop going.
        s.pending.reset();
        // The old scene is gone completely before the new one is built.
        if (s.active)
        {
            s.active->Teardown();
        }
        s.active = std::make_unique<Scene>(next.name, next.index);
        try
        {
            if (next.build)
            {
                next.build(*s.active);
            }
        }
        catch (const std::exception& e)
        {
            // The scene keeps whatever was built before the exception and still wakes below.
            Log::Error("Exception while building scene " + next.name + ": " + e.what());
        }
        s.active->Wake();
    }
    s.loading = false;
}

void SceneManager::UnloadActive()
{
    State& s = S();
    // Makes RequestLoad only store what the teardown callbacks ask for.
    s.loading = true;
    if (s.active)
    {
        s.active->Teardown();
    }
    s.active = std::make_unique<Scene>();
    s.active->Wake();
    // Loads asked for while the scene went down are dropped with it.
    s.pending.reset();
    s.loading = false;
}

} // namespace Engine
