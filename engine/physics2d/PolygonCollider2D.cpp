/*
 * Cuts an outline into convex pieces when it is set, and maps those stored pieces into Box2D
 * polygons whenever shapes are created.
 */
#include "engine/physics2d/PolygonCollider2D.h"

#include <span>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics2d/Box2DShapes.h"

namespace Engine {

void PolygonCollider2D::SetPoints(std::vector<Vector2> outline) {
    // The same outline again skips both the decomposition and the rebuilding of shapes.
    if (outline == points) return;
    points = std::move(outline);
    if (!DecomposeConvex(points, pieces))
        Log::Warning("[Physics2D]: the outline of polygon collider '" + GetGameObject().Name() +
                     "' crosses itself; its shape is approximate");
    // Comes after the decomposition because CreateShapes reads `pieces`, not `points`.
    Refresh();
}

void PolygonCollider2D::CreateShapes(const Affine2D& toBody) {
    const Vector2 shift = Offset();
    for (const ConvexPiece& piece : pieces) {
        ConvexPiece mapped;
        mapped.count = piece.count;
        for (int i = 0; i < piece.count; ++i)
            mapped.points[static_cast<size_t>(i)] = toBody.Apply(piece.points[static_cast<size_t>(i)] + shift);
        b2PolygonShape polygon;
        // A piece that MakeConvexPolygon turns down adds no shape, while the others are still
        // added.
        if (MakeConvexPolygon(std::span<const Vector2>(mapped.points.data(), static_cast<size_t>(mapped.count)),
                              polygon))
            AddShape(polygon);
    }
}

}  // namespace Engine
