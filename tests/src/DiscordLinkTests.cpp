/*
 * Checks that pressing the chat button hands the configured address to the browser, exactly once.
 * A recording browser takes the place of the platform's, so nothing is really opened and the
 * addresses can be compared afterwards.
 */
#include "src/DiscordLink.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/platform/IBrowser.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTestPointer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

// Writes into a list owned by the test, since the browser object itself is handed over to the
// engine and the test keeps no pointer to it.
class RecordingBrowser : public Engine::IBrowser
{
public:
    explicit RecordingBrowser(std::vector<std::string>& opened) : opened(opened) {}
    bool OpenUrl(const std::string& address) override
    {
        opened.push_back(address);
        // Reports success, so the caller sees an address that opened.
        return true;
    }

private:
    std::vector<std::string>& opened;
};

TEST(DiscordLinkTest, PressingTheButtonOpensTheInvitationInTheBrowser)
{
    Engine::Application::Reset();
    Engine::Screen::SetSize(1080, 1920);
    std::vector<std::string> opened;
    Engine::IBrowser::SetCurrent(std::make_unique<RecordingBrowser>(opened));
    Engine::Scene& scene = Engine::SceneManager::ActiveScene();
    Engine::GameObject& canvas = Engine::UiFactory::CreateCanvas(scene);
    Engine::UiFactory::CreateEventSystem(scene);
    Engine::Button& button = Engine::UiFactory::CreateButton(canvas, "Chat", "Chat");
    auto& link = button.GetGameObject().AddComponent<DiscordLink>();
    link.discordButton = &button;
    link.inviteAddress = "https://chat.example.org/invite";
    Engine::UiTestPointer::Frame();
    Engine::UiTestPointer::Click(Engine::UiFactory::RectOf(button.GetGameObject()));
    EXPECT_EQ(opened, std::vector<std::string>{"https://chat.example.org/invite"});
    // Removes the recorder while the list it refers to still exists; the list is a local of this
    // test and ends with it.
    Engine::IBrowser::SetCurrent(nullptr);
    Engine::Application::Reset();
}

} // namespace
