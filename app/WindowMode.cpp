#include "app/WindowMode.h"

#include <cstdio>

namespace Corvanta
{

int RunWindow(const AppOptions&)
{
    std::fputs("corvanta: window mode is not available in this build\n", stderr);
    return 1;
}

} // namespace Corvanta
