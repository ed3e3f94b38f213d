/*
 * Holds a body's settings in its own fields and mirrors them into a Box2D body while there is one.
 * Setters of settings store the value first and forward it only if the body exists; getters of
 * motion and pose ask the body and otherwise fall back to pending values or the transform. Mass,
 * centre and inertia go through ApplyMassData, which must run again after calls that make Box2D
 * recompute them. Angles are degrees at the interface and radians inside.
 */
#include "engine/physics2d/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "engine/core/Transform.h"
#include "engine/physics2d/Box2DShapes.h"
#include "engine/physics2d/World2D.h"

namespace Engine {
Rigidbody2D::~Rigidbody2D() { Release(); }

void Rigidbody2D::Awake() { World2D::Get().AddBody(*this); }
void Rigidbody2D::OnEnable() { UpdateEnabled(); }
void Rigidbody2D::OnDisable() { UpdateEnabled(); }

void Rigidbody2D::Release() {
    if (body) World2D::Get().RemoveBody(*this);
}

bool Rigidbody2D::WantsSimulation() const { return simulated && IsActiveAndEnabled(); }

bool Rigidbody2D::CanAcceptForces() const { return body && body->IsEnabled() && body->GetType() == b2_dynamicBody; }

void Rigidbody2D::UpdateEnabled() {
    if (!body) return;
    const bool wanted = WantsSimulation();
    // Without a change of state the body is left alone, so a repeated call neither moves nor wakes
    // it.
    if (body->IsEnabled() == wanted) return;
    // The pose is taken over while the body is still disabled, so enabling it enters its shapes at
    // the transform's present place and not where the body was left.
    if (wanted) {
        const Pose2D pose = PlanarPose(GetTransform());
        body->SetTransform(ToB2(pose.position), pose.angle);
    }
    body->SetEnabled(wanted);
    if (wanted) body->SetAwake(true);
}

void Rigidbody2D::ApplyMassData() {
    if (!body || body->GetType() != b2_dynamicBody) return;
    // The shapes' own mass properties at unit density give the centre and the shape of the
    // inertia; both are then scaled to the set mass.
    float area = 0.0f;
    b2Vec2 weighted(0.0f, 0.0f);
    float inertiaAtOrigin = 0.0f;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        // Fixtures without density take no part in the centre or the inertia.
        if (f->GetDensity() <= 0.0f) continue;
        b2MassData md;
        f->GetMassData(&md);
        area += md.mass;
        weighted += md.mass * md.center;
        // Box2D gives each fixture's inertia about the body's origin, so the values can simply be
        // summed.
        inertiaAtOrigin += md.I;
    }
    const b2Vec2 shapeCenter = area > 0.0f ? (1.0f / area) * weighted : b2Vec2(0.0f, 0.0f);
    const b2Vec2 center = customCenterOfMass ? ToB2(centerOfMass) : shapeCenter;
    float inertiaAtCenter = 0.0f;
    if (area > 0.0f) {
        // The parallel axis theorem moves the inertia from the origin to the shapes' centre, then
        // to the chosen one, and mass / area scales it. A unit square centred on (2, 0) has 1/6 +
        // 4 about the origin and 1/6 about its centre; mass 3 makes that 0.5.
        const float aboutShapeCenter = inertiaAtOrigin - area * b2Dot(shapeCenter, shapeCenter);
        const b2Vec2 shift = shapeCenter - center;
        inertiaAtCenter = (aboutShapeCenter + area * b2Dot(shift, shift)) * (mass / area);
    }
    // b2MassData wants the inertia about the origin, so mass times the squared distance of the
    // centre is added back: 0.5 + 3 * 4 = 12.5 for that square.
    b2MassData data;
    data.mass = mass;
    data.center = center;
    // Without solid shapes there is no inertia and Box2D keeps the body from turning.
    data.I = inertiaAtCenter > 0.0f ? inertiaAtCenter + mass * b2Dot(center, center) : 0.0f;
    body->SetMassData(&data);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    bodyType = type;
    if (!body) return;
    body->SetType(BodyTypeOf(type));
    // Changing the type makes Box2D derive the mass from the densities again, so the set mass has
    // to be restored afterwards.
    ApplyMassData();
}

