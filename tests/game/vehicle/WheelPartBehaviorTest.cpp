/*
 * Checks the forces and joint settings that wheels produce while a rover drives. The tests place a
 * wheel through the rig, let the joints settle, set a velocity and call DriveUpdate by hand, so
 * that the effect of that one call can be read. Plain wheels are judged by their suspension and by
 * the forces queued on the rover. Spiked wheels are judged by the velocity the rover gains over
 * one physics step, and by the scale of their spikes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/templates/RoverPartTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/JointSuspension2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics2d/WheelJoint2D.h"
#include "game/vehicle/BodyPartBehavior.h"
#include "game/vehicle/PhysicsLayer.h"
#include "game/vehicle/RoverBehavior.h"
#include "game/vehicle/SnapPoint.h"
#include "game/vehicle/SpikedWheelsPart.h"
#include "game/vehicle/WheelPartBehavior.h"
#include "tests/game/support/Expectations.h"
#include "tests/game/support/RoverFixture.h"

namespace Kelvane::Testing {
namespace {

using Engine::ForceMode2D;
using Engine::Vector2;
using Engine::Vector3;
using T = RoverPartTemplates;

class WheelPartBehaviorTest : public RoverFixture {};

// A rover velocity and the suspension expected from it. The expected values depend on the length
// of the velocity, not on its direction.
struct SuspensionCase {
    const char* name;
    Vector2 velocity;
    float dampingRatio;
    float frequency;
};

class WheelSuspensionTest : public WheelPartBehaviorTest, public ::testing::WithParamInterface<SuspensionCase> {};

TEST_P(WheelSuspensionTest, StiffensWithTheRoversSpeedAndPushesOnlyOnTheGround) {
    const SuspensionCase& c = GetParam();
    // High above the ground, so the wheel touches nothing and a drive force would be wrong.
    rig->SetBody(Vector3(0.0f, 50.0f, 0.0f));
    auto& wheel = rig->Place<WheelPartBehavior>(rig->WheelRecord(), T::REAR_WHEEL_SLOT);
    RoverRig::Settle();
    Rover().Drive();
    Rover().RigidbodyRef()->SetVelocity(c.velocity);
    // Counted after the set-up, so the comparison below covers DriveUpdate alone. No step runs in
    // between, which keeps the velocity exactly as the case gives it.
    const size_t queued = Rover().QueuedForces().size();

    wheel.DriveUpdate();

    const Engine::JointSuspension2D suspension = wheel.wheelJoint->Suspension();
    EXPECT_NEAR(suspension.dampingRatio, c.dampingRatio, 1e-5f);
    EXPECT_NEAR(suspension.frequency, c.frequency, 1e-4f);
    EXPECT_FLOAT_EQ(suspension.angle, 90.0f);
    EXPECT_EQ(Rover().QueuedForces().size(), queued) << "no drive force in the air";
}

// The rows fit a share s = min(speed² / 200, 1), with damping 0.7 + 0.3s and frequency 20 + 100s.
// Velocity (3, -4) has speed 5, so s = 0.125, which gives 0.7375 and 32.5. (10, 10) reaches s = 1
// exactly, and speed 30 shows that the values stop there.
INSTANTIATE_TEST_SUITE_P(Speeds, WheelSuspensionTest,
                         ::testing::Values(SuspensionCase{"AtRest", {0.0f, 0.0f}, 0.7f, 20.0f},
                                           SuspensionCase{"Five", {3.0f, -4.0f}, 0.7375f, 32.5f},
                                           SuspensionCase{"Ten", {10.0f, 0.0f}, 0.85f, 70.0f},
                                           SuspensionCase{"JustStiff", {10.0f, 10.0f}, 1.0f, 120.0f},
                                           SuspensionCase{"Fast", {0.0f, 30.0f}, 1.0f, 120.0f}),
                         [](const ::testing::TestParamInfo<SuspensionCase>& info) { return info.param.name; });

TEST_F(WheelPartBehaviorTest, AGroundedWheelPushesAlongTheRoversRightAxis) {
    RoverRig::AddFlatStrip(-10.0f, 10.0f);
    rig->SetBody(Vector3(0.0f, 0.9f, 0.0f));
    auto& wheel = rig->Place<WheelPartBehavior>(rig->WheelRecord(), T::REAR_WHEEL_SLOT);
    rig->Place(rig->WheelRecord(), T::FRONT_WHEEL_SLOT);
    RoverRig::Settle();
    Rover().Drive();
    // Time for the rover to come down and rest on both wheels. The assertion after it makes a
    // wheel that missed the ground fail here and not as a missing force.
    Seconds(0.5f);
    ASSERT_TRUE(wheel.colliderRef->IsTouchingLayers(1 << static_cast<int>(PhysicsLayer::Ground)));

    const size_t queued = Rover().QueuedForces().size();
    wheel.DriveUpdate();
    // An assertion, because back() below needs an element and must return the force this call
    // added. The front wheel gets no DriveUpdate here, so exactly one force is expected.
    ASSERT_EQ(Rover().QueuedForces().size(), queued + 1);
    const ForceData& push = Rover().QueuedForces().back();
    // The direction comes from the rover's own right axis, so a rover resting at a slight tilt
    // still matches. Without a position the push is not tied to the point where the wheel touches.
    ExpectNear(push.force, Vector2(Rover().GetTransform().Right()) * T::WHEEL_FORCE);
    EXPECT_FALSE(push.withPosition);
    EXPECT_EQ(push.mode, ForceMode2D::Force);
}

// A spiked wheel on a rover held still just above a strip, with no force model running: the
// only force on the rover in a step is the spikes' grip.
class SpikedGripTest : public WheelPartBehaviorTest {
protected:
    void SetUp() override {
        WheelPartBehaviorTest::SetUp();
        // The wheel's centre sits 0.3 above the strip, within reach of 1.6 radii.
        RoverRig::AddFlatStrip(-10.0f, 10.0f, 0.25f);
        rig->SetBody(Vector3(0.0f, 1.0f, 0.0f));
    }

    // The force the rover felt over one step at `speed` to the right.
    Vector2 GripOver(WheelPartBehavior& wheel, float speed) {
        Engine::Rigidbody2D& body = *Rover().RigidbodyRef();
        body.SetSimulated(true);
        // Upright and not turning, whatever the grip of the last case did.
        Rover().GetTransform().SetRotation(Engine::Quat::Identity());
        body.SetAngularVelocity(0.0f);
        body.SetVelocity(Vector2(speed, 0.0f));
        wheel.DriveUpdate();
        Steps(1);
        return (body.Velocity() - Vector2(speed, 0.0f)) * body.Mass() / STEP;
    }
};

TEST_F(SpikedGripTest, PressedSpikesPressTheRoverOntoTheGroundHarderWithSpeed) {
    auto& wheel = rig->Place<SpikedWheelsPart>(rig->SpikedWheelRecord(), T::REAR_WHEEL_SLOT);
    RoverRig::Settle();
    // The pressed rows fit a grip of 10 + speed² / 2: 10 at rest, 12 at speed 2 and 18 at speed 4.
    // Speed 2 comes after speed 4, so a grip that piled up or lingered from the case before would
    // show.
    const struct {
        bool pressed;
        float speed;
        float grip;
    } cases[] = {
        {false, 0.0f, 0.0f}, {false, 4.0f, 0.0f}, {true, 0.0f, 10.0f}, {true, 4.0f, 18.0f}, {true, 2.0f, 12.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "pressed " << c.pressed << " speed " << c.speed);
        if (c.pressed)
            wheel.OnButtonPressed();
        else
            wheel.OnButtonReleased();
        EXPECT_EQ(wheel.IsPressed(), c.pressed);
        // The grip points straight down, so the sideways speed must stay unchanged. The tolerance
        // allows for rounding in the small velocity difference, which is scaled up by mass over
        // STEP.
        ExpectNear(GripOver(wheel, c.speed), Vector2(0.0f, -c.grip), 2e-3f);
    }
}

TEST_F(SpikedGripTest, PressedSpikesFarFromTheGroundDoNotGrip) {
    // Two units higher than SetUp leaves it, which puts the wheel's centre about 2.3 above the
    // strip. The rover is moved before the wheel is placed, so the wheel is mounted at the new
    // height.
    Rover().GetTransform().SetPosition(Vector3(0.0f, 3.0f, 0.0f));
    auto& wheel = rig->Place<SpikedWheelsPart>(rig->SpikedWheelRecord(), T::REAR_WHEEL_SLOT);
    RoverRig::Settle();
    wheel.OnButtonPressed();
    ExpectNear(GripOver(wheel, 4.0f), Vector2(0.0f), 1e-4f);
}

TEST_F(SpikedGripTest, ASpikedWheelWithoutACircleColliderSkipsTheGrip) {
    Engine::Template::Register("Square Spiked Wheel", [](Engine::GameObject& root) {
        auto* wheel = root.AddComponent<SpikedWheelsPart>();
        Engine::GameObject* holder = Engine::GameObject::Create("Rigidbody", &root.GetTransform());
        auto* body = holder->AddComponent<Engine::Rigidbody2D>();
        body->SetSimulated(false);
        wheel->rigidbodyRef = body;
        // A box has no radius from which to measure the reach to the ground. The other references
        // are filled in, so the collider's shape is what sets this wheel apart.
        wheel->colliderRef = holder->AddComponent<Engine::BoxCollider2D>();
        wheel->wheelJoint = holder->AddComponent<Engine::WheelJoint2D>();
        wheel->spikes = Engine::GameObject::Create("Spikes", &holder->GetTransform());
    });
    auto* wheel = Engine::Instantiate("Square Spiked Wheel")->GetComponent<SpikedWheelsPart>();
    SnapPoint& snap = *Rover().Body()->SnapPoints()[T::REAR_WHEEL_SLOT];
    // Does by hand what the other tests leave to the rig: parent the wheel to the rover, then
    // connect it to the rear snap point.
    wheel->GetTransform().SetParent(&Rover().GetTransform(), false);
    wheel->Connect(rig->SpikedWheelRecord(), Rover(), &snap);
    RoverRig::Settle();
    wheel->OnButtonPressed();
    ExpectNear(GripOver(*wheel, 4.0f), Vector2(0.0f), 1e-4f);
}

TEST_F(SpikedGripTest, SpikesRetractWhenTheWheelIsDisabled) {
    auto& wheel = rig->Place<SpikedWheelsPart>(rig->SpikedWheelRecord(), T::REAR_WHEEL_SLOT);
    RoverRig::Settle();
    // Retracted spikes are scaled to zero in x and y while z stays 1; extended ones have scale 1
    // on each axis.
    ExpectNear(wheel.spikes->GetTransform().LocalScale(), Vector3(0.0f, 0.0f, 1.0f));
    wheel.OnButtonPressed();
    Seconds(0.6f);
    ExpectNear(wheel.spikes->GetTransform().LocalScale(), Vector3(1.0f));
    wheel.OnButtonReleased();
    Seconds(0.2f);
    // No frame passes before the checks below, so disabling has to put the spikes in at once and
    // cannot leave that to an animation.
    wheel.GetGameObject().SetActive(false);
    EXPECT_FALSE(wheel.IsPressed());
    ExpectNear(wheel.spikes->GetTransform().LocalScale(), Vector3(0.0f, 0.0f, 1.0f));
    wheel.GetGameObject().SetActive(true);
    // Half a second after enabling, the spikes are still in, so no earlier movement resumes.
    Seconds(0.5f);
    ExpectNear(wheel.spikes->GetTransform().LocalScale(), Vector3(0.0f, 0.0f, 1.0f));
}

}  // namespace
}  // namespace Kelvane::Testing
