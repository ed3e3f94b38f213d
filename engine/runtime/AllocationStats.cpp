#include "engine/runtime/AllocationStats.h"

#include <atomic>

namespace Engine {
namespace {

// Constant-initialised, so counting works during static initialisation too.
constinit std::atomic<uint64_t> allocations{0};

}  // namespace

void AllocationStats::CountAllocation() noexcept { allocations.fetch_add(1, std::memory_order_relaxed); }
uint64_t AllocationStats::Count() noexcept { return allocations.load(std::memory_order_relaxed); }

}  // namespace Engine
