#pragma once

namespace Engine
{
class Scene;
}

namespace Corvanta
{

// The widget gallery: every interface widget and text tag on one screen, each one working, as the
// test bed of the interface layer (`--scene gallery`).
class Gallery
{
public:
    static constexpr const char* SceneName = "gallery";
    static void Build(Engine::Scene& scene);
};

} // namespace Corvanta
