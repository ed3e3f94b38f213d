#pragma once

#include "engine/core/Math.h"

namespace Engine {

class Collider;

// The nearest hit of Physics::Raycast; false when the ray hit nothing.
struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    float distance = 0.0f;

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace Engine
