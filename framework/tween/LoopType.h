#pragma once

#include <cstdint>

namespace Kelvane {

// How a tween component plays its next loop.
enum class LoopType : int32_t {
    Repeat = 0,     // the same way again
    Yoyo = 1,       // back the other way
    Increment = 2,  // on from the end by the same change
};

}  // namespace Kelvane
