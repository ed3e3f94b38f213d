/*
 * Sizes a Bullet sphere by the largest scale axis: radius 0.5 at scale (1, 3, 2) gives 1.5.
 */
#include "engine/physics3d/SphereCollider.h"

#include <algorithm>

#include "engine/physics3d/World3D.h"

namespace Engine {

void SphereCollider::SetRadius(float value) {
    radius = value;
    Refresh();
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(Vector3 scale) const {
    return std::make_unique<btSphereShape>(radius * std::max({scale.x, scale.y, scale.z}));
}

}  // namespace Engine
