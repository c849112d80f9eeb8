#pragma once

#include <functional>
#include <set>
#include <string>

namespace Engine
{
class GameObject;
}

namespace Corvanta
{

class SceneContext;

// The objects the unlock tree shows once their key opens: they wait hidden until then.
class TreeShown
{
public:
    TreeShown();
    // Registers the object under its scene id and hides it when the tree shows it later.
    void Register(SceneContext& context, const std::string& id, Engine::GameObject& object) const;

private:
    std::set<std::string, std::less<>> ids;
};

} // namespace Corvanta
