#pragma once

#include <box2d/box2d.h>

#include <vector>

#include "engine/core/Object.h"

namespace Engine {

class Collider2D;

// Internal to engine/physics2d: Box2D's callbacks into the world.
// - Filtering: the layer collision matrix (Box2D's own filter bits have only 16 categories).
// - Contacts: counts the touching fixture contacts of every trigger pair of colliders; the
//   first one of a pair queues one trigger-enter, delivered after the step by Dispatch.
// - Destruction: a destroyed body takes its fixtures and joints with it; their colliders and
//   wheel joints forget them and are rebuilt at the next step.
// The buffers keep their capacity, so steady stepping allocates nothing.
class WorldCallbacks2D final : public b2ContactFilter, public b2ContactListener, public b2DestructionListener {
public:
    WorldCallbacks2D();

    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;

    // Sends the queued trigger-enters: to each collider's object and, when it differs, to its
    // body's object, the trigger side first. Colliders destroyed or disabled by then are skipped.
    void Dispatch();
    void Clear();

private:
    struct TouchingPair {
        ObjectId a, b;
        int contacts;
    };
    struct Enter {
        Handle<Collider2D> trigger, other;
    };

    static void Deliver(const Handle<Collider2D>& self, const Handle<Collider2D>& other);
    TouchingPair* Find(ObjectId a, ObjectId b);

    std::vector<TouchingPair> pairs;
    std::vector<Enter> enters;
};

// The collider a fixture was made for.
inline Collider2D* ColliderOf(const b2Fixture* fixture) {
    // Box2D only offers the user data through a non-const accessor.
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

}  // namespace Engine
