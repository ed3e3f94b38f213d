#pragma once

#include <cstdint>

namespace Kelvane {

// The pass that steps a tween case; the value is the index of the holder that owns the case.
enum class UpdateMethod : int32_t {
    Update = 0,       // each frame
    FixedUpdate = 1,  // each physics step
    LateUpdate = 2,   // after each frame's updates
};

inline constexpr int32_t UPDATE_METHODS_COUNT = 3;

}  // namespace Kelvane
