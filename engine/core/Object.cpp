/*
 * Clears the shared flag, which outlives the object while handles hold it.
 */
#include "engine/core/Object.h"

namespace Engine
{

Object::~Object()
{
    life->alive = false;
}

} // namespace Engine
