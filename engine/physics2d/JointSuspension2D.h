#pragma once

namespace Engine {

// Spring of a wheel joint. `angle` (degrees) is the direction the wheel moves along, in the
// connected body's frame: 90 is that body's up axis.
struct JointSuspension2D {
    float dampingRatio = 0.7f;
    float frequency = 2.0f;
    float angle = 90.0f;
};

}  // namespace Engine
