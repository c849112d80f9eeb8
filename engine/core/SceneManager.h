#pragma once

// Scenes by index and name, built by registered builders. A load replaces the whole scene: the old
// one is disabled and destroyed completely before the new one is built and wakes. A load asked
// for during a frame or inside a callback (a button click) runs at the end of the frame.

#include <functional>
#include <string>

namespace Engine
{

class Scene;

class SceneManager
{
public:
    using Builder = std::function<void(Scene&)>;

    static void Register(int index, std::string name, Builder build);
    static void ClearRegistrations();
    static bool HasScene(int index);
    static bool HasScene(const std::string& name);
    static int IndexOf(const std::string& name); // -1 when unknown

    static void LoadScene(int index);
    static void LoadScene(const std::string& name);
    // A one-off scene from a builder that is not registered (tests, tools).
    static void LoadSceneWith(Builder build, std::string name = "");

    // Always a scene: before any load, an empty live one.
    static Scene& ActiveScene();
    static bool LoadPending();

private:
    friend class Application;
    static void RequestLoad(int index, std::string name, Builder build);
    static void ProcessPendingLoad();
    static void UnloadActive(); // disable and destroy everything, leaving an empty live scene
};

} // namespace Engine
