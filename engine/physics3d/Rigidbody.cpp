/*
 * Holds the body's settings and passes them on to its Bullet body, which World3D creates in
 * AddBody on Awake. Setters called earlier only store their field, and AddBody reads it later;
 * velocities and forces are dropped without a body. Changes of mass, gravity or kind go through
 * Rebuild, which takes the body out of the world and lets UpdateMembership put it back at the
 * transform's pose.
 */
#include "engine/physics3d/Rigidbody.h"

#include "engine/core/Transform.h"
#include "engine/physics3d/World3D.h"

namespace Engine {

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
    // World3D::Reset clears the flag, so a component that outlives the reset does not unregister
    // again.
    if (registered) World3D::Get().RemoveBody(*this);
}

void Rigidbody::Awake() { World3D::Get().AddBody(*this); }
void Rigidbody::OnEnable() { World3D::Get().UpdateMembership(*this); }
void Rigidbody::OnDisable() { World3D::Get().UpdateMembership(*this); }

void Rigidbody::Rebuild() {
    World3D& w = World3D::Get();
    if (inWorld) {
        // Bullet picks the collision filter from the body's flags when it is added, so the flags
        // change while it is out. Clearing inWorld makes UpdateMembership see a difference and add
        // it again.
        w.Native()->removeRigidBody(body.get());
        inWorld = false;
    }
    if (kinematic) {
        body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        body->setMassProps(0, btVector3(0, 0, 0));
        body->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        body->setCollisionFlags(body->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        btVector3 inertia(0, 0, 0);
        // Without child shapes the inertia stays zero, which Bullet reads as a body that no torque
        // can turn.
        if (shape->getNumChildShapes() > 0) shape->calculateLocalInertia(mass, inertia);
        body->setMassProps(mass, inertia);
        // The plain setter leaves DISABLE_DEACTIVATION in place; only the forced one lets a
        // formerly kinematic body sleep again.
        body->forceActivationState(ACTIVE_TAG);
    }
    body->updateInertiaTensor();
    // World gravity reaches a body only while the flag is clear; re-entering the world resets it.
    if (useGravity && !kinematic)
        body->setFlags(body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    else
        body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body->setGravity(useGravity && !kinematic ? ToBt(w.Gravity()) : btVector3(0, 0, 0));
    w.UpdateMembership(*this);
}

void Rigidbody::SetIsKinematic(bool value) {
    if (kinematic == value) return;
    kinematic = value;
    if (!body) return;
    const btTransform pose = BulletPose(GetTransform());
    body->setWorldTransform(pose);
    body->setInterpolationWorldTransform(pose);
    body->setLinearVelocity(btVector3(0, 0, 0));
    body->setAngularVelocity(btVector3(0, 0, 0));
    Rebuild();
}

void Rigidbody::SetUseGravity(bool value) {
    useGravity = value;
    if (body) Rebuild();
}

void Rigidbody::SetMass(float value) {
    mass = value;
    if (body) Rebuild();
}

Vector3 Rigidbody::Velocity() const { return body ? ToVector3(body->getLinearVelocity()) : Vector3(0.0f); }

void Rigidbody::SetVelocity(Vector3 value) {
    if (!body) return;
    body->setLinearVelocity(ToBt(value));
    // A sleeping body is not integrated, so without waking it the new velocity would have no
    // effect.
    body->activate(true);
}

Vector3 Rigidbody::AngularVelocity() const { return body ? ToVector3(body->getAngularVelocity()) : Vector3(0.0f); }

void Rigidbody::SetAngularVelocity(Vector3 radiansPerSecond) {
    if (!body) return;
    body->setAngularVelocity(ToBt(radiansPerSecond));
    body->activate(true);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (!body || kinematic) return;
    if (mode == ForceMode::Impulse)
        body->applyCentralImpulse(ToBt(force));
    else
        body->applyCentralForce(ToBt(force));
    body->activate(true);
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
    if (!body || kinematic) return;
    // Bullet wants the offset from the centre of mass in world axes: a body at (1, 0, 0) pushed at
    // (1, 2, 0) has the arm (0, 2, 0), and a force of (3, 0, 0) there gives the torque (0, 0, -6).
    const btVector3 arm = ToBt(position) - body->getWorldTransform().getOrigin();
    if (mode == ForceMode::Impulse)
        body->applyImpulse(ToBt(force), arm);
    else
        body->applyForce(ToBt(force), arm);
    body->activate(true);
}

Vector3 Rigidbody::Position() const {
    return body ? ToVector3(body->getWorldTransform().getOrigin()) : GetTransform().Position();
}

Quaternion Rigidbody::Rotation() const {
    return body ? ToQuaternion(body->getWorldTransform().getRotation()) : GetTransform().Rotation();
}

}  // namespace Engine
