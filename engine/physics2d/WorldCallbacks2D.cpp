/*
 * Turns Box2D's per-fixture callbacks into per-collider trigger events. Begin and end contacts
 * keep a count per pair of colliders, and the first contact queues an enter. Game code runs only
 * from Dispatch, because bodies cannot be created or destroyed while Box2D is reporting contacts.
 */
#include "engine/physics2d/WorldCallbacks2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics2d/WheelJoint2D.h"
#include "engine/physics2d/World2D.h"

namespace Engine {
namespace {

constexpr size_t kPairCapacity = 256;
constexpr size_t kEnterCapacity = 64;

// Gives a pair one key whichever way Box2D orders its fixtures: indices 7 and 3 are stored as 3
// and 7.
bool Before(ObjectId a, ObjectId b) { return a.index != b.index ? a.index < b.index : a.generation < b.generation; }

}  // namespace

WorldCallbacks2D::WorldCallbacks2D() {
    pairs.reserve(kPairCapacity);
    enters.reserve(kEnterCapacity);
}

bool WorldCallbacks2D::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    const Collider2D* a = ColliderOf(fixtureA);
    const Collider2D* b = ColliderOf(fixtureB);
    return World2D::Get().LayersCollide(a->builtLayer, b->builtLayer);
}

WorldCallbacks2D::TouchingPair* WorldCallbacks2D::Find(ObjectId a, ObjectId b) {
    for (TouchingPair& p : pairs)
        if (p.a == a && p.b == b) return &p;
    return nullptr;
}

void WorldCallbacks2D::BeginContact(b2Contact* contact) {
    const b2Fixture* fa = contact->GetFixtureA();
    const b2Fixture* fb = contact->GetFixtureB();
    if (!fa->IsSensor() && !fb->IsSensor()) return;
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    ObjectId ia = a->Id(), ib = b->Id();
    if (Before(ib, ia)) std::swap(ia, ib);
    if (TouchingPair* p = Find(ia, ib)) {
        ++p->contacts;
        return;
    }
    pairs.push_back({ia, ib, 1});
    // With two sensors, A counts as the trigger, which affects just the order of delivery.
    if (fa->IsSensor())
        enters.push_back({a, b});
    else
        enters.push_back({b, a});
}

void WorldCallbacks2D::EndContact(b2Contact* contact) {
    const b2Fixture* fa = contact->GetFixtureA();
    const b2Fixture* fb = contact->GetFixtureB();
    if (!fa->IsSensor() && !fb->IsSensor()) return;
    ObjectId ia = ColliderOf(fa)->Id(), ib = ColliderOf(fb)->Id();
    if (Before(ib, ia)) std::swap(ia, ib);
    TouchingPair* p = Find(ia, ib);
    // Two touching fixture contacts count 2, 1, 0; the pair goes at 0, so a later touch queues a
    // new enter. The last pair fills the gap, as order does not matter.
    if (!p || --p->contacts > 0) return;
    *p = pairs.back();
    pairs.pop_back();
}

// Called for joints that go with a destroyed body, not for an explicit DestroyJoint.
void WorldCallbacks2D::SayGoodbye(b2Joint* joint) {
    if (auto* owner = reinterpret_cast<WheelJoint2D*>(joint->GetUserData().pointer)) owner->joint = nullptr;
}

void WorldCallbacks2D::SayGoodbye(b2Fixture* fixture) { ColliderOf(fixture)->ForgetFixture(fixture); }

void WorldCallbacks2D::Deliver(const Handle<Collider2D>& self, const Handle<Collider2D>& other) {
    Collider2D* s = self.Get();
    Collider2D* o = other.Get();
    if (!s || !o || !s->IsActiveAndEnabled() || !o->IsActiveAndEnabled()) return;
    // Taken before the callback, which may detach or destroy the body.
    const Handle<Rigidbody2D> body = s->AttachedRigidbody();
    s->GetGameObject().SendTriggerEnter2D(*o);
    // The callbacks may have disabled or destroyed any of them.
    s = self.Get();
    o = other.Get();
    Rigidbody2D* b = body.Get();
    if (!s || !o || !b || !s->IsActiveAndEnabled() || !o->IsActiveAndEnabled()) return;
    // A body on the collider's own object was already told above.
    if (&b->GetGameObject() != &s->GetGameObject()) b->GetGameObject().SendTriggerEnter2D(*o);
}

void WorldCallbacks2D::Dispatch() {
    for (size_t i = 0; i < enters.size(); ++i) {
        // Copied, because a callback that resets the world clears the queue; the size test then
        // ends the loop.
        const Enter enter = enters[i];
        Deliver(enter.trigger, enter.other);
        Deliver(enter.other, enter.trigger);
    }
    enters.clear();
}

void WorldCallbacks2D::Clear() {
    pairs.clear();
    enters.clear();
}

}  // namespace Engine
