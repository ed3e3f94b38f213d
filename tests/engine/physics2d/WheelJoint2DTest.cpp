/*
 * Checks a wheel joint's suspension against the formulas for a mass on a spring: how far it sags,
 * how much it overshoots and how fast it swings. All tests but the one with two wheels call Hang,
 * which hangs a wheel below a fixed chassis, then advance the world and read the joint.
 * Translation is negative when the wheel hangs below its anchor and positive when the chassis
 * presses down on it. The later tests break the joint by clearing or destroying a body and check
 * that it lets go or is remade.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics2d/WheelJoint2D.h"
#include "tests/engine/physics2d/Physics2DTest.h"

namespace Engine::Testing {
namespace {

constexpr float kG = 9.81f;

// The spring stiffness Box2D's b2LinearStiffness gives for a frequency: k = m (2 pi f)^2
// with m the reduced mass of the two bodies (the wheel's alone when the other is fixed).
float Stiffness(float frequency, float chassisMass, float wheelMass) {
    // A chassis mass of zero stands for a fixed chassis. Masses of 4 and 0.5 give 2 / 4.5 = 0.444.
    const float m = chassisMass > 0.0f ? chassisMass * wheelMass / (chassisMass + wheelMass) : wheelMass;
    const float omega = 2.0f * Mathf::PI * frequency;
    return m * omega * omega;
}

class WheelJoint2DTest : public Physics2DTest {
protected:
    // A wheel hanging from a fixed chassis, its anchor 1 below the chassis origin.
    void Hang(float wheelMass, JointSuspension2D suspension) {
        chassis = Crate(Vector2(0.0f, 5.0f));
        chassis->SetBodyType(RigidbodyType2D::Static);
        wheel = Ball(Vector2(0.0f, 4.0f), 0.25f);
        wheel->SetMass(wheelMass);
        joint = wheel->GetGameObject().AddComponent<WheelJoint2D>();
        // The chassis origin at 5 minus 1 puts the anchor at 4, on the wheel's origin, so the
        // spring starts unstretched.
        joint->SetConnectedAnchor(Vector2(0.0f, -1.0f));
        joint->SetSuspension(suspension);
        joint->SetConnectedBody(chassis);
    }

    Rigidbody2D* chassis = nullptr;
    Rigidbody2D* wheel = nullptr;
    WheelJoint2D* joint = nullptr;
};

struct HangCase {
    float wheelMass;
    float frequency;
    float dampingRatio;
};

class HangingWheel : public WheelJoint2DTest, public ::testing::WithParamInterface<HangCase> {};

TEST_P(HangingWheel, SagsByItsWeightOverTheSpringStiffness) {
    const HangCase c = GetParam();
    Hang(c.wheelMass, {c.dampingRatio, c.frequency, 90.0f});
    Seconds(5.0f);
    // The mass cancels out because the stiffness grows with it: at 2 Hz the sag is 0.062 for the
    // wheel of mass 1 and for the wheel of mass 3.
    const float sag = c.wheelMass * kG / Stiffness(c.frequency, 0.0f, c.wheelMass);
    EXPECT_NEAR(joint->JointTranslation(), -sag, 0.02f * sag + 1e-4f);
    EXPECT_NEAR(Where(*wheel).y, 4.0f - sag, 0.02f * sag + 1e-3f);
    EXPECT_NEAR(Where(*wheel).x, 0.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Springs, HangingWheel,
                         ::testing::Values(HangCase{1.0f, 2.0f, 0.7f}, HangCase{3.0f, 2.0f, 0.7f},
                                           HangCase{0.5f, 4.0f, 1.0f}, HangCase{1.0f, 1.5f, 0.5f}));

TEST_F(WheelJoint2DTest, RetuningTheSuspensionMovesTheRestPosition) {
    Hang(1.0f, {1.0f, 2.0f, 90.0f});
    Seconds(3.0f);
    // Twice the frequency makes the spring four times as stiff, so the sag must shrink from 0.062
    // to 0.016 without reconnecting the joint.
    joint->SetSuspension({1.0f, 4.0f, 90.0f});
    Seconds(3.0f);
    const float sag = kG / Stiffness(4.0f, 0.0f, 1.0f);
    EXPECT_NEAR(joint->JointTranslation(), -sag, 0.02f * sag);
}

TEST_F(WheelJoint2DTest, DampingRatioDecidesTheOvershoot) {
    const auto deepest = [this](float dampingRatio) {
        Hang(1.0f, {dampingRatio, 2.0f, 90.0f});
        float lowest = 0.0f;
        // A hundred steps are 2 s, four periods at 2 Hz, so the first and deepest swing is well
        // inside.
        for (int i = 0; i < 100; ++i) {
            Steps(1);
            lowest = std::min(lowest, joint->JointTranslation());
        }
        // Both objects go, so that the next call hangs its pair in an empty place.
        Object::DestroyImmediate(&chassis->GetGameObject());
        Object::DestroyImmediate(&wheel->GetGameObject());
        return lowest;
    };
    const float sag = kG / Stiffness(2.0f, 0.0f, 1.0f);
    // Released at the spring's rest length, an undamped spring would swing to twice the sag
    // (Box2D's implicit spring loses a little on its own).
    EXPECT_LT(deepest(0.1f), -1.4f * sag);
    EXPECT_GT(deepest(1.0f), -1.03f * sag);
}

TEST_F(WheelJoint2DTest, OscillatesAtTheSuspensionFrequency) {
    Hang(1.0f, {0.0f, 2.0f, 90.0f});
    const float sag = kG / Stiffness(2.0f, 0.0f, 1.0f);
    // Count downward crossings of the rest position over 4 s: one per period.
    int crossings = 0;
    // Shifted by the sag, so that zero is the rest position and the swing starts above it.
    float previous = joint->JointTranslation() + sag;
    int firstStep = -1, lastStep = -1;
    for (int i = 1; i <= 200; ++i) {
        Steps(1);
        const float now = joint->JointTranslation() + sag;
        if (previous > 0.0f && now <= 0.0f) {
            ++crossings;
            if (firstStep < 0) firstStep = i;
            lastStep = i;
        }
        previous = now;
    }
    // About eight crossings are expected in 4 s. Requiring seven also keeps the divisor below from
    // being zero.
    ASSERT_GE(crossings, 7);
    // The first and last crossings lie crossings - 1 periods apart: with eight crossings, at steps
    // 7 and 182, this gives 175 * 0.02 / 7 = 0.5 s.
    const float period = (lastStep - firstStep) * kDt / static_cast<float>(crossings - 1);
    EXPECT_NEAR(period, 1.0f / 2.0f, 0.05f * 0.5f);
}

TEST_F(WheelJoint2DTest, AChassisRestingOnTwoWheelsCompressesBothSprings) {
    Ground(0.0f);
    const float chassisMass = 4.0f, wheelMass = 0.5f, frequency = 3.0f;
    Rigidbody2D* body = Crate(Vector2(0.0f, 1.5f), Vector2(2.0f, 0.5f));
    body->SetMass(chassisMass);
    WheelJoint2D* joints[2];
    for (int i = 0; i < 2; ++i) {
        const float x = i == 0 ? -0.8f : 0.8f;
        Rigidbody2D* w = Ball(Vector2(x, 1.0f), 0.3f);
        w->SetMass(wheelMass);
        joints[i] = w->GetGameObject().AddComponent<WheelJoint2D>();
        // The anchor's height, 1.5 - 0.5 = 1, is that of the wheel's centre, so this spring starts
        // unstretched too.
        joints[i]->SetConnectedAnchor(Vector2(x, -0.5f));
        joints[i]->SetSuspension({0.7f, frequency, 90.0f});
        joints[i]->SetConnectedBody(body);
    }
    Seconds(5.0f);
    // Each spring carries half the chassis' weight.
    const float compression = chassisMass * kG / 2.0f / Stiffness(frequency, chassisMass, wheelMass);
    // The ground pushes the wheels up towards the chassis, hence the positive sign: 19.62 / 157.9
    // = 0.124.
    for (WheelJoint2D* j : joints) EXPECT_NEAR(j->JointTranslation(), compression, 0.03f * compression);
}

TEST_F(WheelJoint2DTest, ClearingTheConnectedBodyFreesTheWheel) {
    Hang(1.0f, {0.7f, 2.0f, 90.0f});
    Seconds(2.0f);
    const float held = Where(*wheel).y;
    joint->SetConnectedBody(nullptr);
    EXPECT_EQ(joint->ConnectedBody(), nullptr);
    EXPECT_FLOAT_EQ(joint->JointTranslation(), 0.0f);
    Seconds(0.5f);
    EXPECT_LT(Where(*wheel).y, held - 1.0f);  // free fall: about 1.2 in 0.5 s
}

TEST_F(WheelJoint2DTest, DestroyingTheChassisDropsTheJoint) {
    Hang(1.0f, {0.7f, 2.0f, 90.0f});
    Seconds(1.0f);
    const float held = Where(*wheel).y;
    Object::DestroyImmediate(&chassis->GetGameObject());
    Seconds(0.5f);
    EXPECT_EQ(joint->ConnectedBody(), nullptr);
    EXPECT_LT(Where(*wheel).y, held - 1.0f);
}

TEST_F(WheelJoint2DTest, TheWheelsOwnBodyLeavingAndComingBackDropsAndRemakesTheJoint) {
    Hang(1.0f, {1.0f, 2.0f, 90.0f});
    Seconds(1.0f);
    // Held separately, since the wheel pointer dangles once its component is destroyed.
    GameObject& wheelObject = wheel->GetGameObject();
    Object::DestroyImmediate(wheel);  // the component only: the object stays, its collider turns static
    Steps(1);
    EXPECT_FLOAT_EQ(joint->JointTranslation(), 0.0f);

    wheel = wheelObject.AddComponent<Rigidbody2D>();
    wheel->SetMass(2.0f);
    Seconds(5.0f);
    // The remade joint still measures from the anchor at 4, not from where the wheel was when its
    // new body arrived. The new mass cancels out, so the sag is 0.062 again.
    const float sag = 2.0f * kG / Stiffness(2.0f, 0.0f, 2.0f);
    EXPECT_NEAR(joint->JointTranslation(), -sag, 0.02f * sag);
    EXPECT_NEAR(Where(*wheel).y, 4.0f - sag, 0.02f * sag + 1e-3f);
}

TEST_F(WheelJoint2DTest, TheAngleSetsTheSuspensionAxis) {
    Hang(1.0f, {1.0f, 2.0f, 0.0f});  // the wheel slides along the chassis' x axis
    Seconds(3.0f);
    EXPECT_NEAR(joint->JointTranslation(), 0.0f, 1e-3f);  // gravity is across the axis
    EXPECT_NEAR(Where(*wheel).y, 4.0f, 1e-3f);
}

}  // namespace
}  // namespace Engine::Testing
