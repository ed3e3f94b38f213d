#include "engine/physics3d/BoxCollider.h"

#include <algorithm>

#include "engine/physics3d/World3D.h"

namespace Engine {

void BoxCollider::SetSize(Vector3 value) {
    size = value;
    Refresh();
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(Vector3 scale) const {
    const Vector3 half = 0.5f * glm::abs(size) * scale;
    auto box = std::make_unique<btBoxShape>(ToBt(half));
    // Bullet keeps its margin inside the box; small boxes need a thinner one.
    box->setMargin(std::min(btScalar(0.04), btScalar(0.2f * std::min({half.x, half.y, half.z}))));
    return box;
}

}  // namespace Engine
