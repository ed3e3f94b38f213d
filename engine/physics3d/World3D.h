#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics3d/RaycastHit.h"

namespace Engine {

class Collider;
class Rigidbody;
class Transform;

inline btVector3 ToBt(const Vector3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBt(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
inline Vector3 ToVector3(const btVector3& v) {
    return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}
inline Quaternion ToQuaternion(const btQuaternion& q) {
    return Quaternion(static_cast<float>(q.w()), static_cast<float>(q.x()), static_cast<float>(q.y()),
                      static_cast<float>(q.z()));
}

// Internal to engine/physics3d: the one Bullet world and the components living in it.
// Before each step and each ray it brings Bullet in line with the scene (kinematic bodies
// and static colliders to their transforms, dynamic bodies teleported when their transform
// was moved, colliders re-attached or re-shaped when their body, relative pose or scale
// changed); after each step it writes dynamic poses back, parents first.
class World3D {
public:
    static World3D& Get();

    btDiscreteDynamicsWorld* Native() const { return world.get(); }
    btDiscreteDynamicsWorld& Start();
    void Reset();

    Vector3 Gravity() const { return gravity; }
    void SetGravity(Vector3 value);

    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);

    // Puts the body in or out of the world to match its active state.
    void UpdateMembership(Rigidbody& body);
    // Builds the collider's shape again, after a shape setting changed.
    void Rebuild(Collider& collider);
    RaycastHit Raycast(Vector3 origin, Vector3 direction, float maxDistance, int32_t layerMask);

private:
    World3D() = default;

    void Step();
    void Sync();
    void SyncCollider(Collider& collider);
    void Attach(Collider& collider);
    void Detach(Collider& collider);
    void WriteBack();
    Rigidbody* FindBody(const Transform& transform) const;

    std::unique_ptr<btDefaultCollisionConfiguration> configuration;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    std::vector<Rigidbody*> bodies;
    std::vector<Collider*> colliders;
    // Bumped whenever a body starts or ends, so colliders look for a new carrier.
    uint32_t bodiesVersion = 1;
    // What the parent-first order of `bodies` was sorted for.
    uint64_t orderHierarchyVersion = 0;
    uint32_t orderBodiesVersion = 0;
    int stepHook = 0;
};

// World pose of a transform (no scale) as a Bullet transform.
btTransform BulletPose(const Transform& transform);

}  // namespace Engine
