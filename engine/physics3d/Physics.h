#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/physics3d/RaycastHit.h"

namespace Engine {

// The 3D physics world (Bullet), stepped once per physics step of the frame loop, apart
// from the 2D world: obstacle pieces and the colliders that touch picking casts rays at.
//
// The world starts on first use (the first Rigidbody or collider to wake) or by Init(),
// which registers its frame-loop hook. Call it before Physics2D::Init when both are used, so
// both worlds have stepped before the 2D trigger callbacks run.
class Physics {
public:
    static constexpr int32_t kAllLayers = -1;

    // Creates the world and registers its hook; a second call does nothing.
    static void Init();
    // Drops the world and its hook and restores the gravity (tests). Destroy the scene's
    // objects first.
    static void Reset();

    static Vector3 Gravity();
    static void SetGravity(Vector3 gravity);

    // The nearest collider on one of the layers along the ray, within maxDistance (at most
    // 10^6). Sees every collider where its transform is now, also when it moved since the
    // last physics step.
    static RaycastHit Raycast(Vector3 origin, Vector3 direction, float maxDistance, int32_t layerMask = kAllLayers);
};

}  // namespace Engine
