/*
 * Adds one Box2D circle at the mapped offset, rebuilt when the radius changes.
 */
#include "engine/physics2d/CircleCollider2D.h"

#include "engine/physics2d/Box2DShapes.h"

namespace Engine {

void CircleCollider2D::SetRadius(float value) {
    if (radius == value) return;
    radius = value;
    Refresh();
}

void CircleCollider2D::CreateShapes(const Affine2D& toBody) {
    const float scaled = radius * toBody.MaxScale();
    // The negated comparison also turns away a NaN radius, which `<=` would let through.
    if (!(scaled > b2_linearSlop)) return;
    b2CircleShape circle;
    circle.m_p = ToB2(toBody.Apply(Offset()));
    circle.m_radius = scaled;
    AddShape(circle);
}

}  // namespace Engine
