#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace Engine
{
class GameObject;
class Text;
} // namespace Engine

namespace Game_Services
{
class GameServicesManager;
}

namespace Corvanta
{

class SceneContext;

// The hub's achievements card: a button that asks the game services for their achievements view, and the view
// itself, which opens only when the game services show it and lists each achievement with the percentage the
// player's profile holds.
class AchievementsPanel : public Engine::Component
{
public:
    // The card at the end of `parent`, and the manager that reports the achievements on the logic root.
    static AchievementsPanel& BuildInto(SceneContext& context, Engine::GameObject& parent);

    struct Entry
    {
        std::string id;
        Engine::Ref<Engine::Text> progress;
    };

    Engine::Ref<Engine::GameObject> view;
    std::vector<Entry> entries;

    void Open();
    void Close();
    // Reads every percentage from the profile again (0 for an achievement it does not hold yet).
    void Refresh();

    // "37%": whole percents, rounded down, so only a completed achievement reads 100%.
    static std::string PercentText(double percent);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Corvanta
