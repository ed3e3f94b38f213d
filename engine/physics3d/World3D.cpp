/*
 * Keeps the registered bodies and colliders in step with Bullet. Step runs Sync, one simulation
 * step and WriteBack, while a ray needs only Sync before its test. A collider's shape hangs as a
 * child in its body's compound or, without a body, in a compound of its own on a static object;
 * Attach puts it there and Detach takes it out. Version numbers let Sync skip what has not
 * changed, and raising bodiesVersion makes every recorded placement stale, so colliders search for
 * their body again.
 */
#include "engine/physics3d/World3D.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/runtime/PlayerLoop.h"

namespace Engine {
namespace {

constexpr size_t kRegistryCapacity = 64;
// Scales at or below this make a shape flat: it is left out until it grows again.
constexpr float kMinimumScale = 1e-6f;
// Longer rays (an infinite distance included) are cut to this length.
constexpr float kMaxRayDistance = 1e6f;

// Applies scale first, then rotation, then translation, so a parent's matrix goes on the left.
Matrix4x4 LocalMatrix(const Transform& t) {
    Matrix4x4 m = glm::translate(Matrix4x4(1.0f), t.LocalPosition()) * glm::mat4_cast(t.LocalRotation());
    return glm::scale(m, t.LocalScale());
}

int Depth(const Transform& t) {
    int depth = 0;
    for (const Transform* p = t.Parent(); p; p = p->Parent()) ++depth;
    return depth;
}

// A transform moved by more than float noise away from where its body is.
bool Moved(const btTransform& pose, const btTransform& current) {
    // Float error grows with distance from the origin, so the tolerance does too: 1e-5 up to 1
    // unit away, 0.01 at 1000 units. An exact test could take rounding in a written-back pose for
    // a teleport and wake the body.
    const btScalar tolerance = 1e-5f * std::max(btScalar(1), pose.getOrigin().length());
    if (pose.getOrigin().distance(current.getOrigin()) > tolerance) return true;
    // Basis rows have unit length, so a fixed tolerance is enough here.
    for (int row = 0; row < 3; ++row)
        if ((pose.getBasis()[row] - current.getBasis()[row]).length() > 1e-5f) return true;
    return false;
}

// Exact on purpose, unlike Moved: a static object has no simulated pose to protect, so even the
// smallest move is taken over.
bool SamePose(const btTransform& a, const btTransform& b) {
    return a.getOrigin() == b.getOrigin() && a.getBasis()[0] == b.getBasis()[0] && a.getBasis()[1] == b.getBasis()[1] &&
           a.getBasis()[2] == b.getBasis()[2];
}

// A Bullet pose as the engine keeps it, value for value.
Matrix4x4 PoseMatrix(const btTransform& pose) {
    btScalar m[16];
    pose.getOpenGLMatrix(m);
    Matrix4x4 result;
    // Both sides store columns one after another: m[13], the y of the translation, lands in
    // result[3][1].
    for (int i = 0; i < 16; ++i) result[i / 4][i % 4] = static_cast<float>(m[i]);
    return result;
}

// Where a collider's shape sits on its carrier, and at which scale.
struct Placement {
    Vector3 origin{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 scale{1.0f};
};

// On a body: the local poses from the collider up to the body's object, under that object's
// scale (the body frame has none). Built from local values, so it is stable while the body moves.
Placement OnBody(const Collider& collider, const Rigidbody& body) {
    const Transform& top = body.GetTransform();
    Matrix4x4 m(1.0f);
    // Parents multiply on the left until the body's object is reached; a collider on that object
    // itself skips the loop. With the body at scale 2 and the collider on a child at (1, 0, 0)
    // with centre (0.5, 0, 0), the scale becomes (2, 2, 2) and the origin (3, 0, 0).
    for (const Transform* t = &collider.GetTransform(); t && t != &top; t = t->Parent()) m = LocalMatrix(*t) * m;
    m = glm::scale(Matrix4x4(1.0f), top.LossyScale()) * m;
    Placement p;
    // The length of a column is the scale along that axis, so scales found here are never
    // negative.
    const Vector3 axes[3] = {Vector3(m[0]), Vector3(m[1]), Vector3(m[2])};
    p.scale = Vector3(glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2]));
    // Dividing by a scale near zero would spoil the rotation. It stays the identity instead, and
    // Attach builds no shape at such a scale.
    if (std::min({p.scale.x, p.scale.y, p.scale.z}) > kMinimumScale)
        p.rotation =
            glm::normalize(glm::quat_cast(glm::mat3(axes[0] / p.scale.x, axes[1] / p.scale.y, axes[2] / p.scale.z)));
    p.origin = Vector3(m * Vector4(collider.Center(), 1.0f));
    return p;
}

// Only the scale is applied to the centre, because the static object itself carries the
// transform's position and rotation. A centre of (0, 1, 0) at scale (1, 2, 1) gives the origin (0,
// 2, 0).
Placement OnItsOwn(const Collider& collider) {
    Placement p;
    p.scale = collider.GetTransform().LossyScale();
    p.origin = collider.Center() * p.scale;
    return p;
}

// Filters by layer before the base class records a hit. A rejected hit returns the current
// fraction, which leaves the ray at its length, so a collider behind the rejected one can still be
// found.
struct LayerRayCallback final : btCollisionWorld::ClosestRayResultCallback {
    LayerRayCallback(const btVector3& from, const btVector3& to, int32_t layerMask)
        : ClosestRayResultCallback(from, to), layerMask(layerMask) {}

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // Every object's shape is a compound; Bullet names the child that was hit.
        const auto* compound = static_cast<const btCompoundShape*>(result.m_collisionObject->getCollisionShape());
        const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : 0;
        if (child < 0 || child >= compound->getNumChildShapes()) return m_closestHitFraction;
        auto* collider = static_cast<Collider*>(compound->getChildShape(child)->getUserPointer());
        // The unsigned cast makes the shift well defined for the mask -1; the layer must lie in 0
        // to 31. Mask 5 accepts layer 2, as 5 >> 2 is 1, and rejects layer 1, as 5 >> 1 is 2 with
        // its lowest bit clear.
        if (!collider || !((static_cast<uint32_t>(layerMask) >> collider->GetGameObject().Layer()) & 1u))
            return m_closestHitFraction;
        hit = collider;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }

