/*
 * Maps the four corners of the box into the body's space and adds them as one polygon, rebuilt
 * when the size changes.
 */
#include "engine/physics2d/BoxCollider2D.h"

#include <array>

#include "engine/physics2d/Box2DShapes.h"

namespace Engine {

void BoxCollider2D::SetSize(Vector2 value) {
    if (size == value) return;
    size = value;
    Refresh();
}

void BoxCollider2D::CreateShapes(const Affine2D& toBody) {
    const Vector2 h = 0.5f * size;
    const Vector2 c = Offset();
    // Mapping each corner keeps any rotation or shear in `toBody`, which scaling the size would
    // lose.
    const std::array<Vector2, 4> corners = {toBody.Apply(c + Vector2(-h.x, -h.y)), toBody.Apply(c + Vector2(h.x, -h.y)),
                                            toBody.Apply(c + Vector2(h.x, h.y)), toBody.Apply(c + Vector2(-h.x, h.y))};
    b2PolygonShape box;
    if (MakeConvexPolygon(corners, box)) AddShape(box);
}

}  // namespace Engine
