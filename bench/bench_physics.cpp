// One physics step of a running rover on a level, against the two physics worlds holding the
// same bodies, joints and shapes stepped on their own, measured in the same run.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "content/templates/GroundTemplates.h"
#include "content/templates/ObstacleTemplates.h"
#include "content/templates/RoverPartTemplates.h"
#include "content/templates/RoverTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Physics.h"
#include "engine/runtime/PlayerLoop.h"
#include "framework/pool/PoolManager.h"
#include "game/vehicle/RoverBehavior.h"
#include "game/world/CupPyramidBehavior.h"
#include "game/world/GroundRenderer.h"
#include "game/world/RoadBlockBehavior.h"
#include "tests/game/support/RoverRig.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;
using Kelvane::RoverPartTemplates;

// Both worlds advance by this same step, so their times per iteration can be compared.
constexpr float STEP = Engine::Time::kFixedDeltaTime;

// The level: ten straight strips in a row, each a little lower than the last so a wheel rolls
// onto the next one, with their depth swinging; a road block and a cup pyramid on the way.
constexpr int STRIP_COUNT = 10;
// The first strip begins behind the rover, which starts at x = 0.
constexpr float STRIP_START = -5.0f;
constexpr float STRIP_PITCH = 12.0f;
constexpr float STRIP_OVERLAP = 0.5f;
constexpr float STRIP_DROP = 0.01f;
constexpr float STRIP_SWING = 1.0f;
// Falls on strip 2, which covers 19 to 31.5.
constexpr float ROAD_BLOCK_X = 30.0f;
constexpr float CUP_PYRAMID_X = 70.0f;
constexpr float FLOOR_Y = -10.0f;
// The 3D floor the obstacle pieces come to rest on.
constexpr float PIECE_FLOOR_Y = -7.0f;
// Past this the rover goes back and drives the rest of the level again, behind the obstacles:
// as in a level, each obstacle is hit once (in the warm-up), and its pieces lie scattered.
constexpr float LAP_END = STRIP_START + STRIP_COUNT * STRIP_PITCH - 8.0f;
// The lap runs from 75 to 107, which makes LAP_STRIPS 32 / 12 + 1, about 3.67. The rover really
// drops three strips over it, from strip 6 to strip 9, so the figure errs upwards and the rover is
// put back slightly above the track, not inside it.
constexpr float LAP_START = CUP_PYRAMID_X + 5.0f;
// How many strips lower the lap's end is than its start.
constexpr float LAP_STRIPS = (LAP_END - LAP_START) / STRIP_PITCH + 1.0f;
constexpr float ROVER_HEIGHT = 0.85f;
// Long enough to pass both obstacles and drive many laps before timing starts; at about 10 units
// per second a lap takes some three seconds.
constexpr float WARM_UP_SECONDS = 60.0f;

float StripTop(int k) { return -STRIP_DROP * static_cast<float>(k); }
float StripFrom(int k) { return STRIP_START + STRIP_PITCH * static_cast<float>(k); }
float StripTo(int k) { return StripFrom(k) + STRIP_PITCH + STRIP_OVERLAP; }

// Clears the engine's global state before and after a level, so that one benchmark does not affect
// the next. The scenes go before the physics worlds, because their components' clean-up can still
// touch those. The fixed seed and the manual clock make runs repeatable.
void ResetEngine() {
    Kelvane::RoverRig::Unload();
    Engine::SceneManager::Reset();
    Engine::Physics2D::Reset();
    Engine::Physics::Reset();
    Engine::RoutineScheduler::Clear();
    Engine::Template::UnregisterAll();
    Engine::PlayerLoop::Reset();
    Kelvane::PoolManager::UnloadStatic();
    Engine::Time::UseManualClock(true);
    Engine::Time::Reset();
    Engine::Random::InitState(1234u);
}

