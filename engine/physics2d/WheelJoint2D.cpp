/*
 * Keeps one Box2D wheel joint in line with the component's settings. Setters store a value and
 * call Sync, which World2D also runs before each solver step; it does nothing until Awake has
 * registered the joint. What is fixed at creation forces a rebuild, while the spring is retuned on
 * the live joint.
 */
#include "engine/physics2d/WheelJoint2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics2d/Box2DShapes.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics2d/World2D.h"

namespace Engine {

WheelJoint2D::~WheelJoint2D() { Release(); }

void WheelJoint2D::Awake() { World2D::Get().AddJoint(*this); }
void WheelJoint2D::OnEnable() { Sync(); }
void WheelJoint2D::OnDisable() { DestroyJoint(); }

// World2D::Reset clears the flag, so a component outliving the world skips this.
void WheelJoint2D::Release() {
    if (registered) World2D::Get().RemoveJoint(*this);
}

void WheelJoint2D::SetConnectedBody(Rigidbody2D* body) {
    connectedBody = body;
    Sync();
}

void WheelJoint2D::SetAnchor(Vector2 value) {
    anchor = value;
    Sync();
}

void WheelJoint2D::SetConnectedAnchor(Vector2 value) {
    connectedAnchor = value;
    Sync();
}

void WheelJoint2D::SetSuspension(const JointSuspension2D& value) {
    suspension = value;
    Sync();
}

float WheelJoint2D::JointTranslation() const { return joint ? joint->GetJointTranslation() : 0.0f; }

// A live joint implies a live world, as Reset nulls joint before it frees the world.
void WheelJoint2D::DestroyJoint() {
    if (joint) World2D::Get().Native()->DestroyJoint(joint);
    joint = nullptr;
}

void WheelJoint2D::Sync() {
    World2D& w = World2D::Get();
    b2World* world = w.Native();
    if (!registered || !world) return;
    // The component lookup is repeated only when the set of bodies changed. The cached version
    // starts at 0 and the world's at 1, so the first Sync looks it up.
    if (wheelBodiesVersion != w.BodiesVersion()) {
        const Rigidbody2D* own = GetComponent<Rigidbody2D>();
        wheelBody = own ? own->body : nullptr;
        wheelBodiesVersion = w.BodiesVersion();
    }
    const Rigidbody2D* other = connectedBody.Get();
    b2Body* wheel = wheelBody;
    b2Body* chassis = other ? other->body : nullptr;
    if (!IsActiveAndEnabled() || !wheel || !chassis || wheel == chassis) {
        DestroyJoint();
        return;
    }
    const float angle = suspension.angle * Mathf::Deg2Rad;
    if (joint && (builtChassis != chassis || builtWheel != wheel || builtAnchor != anchor ||
                  builtConnectedAnchor != connectedAnchor || builtAngle != angle))
        DestroyJoint();
    if (!joint) {
        b2WheelJointDef def;
        def.bodyA = chassis;
        def.bodyB = wheel;
        def.localAnchorA = ToB2(connectedAnchor);
        def.localAnchorB = ToB2(anchor);
        // The axis is in the chassis's local space: 90 degrees gives (0, 1).
        def.localAxisA.Set(std::cos(angle), std::sin(angle));
        def.collideConnected = false;
        def.userData.pointer = reinterpret_cast<uintptr_t>(this);
        joint = static_cast<b2WheelJoint*>(world->CreateJoint(&def));
        builtChassis = chassis;
        builtWheel = wheel;
        builtAnchor = anchor;
        builtConnectedAnchor = connectedAnchor;
        builtAngle = angle;
    }
    float stiffness = 0.0f, damping = 0.0f;
    b2LinearStiffness(stiffness, damping, suspension.frequency, suspension.dampingRatio, chassis, wheel);
    // Unchanged values leave here, so sleeping bodies are not woken at every step. A new joint
    // starts at 0 and 0 and normally goes on.
    if (stiffness == joint->GetStiffness() && damping == joint->GetDamping()) return;
    joint->SetStiffness(stiffness);
    joint->SetDamping(damping);
    // A retuned spring moves the wheel even when its island had gone to sleep.
    chassis->SetAwake(true);
    wheel->SetAwake(true);
}

}  // namespace Engine
