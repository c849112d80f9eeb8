#pragma once

namespace Bench
{

// Allocations through operator new since the benchmark program started.
long long AllocationCount();

} // namespace Bench
