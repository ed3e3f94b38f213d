/*
 * Checks the forces, timers and visible effects of the rocket, fan and wings boosters. Launch
 * mounts one booster on a driven rover and freezes its body; the tests then press the button or
 * call the animation's hooks and read the rover's force queue between steps. An impulse is visible
 * from the moment it is queued until the next step drains it, while a continuous force is queued
 * anew in each step. Checks therefore depend on where they stand relative to Steps.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/templates/RoverPartTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "game/vehicle/BodyPartBehavior.h"
#include "game/vehicle/FanBoosterBehavior.h"
#include "game/vehicle/RocketBoosterBehavior.h"
#include "game/vehicle/RoverBehavior.h"
#include "game/vehicle/SnapPoint.h"
#include "game/vehicle/WingsBoosterBehavior.h"
#include "tests/game/support/Expectations.h"
#include "tests/game/support/RoverFixture.h"

namespace Kelvane::Testing {
namespace {

using Engine::ForceMode2D;
using Engine::Vector2;
using Engine::Vector3;
using T = RoverPartTemplates;

// A launched rover carrying one booster on its slot, held in place so that the slot's axes and
// force point stay where the booster read them when it queued its forces.
class BoosterTest : public RoverFixture {
protected:
    // Builds the rover high above the origin with all slots open, waits for the attach animation,
    // starts the drive and runs one step before freezing the body. Parts are still stepped after
    // that, so boosters go on queueing forces and the queue is still drained, but no force moves
    // the rover.
    template <class Booster>
    Booster& Launch(const RoverPart& record, int slot) {
        rig->SetBody(Vector3(0.0f, 50.0f, 0.0f));
        auto& booster = rig->Place<Booster>(record, slot);
        RoverRig::Settle();
        Rover().Drive();
        Steps(1);
        Rover().RigidbodyRef()->SetSimulated(false);
        return booster;
    }

    // Works out the expected point of attack from the slot itself, independently of the position
    // stored in the queued force.
    Vector2 ForcePoint(int slot) const {
        return Vector2(
            Rover().Body()->SnapPoints()[static_cast<size_t>(slot)]->ForcePoint()->GetTransform().Position());
    }
    // The queued entries of one mode.
    std::vector<ForceData> Queued(ForceMode2D mode) const {
        // Returns copies, so the result stays usable after a later step has drained the queue.
        std::vector<ForceData> found;
        for (const ForceData& f : Rover().QueuedForces())
            if (f.mode == mode) found.push_back(f);
        return found;
    }
};

TEST_F(BoosterTest, ARocketPressKicksAndBurnsForTwoSecondsThenGlides) {
    auto& rocket = Launch<RocketBoosterBehavior>(rig->RocketRecord(), T::ROCKET_SLOT);
    rocket.OnButtonPressed();

    // The rocket's slot faces back, so its -right axis points ahead.
    std::vector<ForceData> kicks = Queued(ForceMode2D::Impulse);
    // Read before any step, while the kick is still waiting in the queue.
    ASSERT_EQ(kicks.size(), 1u);
    ExpectNear(kicks[0].force, Vector2(T::ROCKET_IMPULSE, 0.0f));
    EXPECT_TRUE(kicks[0].withPosition);
    ExpectNear(kicks[0].position, ForcePoint(T::ROCKET_SLOT));
    EXPECT_TRUE(rocket.IsActive());
    EXPECT_TRUE(rocket.trailParticle->IsPlaying());

    // The burn must last through step 95 and be over by step 102, which brackets its end without
    // depending on the exact step. Finding one force per step also shows that forces do not pile
    // up in the queue.
    for (int step = 0; step < 95; ++step) {
        Steps(1);
        const std::vector<ForceData> burn = Queued(ForceMode2D::Force);
        ASSERT_EQ(burn.size(), 1u) << "step " << step;
        ExpectNear(burn[0].force, Vector2(T::ROCKET_FORCE, 0.0f));
        ExpectNear(burn[0].position, ForcePoint(T::ROCKET_SLOT));
    }
    Steps(7);
    EXPECT_FALSE(rocket.IsActive());
    EXPECT_FALSE(rocket.trailParticle->IsEmitting());
    EXPECT_GT(rocket.trailParticle->ParticleCount(), 0) << "emitted particles live on";
    EXPECT_TRUE(Queued(ForceMode2D::Force).empty());
    // The glide follows the burn: its air resistance still applies 142 steps after the press (95 +
    // 7 + 40) and is back to 1 after 154.
    Steps(40);
    EXPECT_FLOAT_EQ(Rover().AirResistanceMult(), RocketBoosterBehavior::GLIDE_AIR_RESISTANCE);
    Steps(12);
    EXPECT_FLOAT_EQ(Rover().AirResistanceMult(), 1.0f);
}

TEST_F(BoosterTest, PressingARocketTwiceKicksTwiceAndTheBurnEndsTwoSecondsAfterTheFirstPress) {
    auto& rocket = Launch<RocketBoosterBehavior>(rig->RocketRecord(), T::ROCKET_SLOT);
    rocket.OnButtonPressed();
    Seconds(1.0f);
    rocket.OnButtonPressed();
    EXPECT_EQ(Queued(ForceMode2D::Impulse).size(), 1u) << "the first kick was applied a second ago";
    // Now 2.04 s after the first press but 1.04 s after the second: a burn restarted by the second
    // press would still be active.
    Seconds(1.04f);
    EXPECT_FALSE(rocket.IsActive());
}

TEST_F(BoosterTest, ARocketDetachedDuringItsBurnStopsAndItsTimersDoNothing) {
    auto& rocket = Launch<RocketBoosterBehavior>(rig->RocketRecord(), T::ROCKET_SLOT);
    rocket.OnButtonPressed();
    Seconds(1.0f);
    rocket.Disconect(true);
    EXPECT_FALSE(rocket.IsActive());
    EXPECT_FALSE(rocket.trailParticle->IsEmitting());
    // Checked after each step, since a glide started by a leftover timer would end again and could
    // be missed by a single check at the end. The 150 steps reach past the time at which a normal
    // burn and its glide would be over.
    for (int step = 0; step < 150; ++step) {
        Steps(1);
        EXPECT_FLOAT_EQ(Rover().AirResistanceMult(), 1.0f);
    }
}

TEST_F(BoosterTest, AnUnattachedRocketOrFanIgnoresItsButton) {
    // Both boosters sit on a bare object that was never placed on a rover, so a press has no rover
    // to push.
    Engine::GameObject* loose = Engine::GameObject::Create("Loose");
    auto* rocket = loose->AddComponent<RocketBoosterBehavior>();
    auto* fan = loose->AddComponent<FanBoosterBehavior>();
    rocket->OnButtonPressed();
    fan->OnButtonPressed();
    EXPECT_FALSE(rocket->IsActive());
    EXPECT_FALSE(fan->IsActive());
}

TEST_F(BoosterTest, AFanKicksOnceAPressAndNotAgainWithinItsCooldown) {
    auto& fan = Launch<FanBoosterBehavior>(rig->FanRecord(), T::FAN_SLOT);
    // Waits as long as the cooldown lasts, so the first press is free to kick whatever the
    // cooldown counted from at launch.
    Seconds(1.5f);
    fan.OnButtonPressed();
    // The fan's slot faces forward: its up axis points ahead.
    std::vector<ForceData> kicks = Queued(ForceMode2D::Impulse);
    ASSERT_EQ(kicks.size(), 1u);
    ExpectNear(kicks[0].force, Vector2(fan.initialImpulseForce, 0.0f));
    ExpectNear(kicks[0].position, ForcePoint(T::FAN_SLOT));
    for (const auto& trail : fan.trails) EXPECT_TRUE(trail->Emitting());

    // One step drains the kick and lets the fan queue its continuous push, which is then the
    // single force of that mode.
    Steps(1);
    const std::vector<ForceData> push = Queued(ForceMode2D::Force);
    ASSERT_EQ(push.size(), 1u);
    ExpectNear(push[0].force, Vector2(fan.force, 0.0f));
    fan.OnButtonReleased();
    // About 1 s after the kick the press still turns the fan on but gives no impulse. The further
    // 0.6 s brings the total to just over 1.6 s, past the 1.5 s cooldown, so the last press kicks
    // again.
    Seconds(1.0f);
    fan.OnButtonPressed();
    EXPECT_TRUE(Queued(ForceMode2D::Impulse).empty()) << "within 1.5 s of the last kick";
    EXPECT_TRUE(fan.IsActive());
    fan.OnButtonReleased();
    Seconds(0.6f);
    fan.OnButtonPressed();
    EXPECT_EQ(Queued(ForceMode2D::Impulse).size(), 1u);
}

TEST_F(BoosterTest, TheFanRotorSpinsUpWhileOnAndKeepsTurningEverSlowerAfterRelease) {
    auto& fan = Launch<FanBoosterBehavior>(rig->FanRecord(), T::FAN_SLOT);
    fan.OnButtonPressed();
    Steps(1);
    // The speed gained in one step from standstill: top speed times the acceleration multiplier
    // times the step's length.
    const float firstStep = fan.maxAngularSpeed * fan.accelerationMultiplier * STEP;
    EXPECT_NEAR(fan.FanSpeed(), firstStep, 1e-4f);
    Seconds(3.0f);
    const float on = fan.FanSpeed();
    EXPECT_GT(on, firstStep);
    // Even after 3 s the rotor stays below its top speed, which it approaches from beneath.
    EXPECT_LT(on, fan.maxAngularSpeed);

    fan.OnButtonReleased();
    for (const auto& trail : fan.trails) EXPECT_FALSE(trail->Emitting());
    float previous = on;
    for (int step = 0; step < 500; ++step) {
        const Engine::Quaternion before = fan.fan->GetTransform().LocalRotation();
        Steps(1);
        // Each step takes off the same fraction of the current speed, so the loss shrinks along
        // with the speed. With a factor of 0.99, 100 would go to 99 and then 98.01: it keeps
        // falling but does not reach zero, as the next check requires.
        EXPECT_NEAR(fan.FanSpeed(), previous * (1.0f - fan.fadeOffMultiplier * STEP), 1e-3f);
        ASSERT_GT(fan.FanSpeed(), 0.0f);
        EXPECT_NE(fan.fan->GetTransform().LocalRotation(), before) << "the rotor still turns";
        previous = fan.FanSpeed();
    }
    EXPECT_TRUE(Queued(ForceMode2D::Force).empty());
    // Switching the object off is what brings the speed to exactly 0, so a reused fan starts from
    // standstill.
    fan.GetGameObject().SetActive(false);
    EXPECT_FLOAT_EQ(fan.FanSpeed(), 0.0f);
}

TEST_F(BoosterTest, WingLiftIsWorldUpWhateverTheTiltAndTheDownstrokeFollowsTheWingsAxes) {
    auto& wings = Launch<WingsBoosterBehavior>(rig->WingsRecord(), T::WINGS_SLOT);
    // With the rover level, world up and the wings' own up could coincide and the test could not
    // tell them apart; the tilt separates them.
    Rover().GetTransform().SetRotation(Engine::Quat::AngleAxis(35.0f, Vector3(0.0f, 0.0f, 1.0f)));
    wings.OnButtonPressed();
    EXPECT_TRUE(wings.IsActive());

    // The hook is called directly, so the stroke starts at a known moment and not when the
    // animation reaches it.
    wings.StartWingDown();
    const Engine::Transform& node = wings.GetTransform();
    // The kick goes against the diagonal between up and right. For an unrotated node the diagonal
    // is about (0.71, 0.71), so the kick points down and back; the tilt turns it along with the
    // wings.
    const Vector2 stroke = glm::normalize(Vector2(node.Up() + node.Right()));
    std::vector<ForceData> kicks = Queued(ForceMode2D::Impulse);
    ASSERT_EQ(kicks.size(), 1u);
    ExpectNear(kicks[0].force, -stroke * T::WINGS_IMPULSE);
    EXPECT_FALSE(kicks[0].withPosition);
    EXPECT_TRUE(wings.IsForceActive());

    // The rover's step drains the queue before the wings queue their forces of this step.
    Steps(1);
    const Vector2 push = glm::normalize(Vector2(node.Up() + WingsBoosterBehavior::DOWNSTROKE_TILT * node.Right()));
    std::vector<ForceData> forces = Queued(ForceMode2D::Force);
    // Other forces may stand ahead of these in the queue, so the two wing forces are taken from
    // its end: the downstroke push, then the lift.
    ASSERT_GE(forces.size(), 2u);
    ExpectNear(forces[forces.size() - 2].force, -push * T::WINGS_FORCE, 2e-3f);
    ExpectNear(forces.back().force, Vector2(0.0f, WingsBoosterBehavior::LIFT));

    // The stroke and the flapping end separately, so both calls are made before checking that
    // neither the push nor the lift is queued.
    wings.EndWingDown();
    wings.IdleState();
    Steps(1);
    EXPECT_TRUE(Queued(ForceMode2D::Force).empty());
}

TEST_F(BoosterTest, TheFlappingAnimationDrivesTwoDownstrokesAndEndsAtRest) {
    auto& wings = Launch<WingsBoosterBehavior>(rig->WingsRecord(), T::WINGS_SLOT);
    wings.OnButtonPressed();
    int kicks = 0;
    int framesWithPush = 0;
    for (int frame = 0; frame < 50; ++frame) {
        Steps(1);
        // A kick is drained in the step after it was queued, so adding up the queue once per step
        // counts each kick once.
        kicks += static_cast<int>(Queued(ForceMode2D::Impulse).size());
        framesWithPush += wings.IsForceActive() ? 1 : 0;
    }
    EXPECT_EQ(kicks, 2);
    // The push must last for several steps in each stroke, not just for the step of the kick.
    EXPECT_GT(framesWithPush, 10);
    EXPECT_FALSE(wings.IsActive());
    EXPECT_FALSE(wings.IsForceActive());
}

}  // namespace
}  // namespace Kelvane::Testing
