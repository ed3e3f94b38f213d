#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/PlacementStamp.h"
#include "engine/physics2d/Affine2D.h"
#include "engine/physics2d/Physics2D.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace Engine {

class Rigidbody2D;

// Base of the 2D colliders. A collider's shapes belong to the nearest Rigidbody2D on its
// object or above it, placed at the collider's pose relative to that body; a collider with
// no body above it gets a static body of its own that follows its transform. A trigger's
// shapes are Box2D sensors: they collide with nothing and report trigger-enter instead
// (when at least one of the two bodies is dynamic). Contacts between two solid colliders
// report nothing. The layer is the GameObject's layer.
//
// A static collider going inactive keeps its shapes on its own disabled body, so one that comes
// back unchanged (an object handed out by a pool again) costs no rebuild. Its body is enabled,
// at the pose of its transform then, at the next physics step or query: a collider enabled and
// moved within one frame enters Box2D's broad phase once, where it ends up.
class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool IsTrigger() const { return isTrigger; }
    void SetIsTrigger(bool value);
    // Shifts the shape in the collider's own space.
    Vector2 Offset() const { return offset; }
    void SetOffset(Vector2 value);
    float Friction() const { return friction; }
    void SetFriction(float value);
    float Bounciness() const { return bounciness; }
    void SetBounciness(float value);

    // The body carrying this collider's shapes; nullptr for a static collider, or while the
    // collider is inactive.
    Rigidbody2D* AttachedRigidbody() const;

    bool IsTouchingLayers(int32_t layerMask = Physics2D::kAllLayers) const {
        return Physics2D::IsTouchingLayers(*this, layerMask);
    }
    Vector2 ClosestPoint(Vector2 position) const { return Physics2D::ClosestPoint(position, *this); }

protected:
    void OnEnable() override;
    void OnDisable() override;

    // Adds the shapes of this collider, described in its own space (offset included) and
    // mapped into the carrying body's space by `toBody`, through AddShape.
    virtual void CreateShapes(const Affine2D& toBody) = 0;
    void AddShape(const b2Shape& shape);
    // Rebuilds the shapes after a shape setting changed; an inactive collider drops the shapes it
    // kept and builds anew when enabled.
    void Refresh();

private:
    friend class Physics2D;
    friend class World2D;
    friend class WorldCallbacks2D;

    void DestroyShapes();
    void ForgetFixture(b2Fixture* fixture);

    bool isTrigger = false;
    Vector2 offset{0.0f};
    float friction = 0.4f;
    float bounciness = 0.0f;

    // Physics state, kept by World2D; what each step's sync reads first.
    bool listed = false;         // in the world's list: enabled, or holding kept shapes
    bool registered = false;     // enabled: synced each step
    bool pendingEnable = false;  // the own body waits to be enabled at the next step or query
    bool built = false;
    int builtLayer = 0;
    uint32_t builtMatrixVersion = 0;
    uint64_t placedWorldVersion = 0;  // static colliders: the pose the own body was placed at
    Handle<Rigidbody2D> attached;
    b2Body* carrier = nullptr;  // the body holding the fixtures
    b2Body* ownBody = nullptr;  // the static body of a collider without a Rigidbody2D
    PlacementStamp placement;   // what builtMap and the carrier were last found from
    Affine2D builtMap;
    std::vector<b2Fixture*> fixtures;
};

}  // namespace Engine
