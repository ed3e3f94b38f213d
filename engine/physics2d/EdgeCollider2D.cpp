/*
 * Keeps a line of points and, when shapes are wanted, maps it into the body's space and hands it
 * to Box2D as one or two chains.
 */
#include "engine/physics2d/EdgeCollider2D.h"

#include "engine/physics2d/Box2DShapes.h"

namespace Engine {

void EdgeCollider2D::SetPoints(std::vector<Vector2> line, bool closedLoop) {
    // The same line again keeps the shapes built from it.
    if (line == points && closedLoop == closed) return;
    points = std::move(line);
    closed = closedLoop;
    Refresh();
}

void EdgeCollider2D::CreateShapes(const Affine2D& toBody) {
    std::vector<Vector2> mapped;
    mapped.reserve(points.size());
    // The offset is added before the mapping, so `toBody` transforms it together with the point.
    for (Vector2 p : points) mapped.push_back(toBody.Apply(p + Offset()));
    const int sides = closed ? 1 : 2;
    for (int side = 0; side < sides; ++side) {
        b2ChainShape chain;
        if (MakeChain(mapped, closed, side == 1, chain)) AddShape(chain);
    }
}

}  // namespace Engine
