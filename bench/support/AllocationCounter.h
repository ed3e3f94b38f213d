#pragma once

#include <cstdint>

namespace Bench {

// Heap allocations made by the whole program so far. The bench programs link a replacement
// of the global allocation functions that counts every call.
uint64_t AllocationCount();

}  // namespace Bench
