/*
 * Gives engine tests a common base. EngineTest resets the application around each test, loads
 * scenes built by a function and steps frames of a fixed length, while Probe components record
 * their callbacks in one static trace that tests compare with an expected order. EngineTest does
 * not clear that trace, so a fixture that reads it has to.
 */
#pragma once

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace EngineTests
{

// Every test starts from a fresh engine and leaves one behind.
class EngineTest : public ::testing::Test
{
protected:
    // A fixture that overrides SetUp must call this one to keep the fresh start.
    void SetUp() override { Engine::Application::Reset(); }
    void TearDown() override { Engine::Application::Reset(); }

    static constexpr double Step60 = 1.0 / 60.0;

    // Loads a one-off scene built by build (outside a frame: at once).
    static Engine::Scene& Load(std::function<void(Engine::Scene&)> build)
    {
        Engine::SceneManager::LoadSceneWith(std::move(build), "test");
        return Engine::SceneManager::ActiveScene();
    }
    static void Steps(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            Engine::Application::Step(Step60);
        }
    }
};

// Writes "<tag>.<Callback>" into a shared trace for every lifecycle callback.
class Probe : public Engine::Component
{
public:
    // Shared by all probes, so it shows the order between objects as well as within one.
    static inline std::vector<std::string> trace;

    explicit Probe(std::string tag = "P") : tag(std::move(tag)) {}

    std::string tag;
    // Optional hooks, run inside the callback, with which a test acts in the middle of a frame.
    std::function<void(Probe&)> onAwake, onEnable, onStart, onUpdate;

    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable", onEnable); }
    void Start() override { Note("Start", onStart); }
    void Update() override { Note("Update", onUpdate); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationFocus(bool focus) override { Note(focus ? "Focus" : "FocusLost"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    void Note(const char* what, const std::function<void(Probe&)>& then = nullptr)
    {
        // Noted before the hook runs, so whatever the hook sets off comes later in the trace:
        // "A.Update", then "B.OnDisable".
        trace.push_back(tag + "." + what);
        if (then)
        {
            then(*this);
        }
    }
};

// The dot is part of the match: "Update" keeps "A.Update" but not "A.LateUpdate".
inline std::vector<std::string> Only(const std::vector<std::string>& trace, const std::string& callback)
{
    std::vector<std::string> out;
    for (const auto& t : trace)
    {
        if (t.ends_with("." + callback))
        {
            out.push_back(t);
        }
    }
    return out;
}

} // namespace EngineTests
