#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

// Box2D's limit on polygon vertices.
inline constexpr int kMaxConvexVertices = 8;

struct ConvexPiece {
    std::array<Vector2, kMaxConvexVertices> points{};
    int count = 0;
};

// Twice the signed area of the outline: positive when it winds counter-clockwise.
float SignedArea2(std::span<const Vector2> outline);

// Splits a closed outline of either winding into counter-clockwise convex pieces of at most
// kMaxConvexVertices points: ear clipping into triangles, then merging neighbours while the
// union stays convex. Duplicate and collinear points are dropped first. Returns false when
// the outline crosses itself, in which case the pieces only approximate it.
bool DecomposeConvex(std::span<const Vector2> outline, std::vector<ConvexPiece>& pieces);

}  // namespace Engine
