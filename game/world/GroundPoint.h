#pragma once

#include "engine/core/Math.h"

namespace Kelvane {

// One control point of a ground strip's curve, relative to the strip.
struct GroundPoint {
    Engine::Vector3 position{0.0f};
    // Tangent handles, relative to `position`.
    Engine::Vector3 leftKey{0.0f};
    Engine::Vector3 rightKey{0.0f};
    // Toggles a coin run at this point.
    bool battery = false;
};

}  // namespace Kelvane
