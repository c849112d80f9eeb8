#include "src/Utilities/WidgetText.h"

#include "engine/ui/Text.h"

namespace Corvanta::Utilities
{

void WidgetText::Set(const Engine::Ref<Engine::Text>& text, std::string value)
{
    if (Engine::Text* target = text.Get())
        target->SetText(std::move(value));
}

} // namespace Corvanta::Utilities