// The engine's level: built from the game's templates through the rover rig.
class EngineLevel {
public:
    // The rig is made after the reset, and the strips before the obstacles, because Place asks a
    // strip for its depth. The rover is assembled and settled before it is told to drive.
    EngineLevel() {
        ResetEngine();
        rig = std::make_unique<Kelvane::RoverRig>();
        for (int k = 0; k < STRIP_COUNT; ++k) {
            const float from = StripFrom(k), to = StripTo(k), top = StripTop(k);
            const float third = (to - from) / 3.0f;
            const float middle = 0.5f * (from + to);
            // The middle of even strips swings to one side and that of odd strips to the other.
            // Both ends stay at depth 0, so neighbouring strips meet.
            const float depth = (k % 2 == 0 ? 1.0f : -1.0f) * STRIP_SWING;
            strips.push_back(&Kelvane::RoverRig::AddStrip(
                {{Vector3(from, top, 0.0f), Vector3(0.0f), Vector3(0.5f * third, 0.0f, 0.0f)},
                 {Vector3(middle, top, depth), Vector3(-0.5f * third, 0.0f, 0.0f), Vector3(0.5f * third, 0.0f, 0.0f)},
                 {Vector3(to, top, 0.0f), Vector3(-0.5f * third, 0.0f, 0.0f), Vector3(0.0f)}}));
        }
        Kelvane::RoverRig::AddFloor(FLOOR_Y);
        Engine::GameObject* pieceFloor = Engine::GameObject::Create("Piece floor");
        // The box is centred here and 10 high, so its top lies at -2, below the track.
        pieceFloor->GetTransform().SetPosition(Vector3(60.0f, PIECE_FLOOR_Y, 0.0f));
        pieceFloor->AddComponent<Engine::BoxCollider>()->SetSize(Vector3(400.0f, 10.0f, 400.0f));
        Place<Kelvane::RoadBlockBehavior>(Kelvane::ObstacleTemplates::ROAD_BLOCK, ROAD_BLOCK_X);
        Place<Kelvane::CupPyramidBehavior>(Kelvane::ObstacleTemplates::CUP_PYRAMID, CUP_PYRAMID_X);

        rig->SetBody(Vector3(0.0f, ROVER_HEIGHT, 0.0f));
        for (int slot : {RoverPartTemplates::REAR_WHEEL_SLOT, RoverPartTemplates::FRONT_WHEEL_SLOT,
                         RoverPartTemplates::REAR_INNER_WHEEL_SLOT, RoverPartTemplates::FRONT_INNER_WHEEL_SLOT})
            rig->Place(rig->WheelRecord(), slot);
        rig->Place(rig->RocketRecord(), RoverPartTemplates::ROCKET_SLOT);
        Kelvane::RoverRig::Settle();
        rig->Rover().Drive();
        // The obstacles are hit during these steps, outside the timed loop.
        for (int i = 0; i < static_cast<int>(WARM_UP_SECONDS / STEP); ++i) Step();
    }
    ~EngineLevel() { ResetEngine(); }

    // Advances the whole engine by one step and sends the rover back once it passes the end of the
    // lap. The check and the move are part of the timed work.
    void Step() {
        Engine::PlayerLoop::Step(STEP);
        Engine::Transform& node = rig->Rover().GetTransform();
        Vector3 at = node.Position();
        if (at.x < LAP_END) return;
        at.x = LAP_START;
        // Raises the rover by 0.01 * 3.67 + 0.02, about 0.057, against a real difference of 0.03
        // between the two strips. It keeps its height above the track and drops the small rest.
        at.y += STRIP_DROP * LAP_STRIPS + 0.02f;
        node.SetPosition(at);
        ++laps;
    }
    // Asks both the game state and the physics body, since a rover that is stopped in either would
    // make the measured step too cheap.
    bool Running() const { return rig->Rover().IsRunning() && rig->Rover().RigidbodyRef()->Simulated(); }
    int Laps() const { return laps; }

private:
    // On the strip under `x`, at its depth there.
    template <class Prop>
    void Place(std::string_view name, float x) {
        Engine::GameObject* prop = Engine::Instantiate(name);
        // Truncation gives the strip's index: x = 70 gives 75 / 12 = 6.25, so strip 6. The x must
        // lie on the track, as the index is not checked.
        const int k = static_cast<int>((x - STRIP_START) / STRIP_PITCH);
        const Vector3 ground = strips[static_cast<size_t>(k)]->GetNearestPoint(Vector3(x, StripTop(k), 0.0f));
        // Height comes from the strip's flat top and depth from the nearest point on its curve.
        // The prop is in place before its Init runs.
        prop->GetTransform().SetPosition(Vector3(x, StripTop(k), ground.z));
        prop->GetComponent<Prop>()->Init();
    }

    // Held by pointer so that the constructor can reset the engine before the rig is built.
    std::unique_ptr<Kelvane::RoverRig> rig;
    std::vector<Kelvane::GroundRenderer*> strips;
    // Includes the laps of the warm-up, as Step counts them too.
    int laps = 0;
};

