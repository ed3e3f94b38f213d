#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class btCompoundShape;
class btRigidBody;

namespace Engine {

enum class ForceMode { Force = 0, Impulse = 1 };

// A Bullet rigid body on this GameObject, shaped by the colliders on it and below it (those
// without a Rigidbody of their own). Its centre of mass is the object's origin.
// A kinematic body follows its transform and is moved to its pose before each step; a
// dynamic one is simulated and writes its world position and rotation back after each step
// (moving its transform teleports it). Inactive bodies leave the world.
// Angular velocity is in radians per second.
class Rigidbody final : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    bool IsKinematic() const { return kinematic; }
    // Switching to dynamic starts from rest at the transform's pose.
    void SetIsKinematic(bool value);
    bool UseGravity() const { return useGravity; }
    void SetUseGravity(bool value);
    float Mass() const { return mass; }
    void SetMass(float value);

    Vector3 Velocity() const;
    void SetVelocity(Vector3 value);
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(Vector3 radiansPerSecond);

    // Forces act over the next step; impulses change the velocity at once. Ignored by
    // kinematic bodies.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);

    // The body's own pose in the world.
    Vector3 Position() const;
    Quaternion Rotation() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Collider;
    friend class Physics;
    friend class World3D;

    // Refreshes mass, inertia, gravity and the kinematic flag, re-entering the world.
    void Rebuild();

    bool kinematic = false;
    bool useGravity = true;
    float mass = 1.0f;

    std::unique_ptr<btCompoundShape> shape;
    std::unique_ptr<btRigidBody> body;
    bool inWorld = false;
    bool registered = false;
    int depth = 0;  // in the hierarchy, for parent-first write-back
    // The transform's world version, the Bullet pose and the kind of body, as they were after
    // the last sync: while all hold, syncing again would change nothing.
    uint64_t syncedWorldVersion = 0;
    Matrix4x4 syncedPose{0.0f};
    bool syncedKinematic = false;
};

}  // namespace Engine
