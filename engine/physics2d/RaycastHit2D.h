#pragma once

#include "engine/core/Math.h"

namespace Engine {

class Collider2D;

// The nearest hit of Physics2D::Raycast; false when the ray hit nothing.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point{0.0f};
    Vector2 normal{0.0f};
    float distance = 0.0f;
    // distance as a fraction of the ray's length
    float fraction = 0.0f;

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace Engine
