/*
 * Formats a vector with two decimals: (1, 2.5) gives "(1.00, 2.50)".
 */
#include "engine/core/Vector2.h"

#include <cstdio>

namespace Engine
{

std::string Vector2::ToString() const
{
    char text[64];
    std::snprintf(text, sizeof(text), "(%.2f, %.2f)", x, y);
    return text;
}

} // namespace Engine
