/*
 * Answers contact and shape questions about the Box2D world held by World2D, and passes world
 * settings on to it. The circle and ray queries call EnablePending first, then walk the broad
 * phase with a small callback object that filters by layer, runs the exact shape test and keeps
 * the result. The touching tests read a body's contact list instead, so they tell what the last
 * step found. The closest-point searches visit the fixtures directly and fold them into one
 * running minimum, ending early once the position lies inside a shape.
 */
#include "engine/physics2d/Physics2D.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics2d/Box2DShapes.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics2d/World2D.h"

namespace Engine {
namespace {

// Longer rays (an infinite distance included) are cut to this length.
constexpr float kMaxRayDistance = 1e6f;

bool ValidLayer(int layer) { return layer >= 0 && layer < 32; }

// The unsigned cast makes the shift fill with zeros, so a mask of -1 gives exactly 1 for layer 31
// as for layer 0. The layer must lie in 0..31, since a wider shift is undefined.
bool InMask(const Collider2D& collider, int32_t layerMask) {
    return (static_cast<uint32_t>(layerMask) >> collider.GetGameObject().Layer()) & 1u;
}

// Whether a touching contact of `body` joins one of `own`'s shapes (any shape of the body
// when `own` is null) to a collider on one of the layers.
bool TouchesLayers(const b2Body* body, const Collider2D* own, int32_t layerMask) {
    if (!body) return false;
    for (const b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next) {
        const b2Contact* contact = edge->contact;
        // Box2D keeps a contact for as long as the bounding boxes overlap, so a listed pair need
        // not touch.
        if (!contact->IsTouching()) continue;
        const b2Fixture* a = contact->GetFixtureA();
        const b2Fixture* b = contact->GetFixtureB();
        const b2Fixture* other = nullptr;
        // A body can carry several colliders, and its list holds the contacts of them all. Those
        // without a shape of `own` leave `other` null and are skipped.
        if (own)
            other = ColliderOf(a) == own ? b : (ColliderOf(b) == own ? a : nullptr);
        else
            other = a->GetBody() == body ? b : a;
        if (other && InMask(*ColliderOf(other), layerMask)) return true;
    }
    return false;
}

struct Nearest {
    Vector2 point;
    // Infinite at first, so the first shape measured replaces it; when none is, `point` keeps the
    // position it was seeded with.
    float distance = std::numeric_limits<float>::infinity();
};

// Folds the shapes of one fixture into the nearest point found so far; true when the
// position lies inside (or on) one of them.
bool NearestOnFixture(const b2Fixture* fixture, Vector2 position, Nearest& nearest) {
    const b2Shape* shape = fixture->GetShape();
    const b2Transform& xf = fixture->GetBody()->GetTransform();
    if (shape->GetType() == b2Shape::e_circle) {
        const auto* circle = static_cast<const b2CircleShape*>(shape);
        const Vector2 center = ToVector2(b2Mul(xf, circle->m_p));
        const Vector2 d = position - center;
        const float length = glm::length(d);
        // Also catches a position at the centre, which keeps the division by `length` below from
        // dividing by zero. With radius 1 around (0, 0), position (3, 4) has length 5, hence
        // distance 4 and nearest point (0.6, 0.8).
        if (length <= circle->m_radius) return true;
        const float distance = length - circle->m_radius;
        if (distance < nearest.distance) nearest = {center + d * (circle->m_radius / length), distance};
        return false;
    }
    // Polygons, edges and chain links: their core geometry, without Box2D's skin radius.
    const b2Vec2 target = ToB2(position);
    // A chain has one child per edge and each is measured by itself; the other shapes have a
    // single child.
    for (int32 child = 0; child < shape->GetChildCount(); ++child) {
        b2DistanceInput input;
        input.proxyA.Set(shape, child);
        input.proxyB.Set(&target, 1, 0.0f);
        input.transformA = xf;
        input.transformB.SetIdentity();
        input.useRadii = false;
        b2SimplexCache cache;
        // A zero count makes b2Distance start afresh instead of from an earlier simplex.
        cache.count = 0;
        b2DistanceOutput output;
        b2Distance(&output, &cache, &input);
        // Overlap comes out as zero or a tiny rounding remainder, so the small tolerance counts as
        // being on the shape.
        if (output.distance <= 10.0f * b2_epsilon) return true;
        if (output.distance < nearest.distance) nearest = {ToVector2(output.pointA), output.distance};
    }
    return false;
}

class OverlapCircleQuery final : public b2QueryCallback {
public:
    OverlapCircleQuery(Vector2 point, float radius, int32_t layerMask) : layerMask(layerMask) {
        circle.m_p = ToB2(point);
        circle.m_radius = radius;
        // The circle already holds world coordinates, so its transform is the identity, both here
        // and in the exact test.
        circle.ComputeAABB(&bounds, b2Transform(b2Vec2(0.0f, 0.0f), b2Rot(0.0f)), 0);
    }

    // Returning true continues the world query and false ends it, so the collider found is the
    // first one reported, not the nearest.
    bool ReportFixture(b2Fixture* fixture) override {
        Collider2D* collider = ColliderOf(fixture);
        if (!InMask(*collider, layerMask)) return true;
        const b2Shape* shape = fixture->GetShape();
        b2Transform identity;
        identity.SetIdentity();
        for (int32 child = 0; child < shape->GetChildCount(); ++child) {
            // The broad phase reports enlarged boxes; the fixture's own box rejects near misses
            // cheaply before the exact test.
            if (!b2TestOverlap(fixture->GetAABB(child), bounds)) continue;
            if (b2TestOverlap(&circle, 0, shape, child, identity, fixture->GetBody()->GetTransform())) {
                found = collider;
                return false;
            }
        }
        return true;
    }

