#pragma once

#include "scene/SceneContext.h"

#include <string>

namespace Engine
{
class Scene;
}

namespace Corvanta
{

// The game screen (scene 0, "game"): the logic root, the timeline bar and goal line on top, the open layer's panel
// in a scroll view in the middle, and the tab bar at the bottom. Each screen has a builder of its own that
// GameScene.cpp calls with the shared SceneContext.
void BuildGameScene(Engine::Scene& scene);

// The screens built here (one file each).
void BuildTimelineBar(SceneContext& context);
void BuildTabBar(SceneContext& context);
void BuildHubScreen(SceneContext& context);
// A realm whose screen does not exist yet: its panel shows the realm's name, so its tab still opens.
void BuildPlaceholderPanel(SceneContext& context, SceneContext::Tab tab, const std::string& title);

} // namespace Corvanta
