/*
 * Drives a rover through building, launch, crash, finish and reset, and checks the state of its
 * parts after each stage. A test first mounts a body, because the slots for the other parts belong
 * to it, then places parts, lets them settle and calls Drive. Crashes are caused by handing a
 * collider directly to OnTriggerEnter2D, so they need no real contact. Parts come from pools and
 * are reused after a reset, which is why several tests check that nothing of a former life stays
 * on them. Time moves only through the Steps, Seconds and Settle helpers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "content/templates/RoverPartTemplates.h"
#include "content/templates/RoverTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics2d/WheelJoint2D.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/flow/CameraController.h"
#include "game/vehicle/BodyPartBehavior.h"
#include "game/vehicle/PhysicsLayer.h"
#include "game/vehicle/RocketBoosterBehavior.h"
#include "game/vehicle/RoverBehavior.h"
#include "game/vehicle/SnapPoint.h"
#include "game/vehicle/WheelPartBehavior.h"
#include "game/world/GroundRenderer.h"
#include "tests/game/support/Expectations.h"
#include "tests/game/support/RoverFixture.h"

namespace Kelvane::Testing {
namespace {

using Engine::ForceMode2D;
using Engine::Vector2;
using Engine::Vector3;
using T = RoverPartTemplates;

// High above everything: no ground within reach.
const Vector3 IN_THE_AIR(0.0f, 50.0f, 0.0f);

class RoverBehaviorTest : public RoverFixture {
protected:
    Engine::Rigidbody2D& RoverBody() const { return *Rover().RigidbodyRef(); }
};

// Opens three slots and compares each snap point with that list. A slot's index in the body equals
// its id, so the loop index can be looked up among the open ids. The list of available slots is
// compared in order as well, not just by content.
TEST_F(RoverBehaviorTest, SnapPointsOutsideTheLevelsOpenSlotsAreGreyHiddenWithoutColliderAndUnavailable) {
    const int32_t open[] = {T::REAR_WHEEL_SLOT, T::FRONT_WHEEL_SLOT, T::ROCKET_SLOT};
    BodyPartBehavior& body = rig->SetBody(IN_THE_AIR, open);

    std::vector<int32_t> available;
    for (const auto& snap : Rover().AvailableSnapPoints()) available.push_back(snap->Id());
    EXPECT_EQ(available, std::vector<int32_t>(std::begin(open), std::end(open)));
    for (size_t i = 0; i < body.SnapPoints().size(); ++i) {
        SCOPED_TRACE(i);
        SnapPoint& snap = *body.SnapPoints()[i];
        const bool isOpen = std::find(std::begin(open), std::end(open), static_cast<int32_t>(i)) != std::end(open);
        EXPECT_EQ(snap.Id(), static_cast<int32_t>(i));
        EXPECT_EQ(snap.IsActive(), isOpen);
        EXPECT_EQ(snap.snapCollider->Enabled(), isOpen);
        EXPECT_EQ(snap.rendererRef->GetMaterial(), isOpen ? snap.redMaterial : snap.grayMaterial);
    }
}

TEST_F(RoverBehaviorTest, SetBodyMountsTheBodyAtTheRoverAndTakesItsCentreOfMass) {
    // The rover is tilted by 30 degrees first, so that the check of Right() below proves that
    // SetBody levels it again. Starting level, that check would pass without any reset.
    Rover().GetTransform().SetRotation(Engine::Quat::AngleAxis(30.0f, Vector3(0.0f, 0.0f, 1.0f)));
    BodyPartBehavior& body = rig->SetBody(IN_THE_AIR);
    EXPECT_EQ(body.GetTransform().Parent(), &Rover().GetTransform());
    ExpectNear(body.GetTransform().LocalPosition(), Vector3(0.0f));
    ExpectNear(Rover().GetTransform().Right(), Vector3(1.0f, 0.0f, 0.0f));
    ExpectNear(RoverBody().CenterOfMass(), Vector2(T::BODY_CENTER_OF_MASS));
    EXPECT_EQ(Rover().Body(), &body);
    EXPECT_EQ(body.Master(), &Rover());
}

TEST_F(RoverBehaviorTest, APermanentPartCannotBePickedUpAndItsSlotIsNoLongerAvailable) {
    rig->SetBody(IN_THE_AIR);
    Rover().PlacePartPermanent(rig->WheelRecord(), T::REAR_WHEEL_SLOT);

    ASSERT_EQ(Rover().Wheels().size(), 1u);
    ASSERT_EQ(Rover().Parts().size(), 1u);
    WheelPartBehavior& wheel = *Rover().Wheels()[0];
    EXPECT_FALSE(wheel.pickableCollidier->Enabled());
    // The wheel is still linked to its slot although it can't be picked up, and that slot alone
    // leaves the available list: with all slots open, the count falls by one.
    EXPECT_EQ(wheel.SnapPoint(), Rover().Body()->SnapPoints()[T::REAR_WHEEL_SLOT].Get());
    for (const auto& snap : Rover().AvailableSnapPoints()) EXPECT_NE(snap->Id(), T::REAR_WHEEL_SLOT);
    EXPECT_EQ(Rover().AvailableSnapPoints().size(), T::BODY_SLOTS.size() - 1);
}

TEST_F(RoverBehaviorTest, AConnectedPartCanBePickedUpAgainAfterALevelPlacedItPermanently) {
    BodyPartBehavior& body = rig->SetBody(IN_THE_AIR);
    Rover().PlacePartPermanent(rig->WheelRecord(), T::REAR_WHEEL_SLOT);
    WheelPartBehavior* permanent = Rover().Wheels()[0].Get();
    // The next level: everything goes back to the pools, the body included.
    Rover().ResetRover();
    body.GetGameObject().SetActive(false);

    rig->SetBody(IN_THE_AIR);
    auto& wheel = rig->Place<WheelPartBehavior>(rig->WheelRecord(), T::FRONT_WHEEL_SLOT);
    // The rest of the test means something only if this is the very wheel whose pick-up collider
    // was switched off, so another instance ends the test here.
    ASSERT_EQ(&wheel, permanent) << "the pool hands out its only free wheel";
    EXPECT_TRUE(wheel.pickableCollidier->Enabled());
}

TEST_F(RoverBehaviorTest, RemovingABoosterDuringTheBuildTakesItOffThePartList) {
    rig->SetBody(IN_THE_AIR);
    auto& rocket = rig->Place<RocketBoosterBehavior>(rig->RocketRecord(), T::ROCKET_SLOT);
    rig->Place(rig->WheelRecord(), T::REAR_WHEEL_SLOT);
    // Settle runs the mounting animation to its end, so the booster is removed from a finished
    // mount and not in the middle of one.
    RoverRig::Settle();
    rocket.Disconect(false);

    ASSERT_EQ(Rover().Parts().size(), 1u);
    EXPECT_EQ(Rover().Parts()[0].Get(), Rover().Wheels()[0].Get());
    // Launching and crashing afterwards proves the removal from the rover's side: a crash explodes
    // the parts on the list, and the booster's rigid body would be simulated if it were still
    // there.
    Rover().Drive();
    Rover().OnTriggerEnter2D(RoverRig::AddFloor(-100.0f));
    EXPECT_FALSE(rocket.RigidbodyRef()->Simulated()) << "a removed booster does not explode";
}

TEST_F(RoverBehaviorTest, TheLaunchImpulseIsTheOnlyForwardPushWithoutGround) {
    rig->SetBody(IN_THE_AIR);
    rig->Place(rig->WheelRecord(), T::REAR_WHEEL_SLOT);
    rig->Place(rig->WheelRecord(), T::FRONT_WHEEL_SLOT);
    RoverRig::Settle();
    Rover().Drive();
    EXPECT_EQ(CountMode(Rover().QueuedForces(), ForceMode2D::Impulse), 1);
    // Drive only queues the impulse. It is read here before a physics step has consumed it, and it
    // is the first entry in the queue.
    ExpectNear(Rover().QueuedForces()[0].force, Vector2(RoverBehavior::LAUNCH_IMPULSE, 0.0f));

    // Starts above any possible speed, so the first comparison passes and each later step is
    // compared with the one before. The rover has to slow down at every step yet still move
    // forward after 50 of them.
    float previous = 1e9f;
    for (int step = 0; step < 50; ++step) {
        Steps(1);
        EXPECT_EQ(CountMode(Rover().QueuedForces(), ForceMode2D::Impulse), 0);
        const float speed = RoverBody().Velocity().x;
        EXPECT_LT(speed, previous) << "at step " << step;
        previous = speed;
    }
    EXPECT_GT(previous, 0.0f);
}

// Covers both sides of a run. Before Drive, both overloads of AddForce drop their force. After
// Finish, the queue must stay as it was.
TEST_F(RoverBehaviorTest, AddForceQueuesNothingWhileTheRoverIsNotRunning) {
    rig->SetBody(IN_THE_AIR);
    for (int i = 0; i < 100; ++i) {
        Rover().AddForce(Vector2(1.0f, 0.0f), ForceMode2D::Force);
        Rover().AddForce(Vector2(1.0f, 0.0f), Vector2(0.0f), ForceMode2D::Impulse);
    }
    EXPECT_TRUE(Rover().QueuedForces().empty());

    Rover().Drive();
    Rover().AddForce(Vector2(1.0f, 0.0f), ForceMode2D::Force);
    // Two entries: the launch impulse queued by Drive and the one force just added. The 200 calls
    // made before the launch left nothing behind.
    EXPECT_EQ(Rover().QueuedForces().size(), 2u);
    Steps(1);
    Engine::GameObject* finish = Engine::GameObject::Create("Finish");
    Rover().Finish(finish->GetTransform());
    // The size right after Finish is the reference, so the test does not depend on the queue being
    // empty at that moment.
    const size_t left = Rover().QueuedForces().size();
    for (int i = 0; i < 100; ++i) Rover().AddForce(Vector2(1.0f, 0.0f), ForceMode2D::Force);
    Steps(10);
    EXPECT_EQ(Rover().QueuedForces().size(), left);
}

// One force step of a running rover with no ground near: what it does to a given motion.
struct ForceStepCase {
    const char* name;
    Vector2 velocity;
    float angularVelocity;  // degrees per second
    // Scales the drag: at speed 10, a value of 0.3 lowers it from 10 to 3.
    float airResistanceMult;
    // Expected force without gravity. It points against the velocity.
    Vector2 drag;
    // Expected torque, against the spin: 90 degrees per second gives -9.
    float torque;
    // Expected offset multiplier of the camera, 1 at rest and growing with speed.
    float cameraOffset;
};

class RoverForceStepTest : public RoverBehaviorTest, public ::testing::WithParamInterface<ForceStepCase> {};

// Measures forces from outside: it sets a known motion, runs one step and works back from the
// change in velocity to the force and torque that must have acted. The camera is created before
// the launch so that the same step can widen its view.
TEST_P(RoverForceStepTest, AppliesDragGravityAndSpinDampingAndWidensTheCamera) {
    const ForceStepCase& c = GetParam();
    Engine::GameObject* cameraObject = Engine::GameObject::Create("Camera");
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    cameraObject->AddComponent<CameraController>();
    rig->SetBody(IN_THE_AIR);
    Rover().Drive();
    // This step uses up the launch impulse. Otherwise it would act in the measured step and be
    // counted as drag.
    Steps(1);

    Engine::Rigidbody2D& body = RoverBody();
    body.SetVelocity(c.velocity);
    body.SetAngularVelocity(c.angularVelocity);
    Rover().SetAirResistanceMult(c.airResistanceMult);
    Steps(1);

    const float mass = body.Mass();
    // Force is mass times change in velocity over the step time. Gravity acts in the same step and
    // is subtracted, which leaves the drag.
    const Vector2 force = (body.Velocity() - c.velocity) * mass / STEP - Rover().Gravity() * mass;
    ExpectNear(force, c.drag, 2e-3f);
    // Angular velocity is in degrees per second, so the change is turned into radians before it is
    // multiplied by the inertia.
    const float torque = (body.AngularVelocity() - c.angularVelocity) * Engine::Mathf::Deg2Rad * body.Inertia() / STEP;
    EXPECT_NEAR(torque, c.torque, 2e-3f);
    EXPECT_NEAR(CameraController::OffsetMultiplier(), c.cameraOffset, 1e-5f);
    // The field of view follows the multiplier: 1.05 gives 60 + 0.05 * 40 = 62 degrees, and 1.1
    // gives 64.
    EXPECT_NEAR(camera->FieldOfView(), 60.0f + (c.cameraOffset - 1.0f) * 40.0f, 1e-3f);
}

// The expected drags grow with the square of the speed and fit -0.1 * speed * velocity *
// multiplier. At 10 this gives -10, and at 20 it gives -40. For (6, -8) the speed is 10, so the
// drag is (-6, 8), which shows that the length of the velocity counts and not each axis alone.
INSTANTIATE_TEST_SUITE_P(
    Motions, RoverForceStepTest,
    ::testing::Values(ForceStepCase{"AtRest", {0.0f, 0.0f}, 0.0f, 1.0f, {0.0f, 0.0f}, 0.0f, 1.0f},
                      ForceStepCase{"TenToTheRight", {10.0f, 0.0f}, 0.0f, 1.0f, {-10.0f, 0.0f}, 0.0f, 1.05f},
                      ForceStepCase{"TenGlidingAfterARocket", {10.0f, 0.0f}, 0.0f, 0.3f, {-3.0f, 0.0f}, 0.0f, 1.05f},
                      ForceStepCase{"TenDiagonally", {6.0f, -8.0f}, 0.0f, 1.0f, {-6.0f, 8.0f}, 0.0f, 1.05f},
                      ForceStepCase{
                          "FastEnoughForTheWidestView", {20.0f, 0.0f}, 0.0f, 1.0f, {-40.0f, 0.0f}, 0.0f, 1.1f},
                      ForceStepCase{"TurningLeft", {0.0f, 0.0f}, 90.0f, 1.0f, {0.0f, 0.0f}, -9.0f, 1.0f},
                      ForceStepCase{"TurningRight", {0.0f, 0.0f}, -45.0f, 1.0f, {0.0f, 0.0f}, 4.5f, 1.0f}),
    [](const ::testing::TestParamInfo<ForceStepCase>& info) { return info.param.name; });

// A rover with a body, a wheel and a rocket, launched and standing still in the air.
class RoverCrashTest : public RoverBehaviorTest {
protected:
    // The order matters: the body brings the slots, the parts go into them, Settle ends their
    // mounting animation, and Drive comes last so that each test starts in a running rover.
    void SetUp() override {
        RoverBehaviorTest::SetUp();
        body = &rig->SetBody(IN_THE_AIR);
        wheel = &rig->Place<WheelPartBehavior>(rig->WheelRecord(), T::REAR_WHEEL_SLOT);
        rocket = &rig->Place<RocketBoosterBehavior>(rig->RocketRecord(), T::ROCKET_SLOT);
        RoverRig::Settle();
        floor = &RoverRig::AddFloor(-100.0f);
        finish = &Engine::GameObject::Create("Finish")->GetTransform();
        finish->SetPosition(Vector3(30.0f, 2.0f, 0.0f));
        Rover().Drive();
    }

    // Takes a simulated rigid body as the sign of an explosion. A wheel's body is simulated from
    // Drive on, so tests that must tell a crash from no crash ask the rocket, whose body stays off
    // until it explodes.
    bool Exploded(const RoverPartBehavior& part) const { return part.RigidbodyRef()->Simulated(); }

    BodyPartBehavior* body = nullptr;
    WheelPartBehavior* wheel = nullptr;
    RocketBoosterBehavior* rocket = nullptr;
    Engine::BoxCollider2D* floor = nullptr;
    Engine::Transform* finish = nullptr;
};

// The expected velocity of a part is the direction from the body's origin to its slot, at the
// length of EXPLOSION_FORCE. SetBody leaves the rover level, so slot positions can serve as world
// directions without being rotated.
TEST_F(RoverCrashTest, EveryPartFliesAwayFromTheRoverWithTwiceItsMass) {
    Rover().OnTriggerEnter2D(*floor);

    EXPECT_FALSE(RoverBody().Simulated());
    EXPECT_TRUE(Rover().IsRunning()) << "a crash leaves the run flag alone";
    const struct {
        RoverPartBehavior* part;
        Vector2 slot;
    } parts[] = {{wheel, T::BODY_SLOTS[T::REAR_WHEEL_SLOT].position}, {rocket, T::BODY_SLOTS[T::ROCKET_SLOT].position}};
    for (const auto& [part, slot] : parts) {
        EXPECT_TRUE(Exploded(*part));
        EXPECT_EQ(part->GetTransform().Parent(), nullptr);
        ExpectNear(part->RigidbodyRef()->Velocity(), glm::normalize(slot) * RoverPartBehavior::EXPLOSION_FORCE);
    }
    EXPECT_TRUE(Exploded(*body));
    // The body sits at the rover's position.
    ExpectNear(body->RigidbodyRef()->Velocity(), Vector2(0.0f));
    EXPECT_FALSE(body->roverCollider->Enabled());
    EXPECT_FALSE(wheel->rendererRef->Enabled());
    EXPECT_EQ(wheel->wheelJoint->ConnectedBody(), nullptr);
}

TEST_F(RoverCrashTest, TheRunCrashesOnce) {
    Rover().OnTriggerEnter2D(*floor);
    Rover().OnTriggerEnter2D(*floor);
    // The speed must still be that of a single explosion. A second push would change it.
    ExpectNear(rocket->RigidbodyRef()->Velocity(),
               glm::normalize(T::BODY_SLOTS[T::ROCKET_SLOT].position) * RoverPartBehavior::EXPLOSION_FORCE);
}

TEST_F(RoverCrashTest, TriggersOnOtherLayersDoNotCrash) {
    for (PhysicsLayer layer : {PhysicsLayer::Default, PhysicsLayer::Ground, PhysicsLayer::Finish, PhysicsLayer::Rover,
                               PhysicsLayer::Battery}) {
        // One collider is moved through the layers, so the layer is the only thing that differs
        // from the trigger that does crash the rover. Floor is the layer left out.
        floor->GetGameObject().SetLayer(static_cast<int>(layer));
        Rover().OnTriggerEnter2D(*floor);
    }
    EXPECT_TRUE(RoverBody().Simulated());
    EXPECT_FALSE(Exploded(*rocket));
}

TEST_F(RoverCrashTest, TheFloorDoesNotCrashAFinishedRover) {
    Rover().Finish(*finish);
    Rover().OnTriggerEnter2D(*floor);
    EXPECT_FALSE(Exploded(*rocket));
    // Still being a child of the rover shows that the rocket was not thrown off.
    EXPECT_EQ(rocket->GetTransform().Parent(), &Rover().GetTransform());
}

// The rover starts tilted by 20 degrees, so both its position and its rotation have to reach the
// target. Simulation is off meanwhile, which leaves the movement to the glide alone.
TEST_F(RoverCrashTest, TheFinishGlidesTheRoverOntoTheFinishPointInHalfASecond) {
    Rover().GetTransform().SetRotation(Engine::Quat::AngleAxis(20.0f, Vector3(0.0f, 0.0f, 1.0f)));
    Rover().Finish(*finish);
    EXPECT_FALSE(Rover().IsRunning());
    EXPECT_FALSE(RoverBody().Simulated());
    EXPECT_FALSE(wheel->RigidbodyRef()->Simulated());
    Seconds(0.3f);
    EXPECT_GT(glm::distance(Rover().GetTransform().Position(), finish->Position()), 0.01f);
    // Brings the total to 0.52 seconds, just past the half second of the glide. At 0.3 seconds the
    // rover must still be on its way.
    Seconds(0.22f);
    ExpectNear(Rover().GetTransform().Position(), finish->Position());
    ExpectNear(Rover().GetTransform().Right(), Vector3(1.0f, 0.0f, 0.0f));
}

TEST_F(RoverCrashTest, ACrashedRoverDoesNotFinish) {
    Rover().OnTriggerEnter2D(*floor);
    const Vector3 wreck = Rover().GetTransform().Position();
    Rover().Finish(*finish);
    Seconds(1.0f);
    ExpectNear(Rover().GetTransform().Position(), wreck);
    // The crash leaves the run flag set, and Finish clears it when it takes effect. The flag still
    // being set shows that Finish did nothing.
    EXPECT_TRUE(Rover().IsRunning());
}

// The second half builds a new rover after the reset and crashes it. This would fail if the mark
// that limits a run to one crash survived ResetRover.
TEST_F(RoverCrashTest, ResetRoverEndsTheRunAndTheNextRunCanCrashAgain) {
    Rover().OnTriggerEnter2D(*floor);
    Rover().ResetRover();
    EXPECT_FALSE(Rover().IsRunning());
    EXPECT_TRUE(Rover().Parts().empty());
    EXPECT_TRUE(Rover().Wheels().empty());
    ExpectNear(Rover().GetTransform().Position(), Vector3(0.0f));
    EXPECT_FALSE(wheel->GetGameObject().ActiveSelf());
    EXPECT_FALSE(rocket->GetGameObject().ActiveSelf());

    body->GetGameObject().SetActive(false);
    rig->SetBody(IN_THE_AIR);
    auto& again = rig->Place<RocketBoosterBehavior>(rig->RocketRecord(), T::ROCKET_SLOT);
    RoverRig::Settle();
    Rover().Drive();
    Rover().OnTriggerEnter2D(*floor);
    EXPECT_TRUE(Exploded(again));
}

TEST_F(RoverCrashTest, ReconnectingAnExplodedPartRestoresItsRigidBodyAndTheBodyCollider) {
    // The wheel's rigid body has a transform of its own below the wheel's. The explosion moves
    // this one, so its local position tells how far it flew and whether it was put back.
    const Engine::Transform& wheelBody = wheel->RigidbodyRef()->GetTransform();
    Rover().OnTriggerEnter2D(*floor);
    Seconds(0.5f);
    ASSERT_GT(glm::length(wheelBody.LocalPosition()), 0.1f) << "the wheel flew off";
    Rover().ResetRover();
    body->GetGameObject().SetActive(false);

    // The calls inside these two assertions are also the set-up of the new rover. Getting the same
    // instances back is required, as fresh ones would have nothing to restore.
    ASSERT_EQ(&rig->SetBody(IN_THE_AIR), body);
    ASSERT_EQ(&rig->Place(rig->WheelRecord(), T::FRONT_WHEEL_SLOT), wheel);
    EXPECT_TRUE(body->roverCollider->Enabled());
    EXPECT_FALSE(wheel->RigidbodyRef()->Simulated());
    EXPECT_EQ(wheelBody.Parent(), &wheel->GetTransform());
    ExpectNear(wheelBody.LocalPosition(), Vector3(0.0f));
    ExpectNear(wheelBody.LocalEulerAngles(), Vector3(0.0f));
    ExpectNear(wheel->RigidbodyRef()->Velocity(), Vector2(0.0f));
    EXPECT_FLOAT_EQ(wheel->RigidbodyRef()->AngularVelocity(), 0.0f);
    EXPECT_TRUE(wheel->rendererRef->Enabled());
    EXPECT_EQ(wheel->wheelJoint->ConnectedBody(), &RoverBody());
    // The wheel was in the rear slot before and is now in the front one, so an anchor left from
    // the first mount would be noticed.
    ExpectNear(wheel->wheelJoint->ConnectedAnchor(), T::BODY_SLOTS[T::FRONT_WHEEL_SLOT].position);
}

// A detached part shrinks to nothing and is then deactivated. If that animation outlived the new
// mount, it would hide a part that is in use again.
TEST_F(RoverBehaviorTest, AReconnectedPartIsNotHiddenByTheShrinkOfItsLastDetach) {
    rig->SetBody(IN_THE_AIR);
    auto& wheel = rig->Place<WheelPartBehavior>(rig->WheelRecord(), T::REAR_WHEEL_SLOT);
    RoverRig::Settle();
    wheel.Disconect(false);
    // Stops in the middle of the shrink, which is still going on after 0.2 seconds.
    Seconds(0.1f);
    // Back to its pool while still shrinking, and handed out again.
    wheel.GetGameObject().SetActive(false);
    ASSERT_EQ(&rig->Place(rig->WheelRecord(), T::FRONT_WHEEL_SLOT), &wheel);

    // Long enough for both the old shrink and the new mounting animation to have ended, so a late
    // effect of either would show.
    Seconds(1.0f);
    EXPECT_TRUE(wheel.GetGameObject().ActiveSelf());
    ExpectNear(wheel.GetTransform().LocalScale(), Vector3(1.0f));
    ExpectNear(wheel.GetTransform().Position(),
               Rover().Body()->SnapPoints()[T::FRONT_WHEEL_SLOT]->GetTransform().Position());
}

TEST_F(RoverBehaviorTest, ADetachedPartShrinksAndGoesBackToItsPool) {
    rig->SetBody(IN_THE_AIR);
    auto& wheel = rig->Place<WheelPartBehavior>(rig->WheelRecord(), T::REAR_WHEEL_SLOT);
    RoverRig::Settle();
    wheel.Disconect(false);
    // The links to the rover are cut at once, before the shrink has begun to run. Only the scale
    // and the deactivation take time.
    EXPECT_TRUE(Rover().Wheels().empty());
    EXPECT_EQ(wheel.Master(), nullptr);
    EXPECT_EQ(wheel.GetTransform().Parent(), nullptr);
    Seconds(0.2f);
    EXPECT_TRUE(wheel.GetGameObject().ActiveSelf());
    EXPECT_LT(wheel.GetTransform().LocalScale().x, 1.0f);
    Seconds(0.3f);
    EXPECT_FALSE(wheel.GetGameObject().ActiveSelf());
    ExpectNear(wheel.GetTransform().LocalScale(), Vector3(0.0f));
}

TEST_F(RoverBehaviorTest, AMountedPartPopsOutOfItsSlot) {
    rig->SetBody(IN_THE_AIR);
    auto& rocket = rig->Place<RocketBoosterBehavior>(rig->RocketRecord(), T::ROCKET_SLOT);
    const Engine::Transform& slot = Rover().Body()->SnapPoints()[T::ROCKET_SLOT]->GetTransform();
    // Right after placing, the part lies SPAWN_DEPTH below its slot, measured along the slot's own
    // up direction, and has no size. Settle then brings it to the slot at full scale.
    ExpectNear(rocket.GetTransform().Position(), slot.Position() - RoverPartBehavior::SPAWN_DEPTH * slot.Up());
    ExpectNear(rocket.GetTransform().LocalScale(), Vector3(0.0f));
    EXPECT_FALSE(Rover().Body()->SnapPoints()[T::ROCKET_SLOT]->IsActive());
    RoverRig::Settle();
    ExpectNear(rocket.GetTransform().Position(), slot.Position());
    ExpectNear(rocket.GetTransform().Right(), Vector3(-1.0f, 0.0f, 0.0f));
    ExpectNear(rocket.GetTransform().LocalScale(), Vector3(1.0f));
}

TEST_F(RoverBehaviorTest, LaunchMovesEveryVisualToTheRoverVisualsLayerAndHidesTheSlots) {
    BodyPartBehavior& body = rig->SetBody(IN_THE_AIR);
    auto& wheel = rig->Place<WheelPartBehavior>(rig->WheelRecord(), T::REAR_WHEEL_SLOT);
    for (const auto& visual : wheel.visualsObjects) EXPECT_EQ(visual->Layer(), static_cast<int>(PhysicsLayer::Default));
    Rover().Drive();
    // The casts give both entries one pointer type, without which the braced list has no element
    // type that can be deduced.
    for (const RoverPartBehavior* part :
         {static_cast<RoverPartBehavior*>(&body), static_cast<RoverPartBehavior*>(&wheel)})
        for (const auto& visual : part->visualsObjects)
            EXPECT_EQ(visual->Layer(), static_cast<int>(PhysicsLayer::RoverVisuals));
    for (const auto& snap : body.SnapPoints()) EXPECT_FALSE(snap->snapCollider->Enabled());
    EXPECT_FALSE(body.pickableCollidier->Enabled()) << "nothing is picked up during the run";
    EXPECT_FALSE(wheel.pickableCollidier->Enabled());
    // Drive switches the wheel's own rigid body on, since a wheel moves on its joint during the
    // run.
    EXPECT_TRUE(wheel.RigidbodyRef()->Simulated());
    EXPECT_FLOAT_EQ(Rover().AirResistanceMult(), 1.0f);
}

// Ground-layer objects around the rover and how they leave its depth.
class RoverDepthTest : public RoverBehaviorTest {
protected:
    // The rover starts at height 1 and is launched without parts. Each test adds its ground
    // afterwards and then runs a single step.
    void SetUp() override {
        RoverBehaviorTest::SetUp();
        rig->SetBody(Vector3(0.0f, 1.0f, START_DEPTH));
        Rover().Drive();
    }
    // Differs from the depths of the strips, 4 and 3, so a changed depth can't be mistaken for the
    // starting one.
    static constexpr float START_DEPTH = 0.7f;
};

TEST_F(RoverDepthTest, ARoverFarFromEveryStripKeepsItsDepth) {
    // At -2.5 the strip is 3.5 below the rover and out of reach. The nearby strip in the last
    // test, at -0.5, is 1.5 below and is found.
    RoverRig::AddFlatStrip(-5.0f, 5.0f, -2.5f, 4.0f);
    Steps(1);
    EXPECT_FLOAT_EQ(Rover().GetTransform().Position().z, START_DEPTH);
}

TEST_F(RoverDepthTest, AStripWithoutANearestPointLeavesTheDepthUnchanged) {
    // A strip object whose curve has never been sampled, under a ground collider.
    Engine::GameObject* strip = Engine::GameObject::Create("Unbuilt strip");
    strip->SetLayer(static_cast<int>(PhysicsLayer::Ground));
    strip->AddComponent<GroundRenderer>();
    strip->AddComponent<Engine::BoxCollider2D>()->SetSize(Vector2(10.0f, 0.3f));
    Steps(1);
    // The collider is within reach but its curve yields no point, so the nearest depth is not
    // finite. Such a value must not get into the rover's position.
    EXPECT_FALSE(std::isfinite(Rover().Nearest().z));
    EXPECT_FLOAT_EQ(Rover().GetTransform().Position().z, START_DEPTH);
}

TEST_F(RoverDepthTest, ANearbyStripSetsTheDepthAndNothingElse) {
    RoverRig::AddFlatStrip(-5.0f, 5.0f, -0.5f, 3.0f);
    const Vector3 before = Rover().GetTransform().Position();
    Steps(1);
    const Vector3 after = Rover().GetTransform().Position();
    EXPECT_FLOAT_EQ(after.z, 3.0f);
    EXPECT_FLOAT_EQ(Rover().Nearest().z, 3.0f);
    // The only sideways movement allowed is one step at launch speed, impulse divided by mass.
    // Height is not compared because gravity acts in the same step.
    EXPECT_NEAR(after.x, before.x + RoverBehavior::LAUNCH_IMPULSE / RoverTemplates::ROVER_MASS * STEP, 1e-3f);
}

}  // namespace
}  // namespace Kelvane::Testing
