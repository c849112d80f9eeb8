#pragma once

#include <string_view>

#include "engine/core/Ref.h"

namespace Engine
{
class Text;
}

namespace Corvanta::Utilities
{

// Writes into a text a component may not have been given: the scene leaves references it has no widget for unset.
class WidgetText
{
public:
    static void Set(const Engine::Ref<Engine::Text>& text, std::string_view value);
};

} // namespace Corvanta::Utilities
