// Whole runs on the manual clock, on the real 2D and 3D worlds.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "content/templates/RoverPartTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics2d/WheelJoint2D.h"
#include "game/screens/UIGame.h"
#include "game/screens/UIGameOver.h"
#include "game/vehicle/BodyPartBehavior.h"
#include "game/vehicle/PhysicsHelper.h"
#include "game/vehicle/RocketBoosterBehavior.h"
#include "game/vehicle/RoverBehavior.h"
#include "game/vehicle/WheelPartBehavior.h"
#include "game/world/GroundRenderer.h"
#include "tests/game/support/Expectations.h"
#include "tests/game/support/RoverFixture.h"

namespace Kelvane::Testing {
namespace {

using Engine::Vector2;
using Engine::Vector3;
using T = RoverPartTemplates;

// Counts the floor contacts its object is told about, per physics step.
class FloorContacts : public Engine::Component {
public:
    // One entry per trigger callback, so two of the rover's colliders entering the floor in the
    // same physics step leave two equal step numbers.
    std::vector<long long> steps;
    void OnTriggerEnter2D(Engine::Collider2D& other) override {
        // Contacts on other layers are dropped here, so the list stays empty while the rover
        // touches only things outside the floor layer.
        if (PhysicsHelper::CompareLayer(other, PhysicsLayer::Floor))
            steps.push_back(Engine::PlayerLoop::PhysicsStepCount());
    }
};

// Adds to the shared rover fixture a standard two-wheeled build and a bounded drive loop. The
// tests step the clock by hand and read the rover's state between steps, so nothing moves unless a
// test asks for it.
class RoverScenarioTest : public RoverFixture {
protected:
    Vector3 Where() const { return Rover().GetTransform().Position(); }

