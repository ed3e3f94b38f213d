#include "engine/physics2d/Box2DShapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/physics2d/ConvexDecomposition.h"

namespace Engine {
namespace {

// Box2D welds polygon points closer than half a linear slop and rejects chain links shorter
// than a slop; stay a little above both.
constexpr float kPolygonWeld = 0.5f * b2_linearSlop * 1.01f;
constexpr float kChainWeld = b2_linearSlop * 1.01f;
// Pieces smaller than this (square units) are slivers from nearly collinear outlines.
constexpr float kMinimumArea = 1e-6f;

}  // namespace

bool MakeConvexPolygon(std::span<const Vector2> points, b2PolygonShape& shape) {
    std::array<Vector2, b2_maxPolygonVertices> welded{};
    int count = 0;
    for (Vector2 p : points) {
        if (count == b2_maxPolygonVertices) return false;
        const bool duplicate = std::any_of(welded.begin(), welded.begin() + count,
                                           [p](Vector2 q) { return glm::distance(p, q) < kPolygonWeld; });
        if (!duplicate) welded[static_cast<size_t>(count++)] = p;
    }
    if (count < 3) return false;
    const float area =
        0.5f * std::fabs(SignedArea2(std::span<const Vector2>(welded.data(), static_cast<size_t>(count))));
    if (area < kMinimumArea) return false;
    std::array<b2Vec2, b2_maxPolygonVertices> vertices{};
    for (int i = 0; i < count; ++i) vertices[static_cast<size_t>(i)] = ToB2(welded[static_cast<size_t>(i)]);
    shape.Set(vertices.data(), count);
    return true;
}

bool MakeChain(std::span<const Vector2> points, bool loop, bool reversed, b2ChainShape& shape) {
    std::vector<b2Vec2> vertices;
    vertices.reserve(points.size());
    for (Vector2 p : points)
        if (vertices.empty() || glm::distance(p, ToVector2(vertices.back())) > kChainWeld) vertices.push_back(ToB2(p));
    if (loop) {
        while (vertices.size() > 1 && b2Distance(vertices.front(), vertices.back()) <= kChainWeld) vertices.pop_back();
        if (vertices.size() < 3) return false;
        float area2 = 0.0f;
        for (size_t i = 0; i < vertices.size(); ++i) area2 += b2Cross(vertices[i], vertices[(i + 1) % vertices.size()]);
        if (std::fabs(area2) < 2.0f * kMinimumArea) return false;
        // Box2D's edge normals point to the right of each edge, so counter-clockwise faces out.
        if (area2 < 0.0f) std::reverse(vertices.begin(), vertices.end());
        shape.CreateLoop(vertices.data(), static_cast<int32>(vertices.size()));
        return true;
    }
    if (vertices.size() < 2) return false;
    if (reversed) std::reverse(vertices.begin(), vertices.end());
    // Ghost vertices continue the end edges straight on, so the ends collide smoothly.
    const b2Vec2 before = vertices[0] + (vertices[0] - vertices[1]);
    const size_t n = vertices.size();
    const b2Vec2 after = vertices[n - 1] + (vertices[n - 1] - vertices[n - 2]);
    shape.CreateChain(vertices.data(), static_cast<int32>(n), before, after);
    return true;
}

}  // namespace Engine
