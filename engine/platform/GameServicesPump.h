#pragma once

#include "engine/core/Component.h"

namespace Engine
{

// Delivers the game services' queued answers once per frame. GameServices puts one in the active scene when it
// queues an answer and none is alive (a scene load takes the old one with it).
class GameServicesPump : public Component
{
public:
    static void EnsureInActiveScene();

protected:
    void Update() override;
};

} // namespace Engine
