#pragma once

#include <cstdint>

namespace Engine {

// Counts heap allocations for --stats. The engine cannot see allocations by itself: a
// program that wants the figure replaces the global operator new and calls
// CountAllocation() from it (the rover program does, outside sanitizer builds).
class AllocationStats {
public:
    // Safe to call from operator new: it only bumps an atomic counter.
    static void CountAllocation() noexcept;
    static uint64_t Count() noexcept;
    // True once anything was counted, that is when the program installed a counter.
    static bool IsCounting() noexcept { return Count() > 0; }
};

}  // namespace Engine
