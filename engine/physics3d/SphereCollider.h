#pragma once

#include "engine/physics3d/Collider.h"

namespace Engine {

// A sphere around the centre, scaled by the largest of the collider's scales.
class SphereCollider final : public Collider {
public:
    float Radius() const { return radius; }
    void SetRadius(float value);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) const override;

private:
    float radius = 0.5f;
};

}  // namespace Engine
