#pragma once

#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics2d/Affine2D.h"
#include "engine/physics2d/WorldCallbacks2D.h"

namespace Engine {

class Collider2D;
class Rigidbody2D;
class Transform;
class WheelJoint2D;

// Internal to engine/physics2d: the one Box2D world and the components living in it.
//
// Each physics step first brings Box2D in line with the scene (bodies follow or teleport to
// their transforms and switch on or off; colliders re-attach, re-shape or move when their
// body, their pose relative to it or their layer changed; static colliders enabled since the
// last step enter the broad phase; joints follow their settings), then steps, then writes
// simulated poses back, parents before children so a child body's transform is not displaced
// by its parent's write.
class World2D {
public:
    static World2D& Get();

    // nullptr until the world starts.
    b2World* Native() const { return world.get(); }
    // Starts the world and registers the frame-loop hooks, once.
    b2World& Start();
    void Reset();

    Vector2 Gravity() const { return gravity; }
    void SetGravity(Vector2 value);
    bool LayersCollide(int a, int b) const { return (collisionMasks[static_cast<size_t>(a)] >> b) & 1u; }
    void SetLayersCollide(int a, int b, bool collide);

    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body);
    // On enable and disable. A static collider's own body is only disabled, its shapes kept.
    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider);
    // On destruction: its shapes go.
    void ForgetCollider(Collider2D& collider);
    // Enables the own bodies of the static colliders enabled since the last step, at their
    // transforms' poses; queries call it first so they see what is active now.
    void EnablePending();
    void AddJoint(WheelJoint2D& joint);
    void RemoveJoint(WheelJoint2D& joint);

    // Destroys the collider's shapes and builds them again on the body it belongs to now.
    void Build(Collider2D& collider);
    // The nearest body at or above the transform that has started.
    Rigidbody2D* FindBody(const Transform& transform) const;
    // Grows whenever a body starts or ends.
    uint32_t BodiesVersion() const { return bodiesVersion; }

private:
    World2D() = default;

    void Step();
    void SyncBodies();
    void SyncCollider(Collider2D& collider);
    void QueueEnable(Collider2D& collider);
    void WriteBack();
    void ApplyFilter(Collider2D& collider);

    std::unique_ptr<b2World> world;
    WorldCallbacks2D callbacks;
    Vector2 gravity{0.0f, -9.81f};
    std::array<uint32_t, 32> collisionMasks{};
    uint32_t matrixVersion = 1;
    // Bumped whenever a body starts or ends, so colliders look for a new carrier.
    uint32_t bodiesVersion = 1;
    std::vector<Rigidbody2D*> bodies;
    std::vector<Collider2D*> colliders;  // enabled ones and inactive ones keeping their shapes
    std::vector<Collider2D*> pendingEnable;
    std::vector<WheelJoint2D*> joints;
    // What the parent-first order of `bodies` was sorted for.
    uint64_t orderHierarchyVersion = 0;
    uint32_t orderBodiesVersion = 0;
    int stepHook = 0;
    int dispatchHook = 0;
};

// The planar part of a transform's pose: world x, y and the heading of its x axis (radians).
struct Pose2D {
    Vector2 position{0.0f};
    float angle = 0.0f;
};
Pose2D PlanarPose(const Transform& transform);

}  // namespace Engine
