/*
 * Formats a rectangle's position and size as readable text.
 */
#include "engine/core/Rect.h"

#include <cstdio>

namespace Engine
{

std::string Rect::ToString() const
{
    char text[128];
    // Huge values get cut at 127 characters.
    std::snprintf(text, sizeof(text), "(x:%.2f, y:%.2f, width:%.2f, height:%.2f)", x, y, width, height);
    return text;
}

} // namespace Engine
