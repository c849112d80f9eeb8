#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace UpgradeSystem
{
class UpgradeReferences;
}

namespace RealmOfResearchNamespace::UI
{

// Hides a whole upgrade category once every card in it is maxed while the player hides maxed research. One
// instance: a second copy destroys its own object. The scene's controls call UpdateExpanders; nothing else does.
class CategorySetter : public Engine::Component
{
public:
    using CardList = std::optional<std::vector<Engine::Ref<UpgradeSystem::UpgradeReferences>>>;

    static Engine::Ref<CategorySetter> instance;

    Engine::Ref<Engine::GameObject> expander1;
    Engine::Ref<Engine::GameObject> expander2;
    Engine::Ref<Engine::GameObject> expander3;
    Engine::Ref<Engine::GameObject> expander4;
    Engine::Ref<Engine::GameObject> expander5;
    Engine::Ref<Engine::GameObject> expander6;
    Engine::Ref<Engine::GameObject> expander7;
    Engine::Ref<Engine::GameObject> expander8;
    Engine::Ref<Engine::GameObject> expander9;
    // No list: the category is left as it is.
    CardList expander1References;
    CardList expander2References;
    CardList expander3References;
    CardList expander4References;
    CardList expander5References;
    CardList expander6References;
    CardList expander7References;
    CardList expander8References;
    CardList expander9References;

    void UpdateExpanders();
    void CheckAndHide(Engine::GameObject* expander, const CardList& references);

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace RealmOfResearchNamespace::UI
