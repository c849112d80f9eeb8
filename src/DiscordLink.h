#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace Engine
{
class Button;
} // namespace Engine

// The button that opens the invitation to the players' chat server in the system browser.
class DiscordLink : public Engine::Cloneable<DiscordLink>
{
public:
    Engine::Ref<Engine::Button> discordButton;
    // The invitation address, authored in content.
    std::string inviteAddress;

    void OpenDiscordLink();

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Start() override;
};