    int32_t layerMask;
    Collider* hit = nullptr;
};

}  // namespace

btTransform BulletPose(const Transform& transform) {
    return btTransform(ToBt(transform.Rotation()), ToBt(transform.Position()));
}

World3D& World3D::Get() {
    // Never destroyed: components may outlive static destruction at exit.
    static World3D* instance = [] {
        auto* w = new World3D;
        w->bodies.reserve(kRegistryCapacity);
        w->colliders.reserve(kRegistryCapacity);
        return w;
    }();
    return *instance;
}

// Can be called repeatedly: the world and the hook are each made only when absent. Gravity set
// before the start is applied here.
btDiscreteDynamicsWorld& World3D::Start() {
    if (!world) {
        // The world keeps raw pointers to these four parts, so they are built first and must
        // outlive it.
        configuration = std::make_unique<btDefaultCollisionConfiguration>();
        dispatcher = std::make_unique<btCollisionDispatcher>(configuration.get());
        broadphase = std::make_unique<btDbvtBroadphase>();
        solver = std::make_unique<btSequentialImpulseConstraintSolver>();
        world = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(),
                                                          configuration.get());
        world->setGravity(ToBt(gravity));
        // Only awake objects get new bounds each step; every move of a sleeping or static
        // object goes through Sync, which wakes the body or refreshes the object's bounds.
        world->setForceUpdateAllAabbs(false);
    }
    if (stepHook == 0) stepHook = PlayerLoop::AddHook(PlayerLoop::Hook::PhysicsStep, [] { World3D::Get().Step(); });
    return *world;
}

