/*
 * Hooks the button's click to the system browser at start, and lets a clone map replace the button
 * reference.
 */
#include "src/DiscordLink.h"

#include "engine/platform/IBrowser.h"
#include "engine/ui/Button.h"

void DiscordLink::Start()
{
    if (Engine::Button* button = discordButton.Get())
        button->onClick.AddListener(this, &DiscordLink::OpenDiscordLink);
}

void DiscordLink::OpenDiscordLink()
{
    Engine::IBrowser::Current().OpenUrl(inviteAddress);
}

void DiscordLink::RemapReferences(const Engine::CloneMap& map)
{
    map.Remap(discordButton);
}
