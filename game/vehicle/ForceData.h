#pragma once

#include "engine/core/Math.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace Kelvane {

// One force or impulse queued on the rover for its next force step.
struct ForceData {
    Engine::Vector2 force{0.0f};
    // true: applied at `position` (world); false: at the centre of mass.
    bool withPosition = false;
    Engine::Vector2 position{0.0f};
    Engine::ForceMode2D mode = Engine::ForceMode2D::Force;
};

}  // namespace Kelvane
