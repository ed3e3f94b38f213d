#pragma once

#include <algorithm>

#include "engine/core/Math.h"

namespace Engine {

// A 2D affine map p -> axisX * p.x + axisY * p.y + origin. Collider shapes are described in
// their own space and mapped by one of these into the space of the body that carries them.
struct Affine2D {
    Vector2 axisX{1.0f, 0.0f};
    Vector2 axisY{0.0f, 1.0f};
    Vector2 origin{0.0f, 0.0f};

    Vector2 Apply(Vector2 p) const { return axisX * p.x + axisY * p.y + origin; }
    float Determinant() const { return axisX.x * axisY.y - axisY.x * axisX.y; }
    float MaxScale() const { return std::max(glm::length(axisX), glm::length(axisY)); }

    // The x-y part of a 3D matrix, for points in its local z = 0 plane.
    static Affine2D FromMatrix(const Matrix4x4& m) { return {{m[0].x, m[0].y}, {m[1].x, m[1].y}, {m[3].x, m[3].y}}; }
    static Affine2D Scale(Vector2 s) { return {{s.x, 0.0f}, {0.0f, s.y}, {0.0f, 0.0f}}; }

    friend bool operator==(const Affine2D&, const Affine2D&) = default;
};

}  // namespace Engine
