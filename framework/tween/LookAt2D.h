#pragma once

#include <cstdint>

namespace Kelvane {

// Which axis of a node a 2D look-at turns toward its target.
class LookAt2D {
public:
    enum class LookAtType : int32_t { Up = 0, Right = 1, Forward = 2 };
};

}  // namespace Kelvane
