/*
 * Turns a mangled type name into readable text with the C++ ABI demangler, or keeps the raw name
 * when that fails.
 */
#include "engine/core/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Engine
{

std::string TypeName(const std::type_info& type)
{
    int status = 0;
    // The demangler's buffer comes from malloc, hence free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    if (name.starts_with("Engine::"))
    {
        name.erase(0, 8);
    }
    return name;
}

} // namespace Engine
