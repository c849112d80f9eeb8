#pragma once

#include <string>
#include <typeinfo>

namespace Engine
{

// A readable type name for log lines ("Engine::Transform" is shown as "Transform").
std::string TypeName(const std::type_info& type);

} // namespace Engine