void World3D::Reset() {
    for (Collider* c : colliders) {
        if (c->ownObject) world->removeCollisionObject(c->ownObject.get());
        // The object points to its compound and the compound to the shape, so they are released in
        // that order, after the object has left the world.
        c->ownObject.reset();
        c->ownShape.reset();
        c->shape.reset();
        c->attached.Reset();
        c->placement.Clear();
        c->built = false;
        c->registered = false;
    }
    for (Rigidbody* b : bodies) {
        if (b->inWorld) world->removeRigidBody(b->body.get());
        b->body.reset();
        b->shape.reset();
        b->inWorld = false;
        b->registered = false;
    }
    bodies.clear();
    colliders.clear();
    ++bodiesVersion;
    // The world's destructor still uses the broadphase and dispatcher, so it goes first and its
    // parts follow in reverse order of creation.
    world.reset();
    solver.reset();
    broadphase.reset();
    dispatcher.reset();
    configuration.reset();
    gravity = Vector3(0.0f, -9.81f, 0.0f);
    PlayerLoop::RemoveHook(stepHook);
    stepHook = 0;
}

void World3D::SetGravity(Vector3 value) {
    gravity = value;
    if (world) world->setGravity(ToBt(value));
}

void World3D::AddBody(Rigidbody& rb) {
    Start();
    // The compound starts empty and must exist before the body, which keeps a raw pointer to it.
    // The null motion state below means poses pass only through the explicit writes and reads in
    // this class.
    rb.shape = std::make_unique<btCompoundShape>();
    rb.body = std::make_unique<btRigidBody>(
        btRigidBody::btRigidBodyConstructionInfo(rb.mass, nullptr, rb.shape.get(), btVector3(0, 0, 0)));
    rb.body->setWorldTransform(BulletPose(rb.GetTransform()));
    rb.body->setUserPointer(&rb);
    rb.registered = true;
    bodies.push_back(&rb);
    ++bodiesVersion;
    rb.Rebuild();
}

void World3D::RemoveBody(Rigidbody& rb) {
    if (rb.inWorld) world->removeRigidBody(rb.body.get());
    rb.inWorld = false;
    // Colliders carried by the body find a new carrier at the next sync.
    for (Collider* c : colliders) {
        if (c->attached.Get() != &rb) continue;
        // Does not go through Detach, which would call Rebuild and put the dying body back into
        // the world. The child must leave the compound before its shape is freed.
        if (c->shape) rb.shape->removeChildShape(c->shape.get());
        c->shape.reset();
        c->attached.Reset();
        c->built = false;
    }
    rb.body.reset();
    rb.shape.reset();
    rb.registered = false;
    std::erase(bodies, &rb);
    ++bodiesVersion;
}

void World3D::UpdateMembership(Rigidbody& rb) {
    const bool wanted = world && rb.body && rb.IsActiveAndEnabled();
    if (wanted == rb.inWorld) return;
    if (wanted) {
        // Sync skips bodies outside the world, so moves made meanwhile are picked up here. Setting
        // the interpolation pose as well keeps Bullet from reading the jump as kinematic velocity.
        const btTransform pose = BulletPose(rb.GetTransform());
        rb.body->setWorldTransform(pose);
        rb.body->setInterpolationWorldTransform(pose);
        world->addRigidBody(rb.body.get());
        rb.body->activate(true);
    } else {
        world->removeRigidBody(rb.body.get());
    }
    rb.inWorld = wanted;
}

void World3D::AddCollider(Collider& c) {
    Start();
    c.registered = true;
    colliders.push_back(&c);
    // Attaches at once, as a static collider when no body is registered above it yet. A body that
    // wakes later raises bodiesVersion, and the next sync moves the collider over to it.
    SyncCollider(c);
}

void World3D::RemoveCollider(Collider& c) {
    Detach(c);
    c.registered = false;
    std::erase(colliders, &c);
}

// Starts at the object itself, so the nearest body wins; disabled bodies count too, as they stay
// registered. The cost is ancestors times bodies, which is why SyncCollider checks its stamp
// first.
Rigidbody* World3D::FindBody(const Transform& transform) const {
    for (const Transform* t = &transform; t; t = t->Parent()) {
        const GameObject* object = &t->GetGameObject();
        for (Rigidbody* b : bodies)
            if (&b->GetGameObject() == object) return b;
    }
    return nullptr;
}

