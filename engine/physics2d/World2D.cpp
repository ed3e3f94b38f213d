/*
 * Owns the Box2D world and carries poses both ways between scene transforms and bodies. The Add
 * methods start the world on demand and register components; the hooked step then syncs them,
 * advances the solver and writes poses back. Counters for the set of bodies and the layer matrix,
 * together with what each component recorded when it was last built or synced, let unchanged
 * objects be skipped. Game callbacks run from a separate hook, outside the solver step.
 */
#include "engine/physics2d/World2D.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Box2DShapes.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics2d/WheelJoint2D.h"
#include "engine/runtime/PlayerLoop.h"

namespace Engine {
namespace {

constexpr size_t kRegistryCapacity = 64;

// Uses the heading of the rotated x axis: a quarter turn about z sends it to (0, 1, 0) and gives
// pi/2.
float PlanarAngle(const Quaternion& rotation) {
    const Vector3 x = rotation * Vector3(1.0f, 0.0f, 0.0f);
    return std::atan2(x.y, x.x);
}

float WrapAngle(float radians) {
    float a = std::remainder(radians, 2.0f * Mathf::PI);
    if (a <= -Mathf::PI) a += 2.0f * Mathf::PI;
    return a;
}

// A transform moved by more than float noise away from where its body is.
bool Moved(const Pose2D& pose, b2Vec2 position, float angle) {
    // The tolerance grows with distance from the origin, as float spacing does: 1e-5 within one
    // unit, 0.005 at 500 units.
    const float tolerance = 1e-5f * std::max(1.0f, glm::length(pose.position));
    return glm::distance(pose.position, ToVector2(position)) > tolerance ||
           std::fabs(WrapAngle(pose.angle - angle)) > 1e-5f;
}

Matrix4x4 LocalMatrix(const Transform& t) {
    Matrix4x4 m = glm::translate(Matrix4x4(1.0f), t.LocalPosition()) * glm::mat4_cast(t.LocalRotation());
    return glm::scale(m, t.LocalScale());
}

// The collider's own space mapped into its body's frame: the local poses from the collider
// up to the body's object, under the body object's scale (the body frame itself has none).
// Built from local values only, so it is bit-for-bit stable while the body moves.
Affine2D ShapeMap(const Transform& collider, const Rigidbody2D& body) {
    const Transform& top = body.GetTransform();
    Matrix4x4 m(1.0f);
    // Each parent is multiplied on the left, stopping below the body's object. For a collider on
    // that object itself the loop does nothing and just the scale remains.
    for (const Transform* t = &collider; t && t != &top; t = t->Parent()) m = LocalMatrix(*t) * m;
    const Vector3 s = top.LossyScale();
    return Affine2D::FromMatrix(glm::scale(Matrix4x4(1.0f), Vector3(s.x, s.y, 1.0f)) * m);
}

Affine2D OwnScaleMap(const Transform& t) { return Affine2D::Scale(Vector2(t.LossyScale())); }

// Moves a body that follows its transform, unless it is there already.
void Place(b2Body& body, const Pose2D& pose) {
    // Compared exactly, unlike Moved, because here the transform alone decides the pose. An equal
    // pose skips SetTransform and its broad phase update.
    if (pose.position != ToVector2(body.GetPosition()) || pose.angle != body.GetAngle())
        body.SetTransform(ToB2(pose.position), pose.angle);
}

int Depth(const Transform& t) {
    int depth = 0;
    for (const Transform* p = t.Parent(); p; p = p->Parent()) ++depth;
    return depth;
}

}  // namespace

Pose2D PlanarPose(const Transform& transform) {
    return {Vector2(transform.Position()), PlanarAngle(transform.Rotation())};
}

World2D& World2D::Get() {
    // Never destroyed: components may outlive static destruction at exit.
    static World2D* instance = [] {
        auto* w = new World2D;
        // All bits set: every layer collides with every other until told otherwise.
        w->collisionMasks.fill(~0u);
        w->bodies.reserve(kRegistryCapacity);
        w->colliders.reserve(kRegistryCapacity);
        w->pendingEnable.reserve(kRegistryCapacity);
        w->joints.reserve(kRegistryCapacity);
        return w;
    }();
    return *instance;
}

b2World& World2D::Start() {
    if (!world) {
        world = std::make_unique<b2World>(ToB2(gravity));
        // b2World keeps raw pointers to these callbacks, which live in the same undestroyed
        // instance.
        world->SetContactFilter(&callbacks);
        world->SetContactListener(&callbacks);
        world->SetDestructionListener(&callbacks);
    }
    // A hook id of 0 means not registered; Reset puts it back to 0 so a later Start hooks in
    // again.
    if (stepHook == 0) {
        stepHook = PlayerLoop::AddHook(PlayerLoop::Hook::PhysicsStep, [] { World2D::Get().Step(); });
        dispatchHook = PlayerLoop::AddHook(PlayerLoop::Hook::PhysicsStep, [] { World2D::Get().callbacks.Dispatch(); });
    }
    return *world;
}

// Destroying a b2World does not report its fixtures and joints through SayGoodbye, so the
// components' pointers into it are cleared by hand before the world goes.
void World2D::Reset() {
    for (Rigidbody2D* b : bodies) b->body = nullptr;
    for (Collider2D* c : colliders) {
        c->fixtures.clear();
        c->carrier = nullptr;
        c->ownBody = nullptr;
        c->attached.Reset();
        c->placement.Clear();
        c->built = false;
        c->registered = false;
        c->listed = false;
        c->pendingEnable = false;
    }
    for (WheelJoint2D* j : joints) {
        j->joint = nullptr;
        j->registered = false;
    }
    bodies.clear();
    colliders.clear();
    pendingEnable.clear();
    joints.clear();
    callbacks.Clear();
    world.reset();
    gravity = Vector2(0.0f, -9.81f);
    collisionMasks.fill(~0u);
    // The versions count on rather than return to 1, so a version stored by a surviving component
    // does not match the new world by chance.
    ++matrixVersion;
    ++bodiesVersion;
    PlayerLoop::RemoveHook(stepHook);
    PlayerLoop::RemoveHook(dispatchHook);
    stepHook = dispatchHook = 0;
}

void World2D::SetGravity(Vector2 value) {
    gravity = value;
    if (world) world->SetGravity(ToB2(value));
}

// Turning off layers 2 and 5 clears bit 5 of mask 2 and bit 2 of mask 5; both are written because
// LayersCollide reads one direction. Layers must lie in 0 to 31, the array's size and the mask's
// width.
void World2D::SetLayersCollide(int a, int b, bool collide) {
    const auto set = [collide](uint32_t& mask, int bit) {
        if (collide)
            mask |= 1u << bit;
        else
            mask &= ~(1u << bit);
    };
    set(collisionMasks[static_cast<size_t>(a)], b);
    set(collisionMasks[static_cast<size_t>(b)], a);
    // Makes SyncCollider refilter fixtures that already exist.
    ++matrixVersion;
}

void World2D::AddBody(Rigidbody2D& rb) {
    b2World& w = Start();
    const Pose2D pose = PlanarPose(rb.GetTransform());
    b2BodyDef def;
    def.type = BodyTypeOf(rb.bodyType);
    def.position = ToB2(pose.position);
    def.angle = pose.angle;
    def.linearVelocity = ToB2(rb.pendingVelocity);
    def.angularVelocity = rb.pendingAngularVelocity;
    def.linearDamping = rb.drag;
    def.angularDamping = rb.angularDrag;
    def.gravityScale = rb.gravityScale;
    def.fixedRotation = rb.freezeRotation;
    def.enabled = rb.WantsSimulation();
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    rb.body = w.CreateBody(&def);
    rb.ApplyMassData();
    bodies.push_back(&rb);
    // Wheel joints watch this version too, to renew their cached body.
    ++bodiesVersion;
}

void World2D::RemoveBody(Rigidbody2D& rb) {
    // Colliders carried by the body lose their shapes with it and look for a new carrier at
    // the next step (also those whose shapes were all too small to exist).
    for (Collider2D* c : colliders) {
        // Carriers are matched by pointer, so this loop has to run while rb.body is still set.
        if (c->carrier != rb.body) continue;
        c->fixtures.clear();
        c->carrier = nullptr;
        c->attached.Reset();
        c->built = false;
    }
    // Wheel joints on this body are destroyed with it; SayGoodbye nulls their pointers.
    world->DestroyBody(rb.body);
    rb.body = nullptr;
    std::erase(bodies, &rb);
    ++bodiesVersion;
}

void World2D::AddCollider(Collider2D& c) {
    Start();
    if (!c.listed) colliders.push_back(&c);
    c.listed = true;
    c.registered = true;
    // A static collider that kept its shapes needs only its body switched on again, which waits
    // for EnablePending.
    if (c.built && c.ownBody)
        QueueEnable(c);
    else
        Build(c);
}

void World2D::RemoveCollider(Collider2D& c) {
    c.registered = false;
    // The queue entry stays behind and is skipped by its cleared flag. Enabling again before the
    // next step adds a second entry; the first one processed clears the flag, so the second does
    // nothing.
    c.pendingEnable = false;
    // Without proxies in the broad phase it collides, triggers and is found by nothing.
    if (c.built && c.ownBody)
        c.ownBody->SetEnabled(false);
    else
        c.DestroyShapes();
}

void World2D::ForgetCollider(Collider2D& c) {
    c.DestroyShapes();
    c.registered = false;
    c.listed = false;
    std::erase(colliders, &c);
    std::erase(pendingEnable, &c);
}

void World2D::QueueEnable(Collider2D& c) {
    if (c.pendingEnable) return;
    c.pendingEnable = true;
    pendingEnable.push_back(&c);
}

void World2D::EnablePending() {
    // Bodies cannot be enabled while Box2D is stepping; the queue is kept for a later call.
    if (!world || world->IsLocked()) return;
    // Syncing may rebuild a collider; it stays queued once, as its flag is still set.
    for (size_t i = 0; i < pendingEnable.size(); ++i) {
        Collider2D& c = *pendingEnable[i];
        if (!c.pendingEnable) continue;
        // Synced before enabling, so the shapes enter the broad phase at the current pose.
        SyncCollider(c);
        c.pendingEnable = false;
        // The sync may have moved the collider onto a Rigidbody2D, leaving no body of its own to
        // enable.
        if (c.ownBody) c.ownBody->SetEnabled(true);
    }
    pendingEnable.clear();
}

// Only lists the component; the Box2D joint is made by its Sync once both bodies are there.
void World2D::AddJoint(WheelJoint2D& j) {
    Start();
    j.registered = true;
    joints.push_back(&j);
}

void World2D::RemoveJoint(WheelJoint2D& j) {
    j.DestroyJoint();
    j.registered = false;
    std::erase(joints, &j);
}

// Scans all bodies for each ancestor, so SyncCollider calls it only after its placement check
// fails.
Rigidbody2D* World2D::FindBody(const Transform& transform) const {
    for (const Transform* t = &transform; t; t = t->Parent()) {
        const GameObject* object = &t->GetGameObject();
        for (Rigidbody2D* b : bodies)
            if (&b->GetGameObject() == object) return b;
    }
    return nullptr;
}

// With a Rigidbody2D at or above it, the collider's shapes go on that body, mapped into its frame.
// Otherwise it gets a static body of its own at its planar pose, and the map holds scale alone.
void World2D::Build(Collider2D& c) {
    c.DestroyShapes();
    const Transform& t = c.GetTransform();
    Rigidbody2D* rb = FindBody(t);
    Affine2D map;
    if (rb) {
        c.carrier = rb->body;
        map = ShapeMap(t, *rb);
    } else {
        const Pose2D pose = PlanarPose(t);
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToB2(pose.position);
        def.angle = pose.angle;
        // Its shapes enter the broad phase once, when it is enabled where it then is.
        def.enabled = false;
        c.ownBody = world->CreateBody(&def);
        c.carrier = c.ownBody;
        c.placedWorldVersion = t.WorldVersion();
        map = OwnScaleMap(t);
        QueueEnable(c);
    }
    c.attached = rb;
    c.builtMap = map;
    // Recorded before the fixtures are made, since ShouldCollide reads builtLayer and not the
    // object's live layer.
    c.builtLayer = c.GetGameObject().Layer();
    c.builtMatrixVersion = matrixVersion;
    c.placement.Record(t, rb ? &rb->GetTransform() : nullptr, bodiesVersion);
    c.CreateShapes(map);
    c.built = true;
    // Adding fixtures can make Box2D recompute the body's mass, so the Rigidbody2D's mass data is
    // applied again afterwards.
    if (rb) rb->ApplyMassData();
}

void World2D::ApplyFilter(Collider2D& c) {
    c.builtLayer = c.GetGameObject().Layer();
    c.builtMatrixVersion = matrixVersion;
    // Refilter makes Box2D ask ShouldCollide again, which by now sees the new layer.
    for (b2Fixture* f : c.fixtures) f->Refilter();
}

void World2D::SyncBodies() {
    for (Rigidbody2D* rb : bodies) {
        b2Body* b = rb->body;
        const Transform& t = rb->GetTransform();
        const uint64_t version = t.WorldVersion();
        const bool simulated = b->IsEnabled() && b->GetType() != b2_staticBody;
        // Neither side moved since the last sync, which left them agreeing.
        if (version == rb->syncedWorldVersion && simulated == rb->syncedSimulated &&
            ToVector2(b->GetPosition()) == rb->syncedPosition && b->GetAngle() == rb->syncedAngle)
            continue;
        const Pose2D pose = PlanarPose(t);
        // A body the solver does not move follows its transform exactly. A simulated one moved by
        // the last step already had its pose written to the transform, so small differences are
        // rounding and must not become a teleport.
        if (!simulated) {
            Place(*b, pose);
        } else if (Moved(pose, b->GetPosition(), b->GetAngle())) {
            b->SetTransform(ToB2(pose.position), pose.angle);
            // SetTransform does not wake a sleeping body, which would otherwise hang at its new
            // place.
            b->SetAwake(true);
        }
        rb->syncedWorldVersion = version;
        rb->syncedSimulated = simulated;
        rb->syncedPosition = ToVector2(b->GetPosition());
        rb->syncedAngle = b->GetAngle();
    }
}

// Runs for each registered collider at every step, so it starts with cheap comparisons and
// rebuilds only when the carrier or the map into its frame differs.
void World2D::SyncCollider(Collider2D& c) {
    if (!c.built) {
        Build(c);
        return;
    }
    const Transform& t = c.GetTransform();
    Rigidbody2D* carrier = c.attached.Get();
    const Transform* top = carrier ? &carrier->GetTransform() : nullptr;
    if (!c.placement.Matches(t, top, bodiesVersion)) {
        Rigidbody2D* now = FindBody(t);
        if (now != carrier || (now ? ShapeMap(t, *now) : OwnScaleMap(t)) != c.builtMap || (!now && !c.ownBody)) {
            Build(c);
            return;
        }
        // The placement differed but carrier and map came out equal: the shapes stay and the new
        // placement is recorded, sparing the next step this search.
        c.placement.Record(t, top, bodiesVersion);
    }
    // A static collider that moved has its own body moved along, keeping its fixtures.
    if (!carrier && c.placedWorldVersion != t.WorldVersion()) {
        Place(*c.ownBody, PlanarPose(t));
        c.placedWorldVersion = t.WorldVersion();
    }
    if (c.builtLayer != c.GetGameObject().Layer() || c.builtMatrixVersion != matrixVersion) ApplyFilter(c);
}

void World2D::WriteBack() {
    // Depths change only with the hierarchy or the set of bodies.
    if (orderHierarchyVersion != GameObject::HierarchyVersion() || orderBodiesVersion != bodiesVersion) {
        for (Rigidbody2D* rb : bodies) rb->depth = Depth(rb->GetTransform());
        std::sort(bodies.begin(), bodies.end(),
                  [](const Rigidbody2D* a, const Rigidbody2D* b) { return a->depth < b->depth; });
        orderHierarchyVersion = GameObject::HierarchyVersion();
        orderBodiesVersion = bodiesVersion;
    }
    for (Rigidbody2D* rb : bodies) {
        const b2Body* b = rb->body;
        // Disabled and static bodies take their pose from the transform, so nothing flows back
        // from them.
        if (!b->IsEnabled() || b->GetType() == b2_staticBody || !b->IsAwake()) continue;
        Transform& t = rb->GetTransform();
        const b2Vec2 p = b->GetPosition();
        // Both read before the move, which leaves the world rotation as it is.
        const Vector3 position = t.Position();
        const Quaternion q = t.Rotation();
        // Box2D knows only x and y; the transform's own z is kept.
        t.SetPosition(Vector3(p.x, p.y, position.z));
        // Box2D angles run on past a full turn. A body at 7.0 against a heading of 0.7 differs by
        // 6.3, which wraps to about 0.017.
        const float turn = WrapAngle(b->GetAngle() - PlanarAngle(q));
        // A turn about the world z axis changes the heading of the x axis by exactly `turn`
        // and leaves any tilt out of the plane alone.
        if (turn != 0.0f) t.SetRotation(glm::angleAxis(turn, Vector3(0.0f, 0.0f, 1.0f)) * q);
    }
}

void World2D::Step() {
    if (!world) return;
    SyncBodies();
    for (Collider2D* c : colliders)
        if (c->registered) SyncCollider(*c);
    EnablePending();
    // Joints come after colliders: a rebuild can change a body's mass, from which Sync derives
    // stiffness and damping.
    for (WheelJoint2D* j : joints) j->Sync();
    world->Step(Time::kFixedDeltaTime, Physics2D::kVelocityIterations, Physics2D::kPositionIterations);
    WriteBack();
}

}  // namespace Engine
