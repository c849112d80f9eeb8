#pragma once

// Fills a draw list with what a scene shows: world sprites through the main camera first, then every
// canvas in drawing order. The renderer calls this once per frame.

#include "engine/ui/DrawList.h"

namespace Engine
{

class Scene;

class UiRenderer
{
public:
    // Appends the scene's frame to list, in screen pixels (origin top-left, y down). Layouts are
    // brought up to date first. time is the frame's time in seconds; nothing in the list depends on it (shake
    // runs on the renderer's clock). The list takes in the graphics' kept commands by reference: it is read
    // before the scene runs another frame.
    static void BuildDrawList(Scene& scene, DrawList& list, float timeSeconds);
};

} // namespace Engine
