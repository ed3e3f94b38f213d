#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/physics2d/RaycastHit2D.h"

namespace Engine {

class Collider2D;
class Rigidbody2D;

// The 2D physics world (Box2D), stepped once per physics step of the frame loop with
// velocity/position iterations 8/3. One collision matrix over the layers 0..31 decides
// which colliders collide. Queries see triggers too, and layer masks test the layer of
// each collider's GameObject as it is now.
//
// The world starts on first use (the first Rigidbody2D, collider or joint to wake) or by
// Init(), which registers its two frame-loop hooks: the world step and, after it, the
// trigger-enter dispatch. Start the 3D world (Physics::Init) first when both are used, so
// both worlds have stepped before trigger callbacks run.
class Physics2D {
public:
    static constexpr int32_t kAllLayers = -1;
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    // Creates the world and registers its hooks; a second call does nothing.
    static void Init();
    // Drops the world, its hooks, the collision matrix and the gravity (tests). Destroy the
    // scene's objects first.
    static void Reset();

    static Vector2 Gravity();
    static void SetGravity(Vector2 gravity);

    // Collisions between the two layers are ignored (or allowed again). Applies to
    // contacts from the next physics step on.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    // Whether a contact of the collider (or of any collider of the body) touches a collider
    // on one of the layers, as of the last physics step.
    static bool IsTouchingLayers(const Collider2D& collider, int32_t layerMask = kAllLayers);
    static bool IsTouchingLayers(const Rigidbody2D& body, int32_t layerMask = kAllLayers);
    // The first collider on one of the layers that overlaps the circle, or nullptr.
    static Collider2D* OverlapCircle(Vector2 point, float radius, int32_t layerMask = kAllLayers);
    // The point of the collider's (the body's colliders') shapes nearest to `position`;
    // `position` itself when it lies inside, when there are no shapes or the collider is inactive.
    static Vector2 ClosestPoint(Vector2 position, const Collider2D& collider);
    static Vector2 ClosestPoint(Vector2 position, const Rigidbody2D& body);
    // The nearest collider on one of the layers crossed by the ray within `distance` (at
    // most 10^6). Shapes that contain the origin are not reported.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, int32_t layerMask = kAllLayers);
};

}  // namespace Engine
