#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics2d/Physics2D.h"

class b2Body;

namespace Engine {

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class ForceMode2D { Force = 0, Impulse = 1 };

// A Box2D body on this GameObject. A simulated dynamic body writes its world x, y and z
// rotation back to the transform after each step (the transform's z is kept). Static bodies,
// and bodies that are not simulated or not active, follow their transform: they are moved to
// its pose before each step. A kinematic body follows its transform too, and moves on by its
// velocity (written back like a dynamic one) when it has one; forces and contacts do not move
// it. Moving the transform of a simulated body teleports it there at the next step.
//
// Mass is set, not derived: the colliders only shape the rotational inertia, scaled to the
// mass. Forces and torques are ignored while the body is not simulated. Torque is in Box2D
// units (radians), so an impulse J changes the angular velocity by J / Inertia() radians per
// second; angular velocity itself is read and written in degrees per second.
class Rigidbody2D final : public Component {
public:
    ~Rigidbody2D() override;

    RigidbodyType2D BodyType() const { return bodyType; }
    void SetBodyType(RigidbodyType2D type);
    // false takes the body out of the simulation: no motion, contacts or triggers.
    bool Simulated() const { return simulated; }
    void SetSimulated(bool value);

    float Mass() const { return mass; }
    void SetMass(float value);
    // In the body's local space. Until set, the centre of the colliders' area.
    Vector2 CenterOfMass() const;
    void SetCenterOfMass(Vector2 local);
    Vector2 WorldCenterOfMass() const;
    // About the centre of mass.
    float Inertia() const;

    float Drag() const { return drag; }
    void SetDrag(float value);
    float AngularDrag() const { return angularDrag; }
    void SetAngularDrag(float value);
    float GravityScale() const { return gravityScale; }
    void SetGravityScale(float value);
    bool FreezeRotation() const { return freezeRotation; }
    void SetFreezeRotation(bool value);

    Vector2 Velocity() const;
    void SetVelocity(Vector2 value);
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    // The body's own pose: world position and rotation in degrees.
    Vector2 Position() const;
    float Rotation() const;

    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    bool IsTouchingLayers(int32_t layerMask = Physics2D::kAllLayers) const {
        return Physics2D::IsTouchingLayers(*this, layerMask);
    }
    Vector2 ClosestPoint(Vector2 position) const { return Physics2D::ClosestPoint(position, *this); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Collider2D;
    friend class Physics2D;
    friend class WheelJoint2D;
    friend class World2D;

    bool WantsSimulation() const;
    bool CanAcceptForces() const;
    void UpdateEnabled();
    void ApplyMassData();
    void Release();

    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    bool simulated = true;
    float mass = 1.0f;
    bool customCenterOfMass = false;
    Vector2 centerOfMass{0.0f};
    float drag = 0.0f;
    float angularDrag = 0.05f;
    float gravityScale = 1.0f;
    bool freezeRotation = false;
    // Held until the Box2D body exists.
    Vector2 pendingVelocity{0.0f};
    float pendingAngularVelocity = 0.0f;  // radians per second

    b2Body* body = nullptr;
    int depth = 0;  // in the hierarchy, for parent-first write-back
    // The transform's world version, the Box2D pose and whether the body was simulated, as
    // they were after the last sync: while all hold, syncing again would change nothing.
    uint64_t syncedWorldVersion = 0;
    Vector2 syncedPosition{0.0f};
    float syncedAngle = 0.0f;
    bool syncedSimulated = false;
};

}  // namespace Engine