    // A body on two wheels standing on the ground at the origin.
    void BuildTwoWheeler(Vector3 at = Vector3(0.0f, 0.85f, 0.0f)) {
        // The body goes on first because the slots name places on it. A test that mounts more
        // parts after this helper settles the rig again before driving.
        rig->SetBody(at);
        rig->Place(rig->WheelRecord(), T::REAR_WHEEL_SLOT);
        rig->Place(rig->WheelRecord(), T::FRONT_WHEEL_SLOT);
        RoverRig::Settle();
    }
    // Runs until the rover passes x or the time is up; the seconds it took, or -1.
    float RunUntilPast(float x, float limit) {
        // The time limit is cut down to whole steps, and the position is read after each step,
        // never before the first one. A result is therefore at least one STEP, which keeps it
        // apart from the -1 of a run that timed out.
        for (int step = 1; step <= static_cast<int>(limit / STEP); ++step) {
            Steps(1);
            if (Where().x > x) return static_cast<float>(step) * STEP;
        }
        return -1.0f;
    }
};

TEST_F(RoverScenarioTest, ATwoWheelerDrivesAlongAStraightStripPastTwenty) {
    RoverRig::AddFlatStrip(-5.0f, 60.0f);
    BuildTwoWheeler();
    Rover().Drive();

    // From x = 0 this asks for an average of at least 20 / 15, or about 1.3 units per second.
    const float took = RunUntilPast(20.0f, 15.0f);
    ASSERT_GT(took, 0.0f) << "stuck at x = " << Where().x;
    EXPECT_TRUE(Rover().IsRunning());
    EXPECT_TRUE(Rover().RigidbodyRef()->Simulated());
    EXPECT_NEAR(Where().y, 0.85f, 0.3f) << "on its wheels, on the strip";
    // A right axis with x above 0.98 is tilted by less than about 11.5 degrees, since cos(11.5°)
    // is roughly 0.98.
    EXPECT_GT(Rover().GetTransform().Right().x, 0.98f) << "upright";
    EXPECT_GT(Rover().RigidbodyRef()->Velocity().x, RoverBehavior::LAUNCH_IMPULSE) << "the wheels drive it";
    // A joint still connected to the rover's own rigidbody means the wheel was not torn off on the
    // way.
    for (const auto& wheel : Rover().Wheels()) EXPECT_EQ(wheel->wheelJoint->ConnectedBody(), Rover().RigidbodyRef());
}

TEST_F(RoverScenarioTest, OverAGapTheRoverCrashesOnceOnTheFloorAndItsPartsFlyOff) {
    RoverRig::AddFlatStrip(-5.0f, 4.0f);
    RoverRig::AddFlatStrip(16.0f, 40.0f);
    // The floor lies 4 below the start level, so the rover has to fall well into the gap before it
    // touches. The y < -2 check further down tells that fall from a crash on the strip.
    RoverRig::AddFloor(-4.0f);
    BuildTwoWheeler();
    auto& rocket = rig->Place<RocketBoosterBehavior>(rig->RocketRecord(), T::ROCKET_SLOT);
    // The first settling happened inside BuildTwoWheeler, before the rocket was mounted, so the
    // finished rover needs its own.
    RoverRig::Settle();
    auto* contacts = Rover().GetGameObject().AddComponent<FloorContacts>();
    Rover().Drive();

    // The rover's rigidbody leaving the simulation marks the crash. The loop ends on that very
    // step, so the rocket's speed is read before another step can change it, and 500 steps bound a
    // run that never crashes.
    int crashStep = -1;
    for (int step = 0; step < 500 && crashStep < 0; ++step) {
        Steps(1);
        if (!Rover().RigidbodyRef()->Simulated()) crashStep = step;
    }
    ASSERT_GE(crashStep, 0) << "never crashed; at " << Where().x << ", " << Where().y;
    EXPECT_LT(Where().x, 16.0f);
    EXPECT_LT(Where().y, -2.0f);
    // The rocket was at rest on the rover: one explosion gives it exactly twice its mass in impulse.
    EXPECT_NEAR(glm::length(rocket.RigidbodyRef()->Velocity()), RoverPartBehavior::EXPLOSION_FORCE, 1e-4f);
    // Any number of contacts will do here, as wheels and body may arrive apart; the exact rocket
    // speed above is what shows a single explosion.
    ASSERT_FALSE(contacts->steps.empty());

    EXPECT_TRUE(rig->GameOverPage().IsPageDisplayed());
    EXPECT_FALSE(rig->GamePage().IsPageDisplayed());

    // The wreck's place and those of its parts are taken right after the crash. Half a second
    // later the rover must not have moved, while the parts must have.
    const Vector3 wreck = Where();
    std::vector<Vector3> before;
    for (const auto& part : Rover().Parts()) before.push_back(part->RigidbodyRef()->GetTransform().Position());
    Seconds(0.5f);
    ExpectNear(Where(), wreck);
    for (size_t i = 0; i < before.size(); ++i) {
        const RoverPartBehavior& part = *Rover().Parts()[i];
        EXPECT_EQ(part.GetTransform().Parent(), nullptr);
        EXPECT_TRUE(part.RigidbodyRef()->Simulated());
        // Half a unit in half a second asks for a mean speed of about 1 unit per second, well
        // clear of rounding or a small settling motion.
        EXPECT_GT(glm::distance(part.RigidbodyRef()->GetTransform().Position(), before[i]), 0.5f)
            << "part " << i << " flies off";
    }
    EXPECT_FALSE(Rover().Body()->roverCollider->Enabled());
}

TEST_F(RoverScenarioTest, TwoRoverCollidersReachingTheFloorInOneStepCrashTheRunOnce) {
    // High up with no ground below, the rover falls freely, so no contact can be logged before the
    // floor appears.
    rig->SetBody(Vector3(0.0f, 20.0f, 0.0f));
    auto& rocket = rig->Place<RocketBoosterBehavior>(rig->RocketRecord(), T::ROCKET_SLOT);
    RoverRig::Settle();
    auto* contacts = Rover().GetGameObject().AddComponent<FloorContacts>();
    Rover().Drive();
    Steps(1);
    // A floor appearing around the whole rover: its core and its body both touch it at once.
    RoverRig::AddFloor(Where().y + 0.5f);
    Steps(1);

    // The count is asserted first because the next line indexes both entries. Equal step numbers
    // show that the two contacts came from the same physics step.
    ASSERT_EQ(contacts->steps.size(), 2u);
    EXPECT_EQ(contacts->steps[0], contacts->steps[1]);
    EXPECT_FALSE(Rover().RigidbodyRef()->Simulated());
    // The rocket leaves along the line from the body's origin to its slot. The slot's local
    // position serves as a world direction here as long as the rover has not turned. A second
    // explosion would lengthen the vector and fail the comparison.
    ExpectNear(rocket.RigidbodyRef()->Velocity(),
               glm::normalize(T::BODY_SLOTS[T::ROCKET_SLOT].position) * RoverPartBehavior::EXPLOSION_FORCE);
}

TEST_F(RoverScenarioTest, ARocketPressKicksTheRoverAndBurnsForTwoSeconds) {
    RoverRig::AddFlatStrip(-5.0f, 200.0f);
    BuildTwoWheeler();
    auto& rocket = rig->Place<RocketBoosterBehavior>(rig->RocketRecord(), T::ROCKET_SLOT);
    RoverRig::Settle();
    Rover().Drive();
    // Three seconds let the wheels bring the rover up to speed, so the jump measured next comes
    // from the rocket and not from the start.
    Seconds(3.0f);
    const Engine::Rigidbody2D& body = *Rover().RigidbodyRef();
    const float cruising = body.Velocity().x;

    rocket.OnButtonPressed();
    Steps(1);
    const float kicked = body.Velocity().x;
    // ROCKET_IMPULSE divided by the body's mass is the speed gain of the body alone. Asking for
    // half of it leaves room for the jointed parts that share the impulse.
    EXPECT_GT(kicked, cruising + 0.5f * T::ROCKET_IMPULSE / body.Mass()) << "the kick";
    int burning = 0;
    for (int step = 0; step < 150; ++step) {
        // The state is sampled before the step, and one step has already run since the press, so
        // the count can be off by a step or so; the tolerance of three steps absorbs that.
        burning += rocket.IsActive() ? 1 : 0;
        Steps(1);
    }
    EXPECT_NEAR(burning * STEP, 2.0f, 3.0f * STEP);
    EXPECT_GT(body.Velocity().x, kicked + 2.0f) << "the burn";
    EXPECT_TRUE(Rover().IsRunning());
}

TEST_F(RoverScenarioTest, AStripBuiltFromAuthoredPointsCarriesTheRoverAlongItsDepth) {
    // Level-authored control points: a straight run that swings away from the camera and back.
    const std::vector<GroundPoint> authored{
        {Vector3(-5.0f, 0.0f, 0.0f), Vector3(0.0f), Vector3(6.0f, 0.0f, 0.0f)},
        {Vector3(15.0f, 0.0f, 3.0f), Vector3(-6.0f, 0.0f, 0.0f), Vector3(6.0f, 0.0f, 0.0f)},
        {Vector3(35.0f, 0.0f, 0.0f), Vector3(-6.0f, 0.0f, 0.0f), Vector3(0.0f)},
    };
    GroundRenderer& strip = RoverRig::AddStrip(authored, Vector3(0.0f, 0.0f, 1.0f));
    // The strip's origin has depth 1 and its first point depth 0, so the rover has to start at z =
    // 1 to stand on it.
    BuildTwoWheeler(Vector3(0.0f, 0.85f, 1.0f));
    Rover().Drive();

    float deepest = 0.0f;
    // The run stops at x = 30, short of the last authored point at 35, so the rover is still on
    // the strip when it is checked.
    for (int step = 0; step < 1000 && Where().x < 30.0f; ++step) {
        Steps(1);
        const Vector3 at = Where();
        // Exact equality holds because the rover's depth is meant to be taken straight from its
        // nearest ground point, not eased towards it.
        ASSERT_FLOAT_EQ(at.z, Rover().Nearest().z);
        // The strip's own depth where the rover is, from the sampled line.
        const Vector3 below = strip.GetNearestPoint(Vector3(at.x, 0.0f, at.z));
        EXPECT_NEAR(at.z, below.z, 0.05f) << "at x = " << at.x;
        deepest = std::max(deepest, at.z);
    }
    EXPECT_GT(Where().x, 30.0f);
    EXPECT_NEAR(deepest, 4.0f, 0.1f) << "the middle point sits 3 behind the strip's origin at depth 1";
    // At x = 30 the rover is three quarters of the way from the deep point at 15 (depth 4) to the
    // end at 35 (depth 1), so a depth below 2 shows it followed the curve back.
    EXPECT_LT(Where().z, 2.0f) << "on the way back";
}

}  // namespace
}  // namespace Kelvane::Testing