    b2CircleShape circle;
    b2AABB bounds;
    int32_t layerMask;
    Collider2D* found = nullptr;
};

// The nearest hit among the fixtures on the mask. Walks Box2D's broad phase as b2World::RayCast
// does, but tests a fixture's layer before its shape, so the shapes a ray ignores (the rover's
// own parts, coins, triggers) cost no exact test; the traversal and the hit found are the same.
class NearestRayQuery {
public:
    NearestRayQuery(const b2BroadPhase& broadPhase, int32_t layerMask) : broadPhase(broadPhase), layerMask(layerMask) {}

    // The returned fraction becomes the limit for the rest of the walk. Ignored and missed
    // fixtures return the current limit unchanged, while a hit shortens it: after a hit at 0.6, a
    // fixture at 0.8 no longer counts but one at 0.4 does. A later hit may therefore overwrite
    // `hit` without comparing. Fractions stay relative to the full segment from p1 to p2.
    float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
        const auto* proxy = static_cast<const b2FixtureProxy*>(broadPhase.GetUserData(proxyId));
        b2Fixture* fixture = proxy->fixture;
        Collider2D* collider = ColliderOf(fixture);
        if (!InMask(*collider, layerMask)) return input.maxFraction;  // pass through
        b2RayCastOutput output;
        if (!fixture->RayCast(&output, input, proxy->childIndex)) return input.maxFraction;
        const float fraction = output.fraction;
        hit.collider = collider;
        hit.point = ToVector2((1.0f - fraction) * input.p1 + fraction * input.p2);
        hit.normal = ToVector2(output.normal);
        hit.fraction = fraction;
        return fraction;  // only nearer hits from here on
    }

    const b2BroadPhase& broadPhase;
    int32_t layerMask;
    RaycastHit2D hit;
};

}  // namespace

void Physics2D::Init() { World2D::Get().Start(); }

void Physics2D::Reset() { World2D::Get().Reset(); }

Vector2 Physics2D::Gravity() { return World2D::Get().Gravity(); }

void Physics2D::SetGravity(Vector2 gravity) { World2D::Get().SetGravity(gravity); }

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) {
        Log::Error("[Physics2D]: layers " + std::to_string(layerA) + " and " + std::to_string(layerB) +
                   " must be within 0..31");
        return;
    }
    World2D::Get().SetLayersCollide(layerA, layerB, !ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
    // An invalid layer reads as not ignored, without the error that the setter logs.
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) return false;
    return !World2D::Get().LayersCollide(layerA, layerB);
}

bool Physics2D::IsTouchingLayers(const Collider2D& collider, int32_t layerMask) {
    return TouchesLayers(collider.carrier, &collider, layerMask);
}

bool Physics2D::IsTouchingLayers(const Rigidbody2D& body, int32_t layerMask) {
    return TouchesLayers(body.body, nullptr, layerMask);
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, int32_t layerMask) {
    World2D::Get().EnablePending();
    const b2World* world = World2D::Get().Native();
    // The negated comparison rejects a NaN radius as well as a negative one.
    if (!world || !(radius >= 0.0f)) return nullptr;
    OverlapCircleQuery query(point, radius, layerMask);
    world->QueryAABB(&query, query.bounds);
    return query.found;
}

Vector2 Physics2D::ClosestPoint(Vector2 position, const Collider2D& collider) {
    // An inactive collider's kept shapes are not there.
    if (!collider.registered) return position;
    World2D::Get().EnablePending();
    Nearest nearest{position};
    // Lying inside one fixture settles the answer, whatever distances the earlier ones gave.
    for (const b2Fixture* f : collider.fixtures)
        if (NearestOnFixture(f, position, nearest)) return position;
    return nearest.point;
}

Vector2 Physics2D::ClosestPoint(Vector2 position, const Rigidbody2D& body) {
    Nearest nearest{position};
    if (!body.body) return position;
    for (const b2Fixture* f = body.body->GetFixtureList(); f; f = f->GetNext())
        if (NearestOnFixture(f, position, nearest)) return position;
    return nearest.point;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int32_t layerMask) {
    World2D::Get().EnablePending();
    const b2World* world = World2D::Get().Native();
    const float length = glm::length(direction);
    // NaN fails these comparisons too, and a zero direction is turned away before `length`
    // divides.
    if (!world || !(distance > 0.0f) || !(length > 0.0f)) return {};
    const float reach = std::min(distance, kMaxRayDistance);
    const b2BroadPhase& broadPhase = world->GetContactManager().m_broadPhase;
    NearestRayQuery query(broadPhase, layerMask);
    b2RayCastInput input;
    input.p1 = ToB2(origin);
    // The direction need not be normalized: (0, 2) with a reach of 10 is scaled by 5 and ends 10
    // units up.
    input.p2 = ToB2(origin + direction * (reach / length));
    input.maxFraction = 1.0f;
    broadPhase.RayCast(&query, input);
    // A hit at fraction 0.25 of a reach of 10 lies at distance 2.5; a miss leaves both at zero.
    query.hit.distance = query.hit.fraction * reach;
    return query.hit;
}

}  // namespace Engine
