/*
 * Sets a text's value only when its reference resolves; otherwise the call does nothing.
 */
#include "src/Utilities/WidgetText.h"

#include "engine/ui/Text.h"

namespace Corvanta::Utilities
{

void WidgetText::Set(const Engine::Ref<Engine::Text>& text, std::string_view value)
{
    if (Engine::Text* target = text.Get())
        target->SetText(value);
}

} // namespace Corvanta::Utilities
