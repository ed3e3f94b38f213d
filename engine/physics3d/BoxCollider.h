#pragma once

#include "engine/physics3d/Collider.h"

namespace Engine {

// A box of the given size along the collider's own axes, around its centre.
class BoxCollider final : public Collider {
public:
    Vector3 Size() const { return size; }
    void SetSize(Vector3 value);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) const override;

private:
    Vector3 size{1.0f};
};

}  // namespace Engine
