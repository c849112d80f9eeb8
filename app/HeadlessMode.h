#pragma once

#include "app/AppOptions.h"

namespace Corvanta
{

// Runs the frame loop without a window at a fixed 1/60 s step until --frames / --seconds is
// reached (as fast as it can), or, without a limit, in real time until interrupted.
int RunHeadless(const AppOptions& options);

} // namespace Corvanta
