/*
 * Keeps a collider's Box2D fixtures in line with its settings. A changed setting goes through
 * Refresh, which has World2D rebuild a registered collider and drops the shapes an inactive one
 * kept. AddShape creates fixtures on `carrier`, so that body must be set before shapes are added.
 */
#include "engine/physics2d/Collider2D.h"

#include <algorithm>

#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics2d/World2D.h"

namespace Engine {

Collider2D::~Collider2D() {
    // The derived part is already destroyed here, so nothing reached from this call may use
    // CreateShapes.
    if (listed) World2D::Get().ForgetCollider(*this);
}

Rigidbody2D* Collider2D::AttachedRigidbody() const { return attached.Get(); }

void Collider2D::SetIsTrigger(bool value) {
    if (isTrigger == value) return;
    isTrigger = value;
    Refresh();
}

void Collider2D::SetOffset(Vector2 value) {
    if (offset == value) return;
    offset = value;
    Refresh();
}

void Collider2D::SetFriction(float value) {
    if (friction == value) return;
    friction = value;
    Refresh();
}

void Collider2D::SetBounciness(float value) {
    if (bounciness == value) return;
    bounciness = value;
    Refresh();
}

void Collider2D::OnEnable() { World2D::Get().AddCollider(*this); }

void Collider2D::OnDisable() { World2D::Get().RemoveCollider(*this); }

void Collider2D::AddShape(const b2Shape& shape) {
    b2FixtureDef def;
    def.shape = &shape;
    def.isSensor = isTrigger;
    // Triggers add no mass; the body's inertia comes from its solid shapes.
    def.density = isTrigger ? 0.0f : 1.0f;
    def.friction = friction;
    def.restitution = bounciness;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    fixtures.push_back(carrier->CreateFixture(&def));
}

void Collider2D::Refresh() {
    if (registered)
        World2D::Get().Build(*this);
    else if (built)
        DestroyShapes();
}

void Collider2D::DestroyShapes() {
    // Held aside because `attached` is reset below, while the body's mass data is to be recomputed
    // only once the fixtures are gone.
    const Handle<Rigidbody2D> previous = attached;
    if (ownBody) {
        // Destroying the body destroys its fixtures.
        fixtures.clear();
        World2D::Get().Native()->DestroyBody(ownBody);
        ownBody = nullptr;
    } else {
        for (b2Fixture* f : fixtures) carrier->DestroyFixture(f);
        fixtures.clear();
    }
    carrier = nullptr;
    attached.Reset();
    placement.Clear();
    built = false;
    if (Rigidbody2D* body = previous.Get()) body->ApplyMassData();
}

// Drops the pointer without destroying the fixture; the link to the body goes only with the last
// one.
void Collider2D::ForgetFixture(b2Fixture* fixture) {
    std::erase(fixtures, fixture);
    if (!fixtures.empty()) return;
    carrier = nullptr;
    attached.Reset();
    built = false;
}

}  // namespace Engine