void BM_RoverStep(benchmark::State& state) {
    EngineLevel level;
    // SkipWithError does not leave the function, so the return is needed to keep the timed loop
    // from running.
    if (!level.Running()) {
        state.SkipWithError("the rover stopped running during the warm-up");
        return;
    }
    // Taken after construction and warm-up, so only allocations made by the timed steps are
    // counted.
    const uint64_t allocationsBefore = Bench::AllocationCount();
    for (auto _ : state) level.Step();
    const uint64_t allocations = Bench::AllocationCount() - allocationsBefore;
    state.counters["allocs_per_iter"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["laps"] = static_cast<double>(level.Laps());
    // Checked again because a rover that stopped partway would spoil the average.
    if (!level.Running()) state.SkipWithError("the rover stopped running");
}
BENCHMARK(BM_RoverStep);

// The same bodies, joints and shapes in a bare Box2D world and a bare Bullet world.
class RawWorlds {
public:
    // Builds the track, the rover and the loose pieces, then runs as many warm-up steps as the
    // engine's level, so both are timed after the same simulated period.
    RawWorlds() : world2d(b2Vec2(0.0f, -9.81f)) {
        BuildLevel2D();
        BuildRover2D();
        BuildPieces3D();
        for (int i = 0; i < static_cast<int>(WARM_UP_SECONDS / STEP); ++i) Step();
    }
    // Bullet's world does not own its bodies, and the vectors holding them are destroyed before
    // it, so they are taken out here first. The walk goes backwards because each removal shrinks
    // the array. The Box2D world frees its own bodies and joints.
    ~RawWorlds() {
        for (int i = world3d.getNumCollisionObjects() - 1; i >= 0; --i) {
            btCollisionObject* object = world3d.getCollisionObjectArray()[i];
            world3d.removeCollisionObject(object);
        }
    }

    void Step() {
        world2d.Step(STEP, Engine::Physics2D::kVelocityIterations, Engine::Physics2D::kPositionIterations);
        // With zero substeps Bullet takes a single step of exactly this length, without splitting
        // or interpolating it.
        world3d.stepSimulation(STEP, 0);
        if (chassis->GetPosition().x < LAP_END) return;
        // At x = 107.1 the offset is (-32.1, 0.057). Chassis and wheels move by the same amount,
        // so the joints are not stretched, and SetTransform leaves the velocities as they were.
        const b2Vec2 back(LAP_START - chassis->GetPosition().x, STRIP_DROP * LAP_STRIPS + 0.02f);
        for (b2Body* body : rover) body->SetTransform(body->GetPosition() + back, body->GetAngle());
    }

private:
    // The engine wheels' suspension at that speed.
    static constexpr float WHEEL_DAMPING = 0.86f;
    // A frequency in hertz and a damping ratio; b2LinearStiffness turns the pair into joint
    // stiffness and damping using the masses of both bodies.
    static constexpr float WHEEL_FREQUENCY = 73.0f;
    // The engine rover's cruising speed on this level, where its drive and its drag balance.
    static constexpr float CRUISE_SPEED = 10.3f;

    // A body definition is static unless told otherwise, and the world owns the result.
    b2Body* StaticBody(b2Vec2 at) {
        b2BodyDef def;
        def.position = at;
        return world2d.CreateBody(&def);
    }
    // Box2D takes half extents. A sensor reports overlaps without pushing, and its zero density
    // keeps it from adding mass.
    static void AddBox(b2Body& body, Vector2 size, b2Vec2 center, bool sensor) {
        b2PolygonShape box;
        box.SetAsBox(0.5f * size.x, 0.5f * size.y, center, 0.0f);
        b2FixtureDef def;
        def.shape = &box;
        def.isSensor = sensor;
        def.density = sensor ? 0.0f : 1.0f;
        body.CreateFixture(&def);
    }
    static void AddCircle(b2Body& body, float radius, float friction) {
        b2CircleShape circle;
        circle.m_radius = radius;
        b2FixtureDef def;
        def.shape = &circle;
        def.density = 1.0f;
        def.friction = friction;
        body.CreateFixture(&def);
    }
    // Box2D gives inertia about the body's origin, so the shift to the centre of mass is taken
    // off, the rest is scaled by the mass ratio, and the shift for the new centre is added. Mass 2
    // with inertia 4 at the origin, set to mass 1 at (0, -0.5), gives 4 * 0.5 + 0.25 = 2.25. Call
    // it after the fixtures are attached: it needs their mass, and a later fixture with density
    // would recompute it.
    static void SetMass(b2Body& body, float mass, b2Vec2 center) {
        b2MassData data;
        body.GetMassData(&data);
        data.I =
            (data.I - data.mass * b2Dot(data.center, data.center)) * (mass / data.mass) + mass * b2Dot(center, center);
        data.mass = mass;
        data.center = center;
        body.SetMassData(&data);
    }

    void BuildLevel2D() {
        // Two spans of STEPS segments share their middle point, hence the odd count.
        const int samples = 2 * static_cast<int>(Kelvane::GroundTemplates::STEPS) + 1;
        for (int k = 0; k < STRIP_COUNT; ++k) {
            const float from = StripFrom(k), to = StripTo(k), top = StripTop(k);
            std::vector<b2Vec2> outline(2 * static_cast<size_t>(samples));
            // The top runs left to right from the front of the array while the bottom is filled
            // from the back, so the two meet as one closed outline.
            for (int i = 0; i < samples; ++i) {
                const float x = from + (to - from) * static_cast<float>(i) / static_cast<float>(samples - 1);
                outline[static_cast<size_t>(i)] = b2Vec2(x, top);
                outline[outline.size() - 1 - static_cast<size_t>(i)] =
                    b2Vec2(x, top - Kelvane::GroundTemplates::HEIGHT);
            }
            // Box2D's chains collide on one side only, to the right of their direction. Reversing
            // makes the loop run counter-clockwise, so its solid side faces outwards; without this
            // the wheels would not be held up by the top.
            std::reverse(outline.begin(), outline.end());
            b2ChainShape chain;
            chain.CreateLoop(outline.data(), static_cast<int32>(outline.size()));
            b2FixtureDef def;
            def.shape = &chain;
            def.friction = Kelvane::GroundTemplates::FRICTION;
            // The fixture clones the shape, so the local outline and chain may go out of scope.
            StaticBody(b2Vec2(0.0f, 0.0f))->CreateFixture(&def);
        }
        // Shifted down by half its height so that its top lies at FLOOR_Y.
        AddBox(*StaticBody(b2Vec2(0.0f, FLOOR_Y - 0.5f)), Vector2(400.0f, 1.0f), b2Vec2(0.0f, 0.0f), true);
        const Vector2 blockTrigger = Kelvane::ObstacleTemplates::ROAD_BLOCK_TRIGGER;
        AddBox(*StaticBody(b2Vec2(ROAD_BLOCK_X, 0.0f)), blockTrigger, b2Vec2(0.0f, 0.5f * blockTrigger.y), true);
    }

    // One definition is reused and changed for each body in turn, so a value set for one carries
    // over to the next unless it is overwritten. The rover starts at cruising speed because
    // nothing drives it here.
    void BuildRover2D() {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = b2Vec2(0.0f, ROVER_HEIGHT);
        def.linearVelocity = b2Vec2(CRUISE_SPEED, 0.0f);
        chassis = world2d.CreateBody(&def);
        AddCircle(*chassis, Kelvane::RoverTemplates::CORE_RADIUS, 0.4f);
        AddBox(*chassis, RoverPartTemplates::BODY_SIZE, b2Vec2(0.0f, 0.0f), false);
        // The core circle and the body box are attached by now, so their combined inertia is what
        // gets scaled.
        SetMass(*chassis, Kelvane::RoverTemplates::ROVER_MASS, b2Vec2(0.0f, RoverPartTemplates::BODY_CENTER_OF_MASS.y));
        rover.push_back(chassis);

        for (int slot = 0; slot < 4; ++slot) {
            const Vector2 at = RoverPartTemplates::BODY_SLOTS[static_cast<size_t>(slot)].position;
            def.position = b2Vec2(at.x, ROVER_HEIGHT + at.y);
            // The turning rate that rolls without slipping, negative because moving towards
            // positive x means turning clockwise. A radius of 0.5 would give -20.6 radians per
            // second.
            def.angularVelocity = -CRUISE_SPEED / RoverPartTemplates::WHEEL_RADIUS;
            b2Body* wheel = world2d.CreateBody(&def);
            AddCircle(*wheel, RoverPartTemplates::WHEEL_RADIUS, RoverPartTemplates::WHEEL_FRICTION);
            SetMass(*wheel, RoverPartTemplates::WHEEL_MASS, b2Vec2(0.0f, 0.0f));
            b2WheelJointDef joint;
            // Anchored at the wheel's centre with a vertical suspension axis, so the wheel must
            // already be at its slot. The joint's motor stays off, and the wheel turns freely.
            joint.Initialize(chassis, wheel, wheel->GetPosition(), b2Vec2(0.0f, 1.0f));
            b2LinearStiffness(joint.stiffness, joint.damping, WHEEL_FREQUENCY, WHEEL_DAMPING, chassis, wheel);
            world2d.CreateJoint(&joint);
            rover.push_back(wheel);
        }
        // The mounted body's and the rocket's own bodies, switched off while attached.
        def.linearVelocity = b2Vec2(0.0f, 0.0f);
        def.angularVelocity = 0.0f;
        // A disabled body stays in the world but is neither solved nor collided. The position left
        // over from the last wheel therefore has no effect.
        def.enabled = false;
        AddBox(*world2d.CreateBody(&def), RoverPartTemplates::BODY_SIZE, b2Vec2(0.0f, 0.0f), false);
        AddBox(*world2d.CreateBody(&def), Vector2(0.6f, 0.25f), b2Vec2(0.0f, 0.0f), false);
    }

    // The vectors own the shapes and the body, since Bullet only keeps pointers to them. Each is
    // held through its own pointer, so its address stays valid when a vector grows.
    btRigidBody& AddBody3D(Vector3 at, Vector3 size, float mass) {
        auto& shape = *compounds.emplace_back(std::make_unique<btCompoundShape>());
        auto& box =
            *boxes.emplace_back(std::make_unique<btBoxShape>(btVector3(0.5f * size.x, 0.5f * size.y, 0.5f * size.z)));
        shape.addChildShape(btTransform::getIdentity(), &box);
        btVector3 inertia(0, 0, 0);
        // Zero mass makes a static body in Bullet, which needs no inertia.
        if (mass > 0.0f) shape.calculateLocalInertia(mass, inertia);
        btTransform pose = btTransform::getIdentity();
        pose.setOrigin(btVector3(at.x, at.y, at.z));
        auto& body = *bodies.emplace_back(
            std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(mass, nullptr, &shape, inertia)));
        // There is no motion state to supply a starting pose, so it is set directly, before the
        // body enters the world.
        body.setWorldTransform(pose);
        world3d.addRigidBody(&body);
        return body;
    }

    void BuildPieces3D() {
        // Set first, so that each dynamic body takes on this gravity when it is added.
        world3d.setGravity(btVector3(0.0f, -9.81f, 0.0f));
        AddBody3D(Vector3(60.0f, PIECE_FLOOR_Y, 0.0f), Vector3(400.0f, 10.0f, 400.0f), 0.0f);
        // Four road block pieces and six cups, scattered and settling on the floor.
        for (int i = 0; i < 10; ++i) {
            // The first four pieces stand at 30 to 31.5 in half-unit steps. The six cups start at
            // 70 and repeat after four, so the last two share an x with the first two and differ
            // from them in height.
            const float x = (i < 4 ? ROAD_BLOCK_X : CUP_PYRAMID_X) + 0.5f * static_cast<float>(i % 4);
            AddBody3D(Vector3(x, PIECE_FLOOR_Y + 1.0f + 0.3f * static_cast<float>(i), 0.0f), Vector3(0.3f, 0.35f, 0.3f),
                      Kelvane::ObstacleTemplates::PIECE_MASS);
        }
    }

    b2World world2d;
    b2Body* chassis = nullptr;
    // The chassis followed by the four wheels, moved together at the end of a lap; the world owns
    // them.
    std::vector<b2Body*> rover;

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Holds pointers to the four objects above, so they must be declared before it and thus
    // destroyed after it.
    btDiscreteDynamicsWorld world3d{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<std::unique_ptr<btCompoundShape>> compounds;
    std::vector<std::unique_ptr<btBoxShape>> boxes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
};

// Reports allocations under the same counter name as the engine's benchmark, so the two can be set
// side by side. Building and warm-up again stay outside the timed loop.
void BM_RawWorldsStep(benchmark::State& state) {
    RawWorlds worlds;
    const uint64_t allocationsBefore = Bench::AllocationCount();
    for (auto _ : state) worlds.Step();
    const uint64_t allocations = Bench::AllocationCount() - allocationsBefore;
    state.counters["allocs_per_iter"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_RawWorldsStep);

}  // namespace

BENCHMARK_MAIN();