void Rigidbody2D::SetSimulated(bool value) {
    simulated = value;
    UpdateEnabled();
}

void Rigidbody2D::SetMass(float value) {
    mass = value;
    ApplyMassData();
}

Vector2 Rigidbody2D::CenterOfMass() const {
    if (body && body->GetType() == b2_dynamicBody) return ToVector2(body->GetLocalCenter());
    return customCenterOfMass ? centerOfMass : Vector2(0.0f);
}

void Rigidbody2D::SetCenterOfMass(Vector2 local) {
    customCenterOfMass = true;
    centerOfMass = local;
    ApplyMassData();
}

Vector2 Rigidbody2D::WorldCenterOfMass() const {
    if (body) return ToVector2(body->GetWorldCenter());
    return Vector2(GetTransform().TransformPoint(Vector3(CenterOfMass(), 0.0f)));
}

float Rigidbody2D::Inertia() const {
    if (!body || body->GetType() != b2_dynamicBody) return 0.0f;
    const b2Vec2 c = body->GetLocalCenter();
    // GetInertia is about the body's origin; taking off the centre's share leaves the value about
    // the centre of mass, 12.5 - 3 * 4 = 0.5 for the square in ApplyMassData.
    return body->GetInertia() - body->GetMass() * b2Dot(c, c);
}

void Rigidbody2D::SetDrag(float value) {
    drag = value;
    if (body) body->SetLinearDamping(value);
}

void Rigidbody2D::SetAngularDrag(float value) {
    angularDrag = value;
    if (body) body->SetAngularDamping(value);
}

void Rigidbody2D::SetGravityScale(float value) {
    gravityScale = value;
    if (!body) return;
    body->SetGravityScale(value);
    // A sleeping body is not integrated, so it would hang still under the new scale until
    // something else woke it.
    body->SetAwake(true);
}

void Rigidbody2D::SetFreezeRotation(bool value) {
    freezeRotation = value;
    if (!body) return;
    body->SetFixedRotation(value);
    // SetFixedRotation also resets the mass data from the densities, so the set mass is applied
    // again.
    ApplyMassData();
}

Vector2 Rigidbody2D::Velocity() const { return body ? ToVector2(body->GetLinearVelocity()) : pendingVelocity; }

void Rigidbody2D::SetVelocity(Vector2 value) {
    if (body)
        body->SetLinearVelocity(ToB2(value));
    else
        pendingVelocity = value;
}

float Rigidbody2D::AngularVelocity() const {
    return (body ? body->GetAngularVelocity() : pendingAngularVelocity) * Mathf::Rad2Deg;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    // Converted before the branch because the pending value is kept in radians as well.
    const float radians = degreesPerSecond * Mathf::Deg2Rad;
    if (body)
        body->SetAngularVelocity(radians);
    else
        pendingAngularVelocity = radians;
}

Vector2 Rigidbody2D::Position() const {
    return body ? ToVector2(body->GetPosition()) : PlanarPose(GetTransform()).position;
}

float Rigidbody2D::Rotation() const {
    return (body ? body->GetAngle() : PlanarPose(GetTransform()).angle) * Mathf::Rad2Deg;
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (!CanAcceptForces()) return;
    // An impulse changes the velocity at once, while a force is gathered and acts over the next
    // step. The `true` wakes a sleeping body, which would otherwise ignore either.
    if (mode == ForceMode2D::Impulse)
        body->ApplyLinearImpulseToCenter(ToB2(force), true);
    else
        body->ApplyForceToCenter(ToB2(force), true);
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode) {
    if (!CanAcceptForces()) return;
    if (mode == ForceMode2D::Impulse)
        body->ApplyLinearImpulse(ToB2(force), ToB2(position), true);
    else
        body->ApplyForce(ToB2(force), ToB2(position), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!CanAcceptForces()) return;
    if (mode == ForceMode2D::Impulse)
        body->ApplyAngularImpulse(torque, true);
    else
        body->ApplyTorque(torque, true);
}

}  // namespace Engine
