#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace Engine
{
class Text;
}

namespace Corvanta
{

// While the latest write of the save file has failed, a line says so in place of `replaced` (the goal line), so
// a player never plays on unaware that nothing is being saved. It goes once a write succeeds.
class SaveWarningLine : public Engine::Component
{
public:
    Engine::Ref<Engine::Text> warningText;
    std::vector<Engine::Ref<Engine::GameObject>> replaced;

    // "Not saved: No space left on device. Trying again." for "Cannot write ...: No space left on device".
    static std::string Describe(const std::string& failure);

protected:
    void Update() override;

private:
    std::string shown;
};

} // namespace Corvanta
