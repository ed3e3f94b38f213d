#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/PlacementStamp.h"

class btCollisionObject;
class btCollisionShape;
class btCompoundShape;

namespace Engine {

class Rigidbody;

// Base of the 3D colliders. A collider's shape belongs to the nearest Rigidbody on its
// object or above it, placed at the collider's pose relative to it; a collider without a
// body above it is static and follows its transform. The layer is the GameObject's layer.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    // Shifts the shape in the collider's own space.
    Vector3 Center() const { return center; }
    void SetCenter(Vector3 value);

    // nullptr for a static collider, or while the collider is inactive.
    Rigidbody* AttachedRigidbody() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

    // The shape at the given scale of the collider's own axes, centred on the origin.
    virtual std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) const = 0;
    // Rebuilds the shape after a shape setting changed.
    void Refresh();

private:
    friend class Physics;
    friend class World3D;

    Vector3 center{0.0f};

    // Physics state, kept by World3D; what each step's sync reads first.
    bool registered = false;
    bool built = false;
    uint64_t placedWorldVersion = 0;  // static colliders: the pose the own object was placed at
    Handle<Rigidbody> attached;
    std::unique_ptr<btCollisionObject> ownObject;  // static colliders: their object
    PlacementStamp placement;                      // what the built placement and carrier were last found from
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCompoundShape> ownShape;  // static colliders: holds `shape`
    Vector3 builtScale{0.0f};
    Vector3 builtOrigin{0.0f};
    Quaternion builtRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace Engine
