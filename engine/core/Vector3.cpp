/*
 * Formats a vector with two decimals for each of x, y and z.
 */
#include "engine/core/Vector3.h"

#include <cstdio>

namespace Engine
{

std::string Vector3::ToString() const
{
    char text[96];
    std::snprintf(text, sizeof(text), "(%.2f, %.2f, %.2f)", x, y, z);
    return text;
}

} // namespace Engine