void World3D::Detach(Collider& c) {
    if (!c.built) return;
    if (Rigidbody* rb = c.attached.Get()) {
        if (c.shape) {
            rb->shape->removeChildShape(c.shape.get());
            // Mass properties depend on the children, so the carrier recomputes its inertia
            // without this shape.
            rb->Rebuild();
        }
    } else if (c.ownObject) {
        world->removeCollisionObject(c.ownObject.get());
    }
    c.ownObject.reset();
    c.ownShape.reset();
    c.shape.reset();
    c.attached.Reset();
    c.built = false;
}

void World3D::Attach(Collider& c) {
    const Transform& t = c.GetTransform();
    Rigidbody* rb = FindBody(t);
    const Placement p = rb ? OnBody(c, *rb) : OnItsOwn(c);
    c.attached = rb;
    c.builtScale = p.scale;
    c.builtOrigin = p.origin;
    c.builtRotation = p.rotation;
    // Means the placement has been worked out, not that a shape exists: a flat collider is built
    // without one. Recording it anyway lets SyncCollider notice when the scale grows again.
    c.built = true;
    c.placement.Record(t, rb ? &rb->GetTransform() : nullptr, bodiesVersion);
    if (std::min({std::fabs(p.scale.x), std::fabs(p.scale.y), std::fabs(p.scale.z)}) <= kMinimumScale) return;
    // Shapes get positive sizes, so a mirrored scale of (-2, 1, 1) builds like (2, 1, 1).
    c.shape = c.CreateShape(glm::abs(p.scale));
    c.shape->setUserPointer(&c);
    const btTransform local(ToBt(p.rotation), ToBt(p.origin));
    if (rb) {
        rb->shape->addChildShape(local, c.shape.get());
        rb->Rebuild();
        return;
    }
    // The compound holds the centre offset and gives static objects the same layout as bodies,
    // which LayerRayCallback relies on when it casts the shape.
    c.ownShape = std::make_unique<btCompoundShape>();
    c.ownShape->addChildShape(local, c.shape.get());
    c.ownObject = std::make_unique<btCollisionObject>();
    c.ownObject->setCollisionShape(c.ownShape.get());
    c.ownObject->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    c.ownObject->setWorldTransform(BulletPose(t));
    c.placedWorldVersion = t.WorldVersion();
    c.ownObject->setUserPointer(&c);
    // As Bullet does for static rigid bodies: a sleeping static object is not tested against
    // bodies that have gone to sleep on it, only against awake ones.
    c.ownObject->setActivationState(ISLAND_SLEEPING);
    // Bullet gives kinematic bodies the same filter, so static colliders pair with dynamic bodies
    // only.
    world->addCollisionObject(c.ownObject.get(), btBroadphaseProxy::StaticFilter,
                              btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
}

void World3D::SyncCollider(Collider& c) {
    if (!c.built) {
        Attach(c);
        return;
    }
    const Transform& t = c.GetTransform();
    Rigidbody* carrier = c.attached.Get();
    const Transform* top = carrier ? &carrier->GetTransform() : nullptr;
    // A stale stamp only means something may have changed. The placement is then computed again,
    // and the shape is rebuilt only if the carrier or a value really differs; otherwise the stamp
    // is renewed.
    if (!c.placement.Matches(t, top, bodiesVersion)) {
        Rigidbody* rb = FindBody(t);
        const Placement p = rb ? OnBody(c, *rb) : OnItsOwn(c);
        if (rb != carrier || p.scale != c.builtScale || p.origin != c.builtOrigin || p.rotation != c.builtRotation) {
            Detach(c);
            Attach(c);
            return;
        }
        c.placement.Record(t, top, bodiesVersion);
    }
    // Carried shapes move with their body, and flat static colliders have no object to move.
    if (!c.ownObject) return;
    // Bullet never moves a static object: while the transform stays, so does the object.
    const uint64_t version = t.WorldVersion();
    if (version == c.placedWorldVersion) return;
    c.placedWorldVersion = version;
    const btTransform pose = BulletPose(t);
    if (SamePose(pose, c.ownObject->getWorldTransform())) return;
    c.ownObject->setWorldTransform(pose);
    world->updateSingleAabb(c.ownObject.get());
}

void World3D::Sync() {
    if (!world) return;
    for (Rigidbody* rb : bodies) {
        if (!rb->inWorld) continue;
        btRigidBody& b = *rb->body;
        const Transform& t = rb->GetTransform();
        const uint64_t version = t.WorldVersion();
        // Neither side moved since the last sync, which left them agreeing.
        if (version == rb->syncedWorldVersion && rb->kinematic == rb->syncedKinematic &&
            PoseMatrix(b.getWorldTransform()) == rb->syncedPose)
            continue;
        const btTransform pose = BulletPose(t);
        if (rb->kinematic) {
            // Bullet derives the kinematic velocity from the move, so contacts get pushed.
            b.setWorldTransform(pose);
        } else if (Moved(pose, b.getWorldTransform())) {
            b.setWorldTransform(pose);
            b.setInterpolationWorldTransform(pose);
            b.activate(true);
        }
        rb->syncedWorldVersion = version;
        rb->syncedKinematic = rb->kinematic;
        // Stores the body's pose, not the transform's, since for a dynamic body the two may differ
        // within the tolerance of Moved.
        rb->syncedPose = PoseMatrix(b.getWorldTransform());
    }
    for (Collider* c : colliders) SyncCollider(*c);
}

void World3D::WriteBack() {
    // Depths change only with the hierarchy or the set of bodies.
    if (orderHierarchyVersion != GameObject::HierarchyVersion() || orderBodiesVersion != bodiesVersion) {
        for (Rigidbody* rb : bodies) rb->depth = Depth(rb->GetTransform());
        // Writing a parent moves its children, so a child written first would end up wrong: placed
        // at x = 5, it would read 6 once its parent moved by 1. Order within one depth does not
        // matter, as such bodies are never above one another.
        std::sort(bodies.begin(), bodies.end(),
                  [](const Rigidbody* a, const Rigidbody* b) { return a->depth < b->depth; });
        orderHierarchyVersion = GameObject::HierarchyVersion();
        orderBodiesVersion = bodiesVersion;
    }
    for (Rigidbody* rb : bodies) {
        // Kinematic bodies take their pose from the transform, and sleeping ones are not
        // simulated, so their transforms are left alone and keep their version.
        if (!rb->inWorld || rb->kinematic || !rb->body->isActive()) continue;
        const btTransform& pose = rb->body->getWorldTransform();
        Transform& t = rb->GetTransform();
        t.SetPosition(ToVector3(pose.getOrigin()));
        t.SetRotation(ToQuaternion(pose.getRotation()));
    }
}

void World3D::Rebuild(Collider& c) {
    Detach(c);
    // Detach cleared the built flag, so this goes straight to Attach and creates the shape from
    // the current settings.
    SyncCollider(c);
}

RaycastHit World3D::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int32_t layerMask) {
    const float length = glm::length(direction);
    // Written as negated comparisons so that NaN is rejected along with zero and negative values.
    if (!world || !(length > 0.0f) || !(maxDistance > 0.0f)) return {};
    Sync();
    // Sync refreshes the bounds of moved static objects only; this does it for awake bodies, which
    // the ray would otherwise test at their old place.
    world->updateAabbs();
    const float reach = std::min(maxDistance, kMaxRayDistance);
    const btVector3 from = ToBt(origin);
    // The direction need not be normalised: (0, 0, 2) with a distance of 10 gives the factor 5 and
    // an end 10 units away. A hit at fraction 0.3 is then reported at distance 3.
    const btVector3 to = ToBt(origin + direction * (reach / length));
    LayerRayCallback callback(from, to, layerMask);
    world->rayTest(from, to, callback);
    if (!callback.hit) return {};
    return {callback.hit, ToVector3(callback.m_hitPointWorld), ToVector3(callback.m_hitNormalWorld.normalized()),
            static_cast<float>(callback.m_closestHitFraction) * reach};
}

void World3D::Step() {
    if (!world) return;
    Sync();
    // With 0 substeps Bullet advances exactly once by the given time, without its own accumulator
    // or interpolation.
    world->stepSimulation(Time::kFixedDeltaTime, 0);
    WriteBack();
}

}  // namespace Engine
