#pragma once

#include <cstdint>

#include "engine/runtime/AllocationStats.h"

namespace Bench {

// Heap allocations made by the whole program so far: every bench program links the counting
// allocation functions (rover_benchmark in bench/CMakeLists.txt).
inline uint64_t AllocationCount() { return Engine::AllocationStats::Count(); }

}  // namespace Bench
