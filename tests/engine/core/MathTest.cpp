/*
 * Checks rotation helpers and the random generator against known answers and bounds. The rotation
 * tests turn Euler angles or a direction into a quaternion, then judge it by the vector it turns
 * or the angles it reads back. The random test seeds shared generator state first, so its
 * thousands of draws repeat from run to run.
 */
#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace Engine {
namespace {

TEST(MathTest, EulerAppliesZThenXThenY) {
    // z 90 takes +x to +y; x 90 then takes +y to +z; y 90 then takes +z to +x.
    const Quaternion q = Quat::Euler({90, 90, 90});
    // +x ends up back on +x here; turning x first, then y, then z would leave it at -z.
    const Vector3 v = q * Vector3(1, 0, 0);
    EXPECT_NEAR(v.x, 1, 1e-5f);
    EXPECT_NEAR(v.y, 0, 1e-5f);
    EXPECT_NEAR(v.z, 0, 1e-5f);
}

TEST(MathTest, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        Vector3 in, out;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 0}},        {{10, 20, 30}, {10, 20, 30}}, {{-10, 0, 0}, {350, 0, 0}},
        {{0, -90, 0}, {0, 270, 0}},    {{0, 0, 370}, {0, 0, 10}},   {{45, 180, -45}, {45, 180, 315}},
        {{90, 30, 0}, {90, 30, 0}},  // gimbal lock: all of the turn reads back on y
    };
    for (const Case& c : cases) {
        const Vector3 e = Quat::ToEuler(Quat::Euler(c.in));
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f);
            EXPECT_LT(e[i], 360.0f);
            const float d = std::fabs(e[i] - c.out[i]);
            // Angles meet at 0 and 360, so 359.99 read for an expected 0 gives d = 359.99 and
            // still passes.
            EXPECT_TRUE(d < 0.05f || d > 359.95f) << "axis " << i << " of (" << c.in.x << "," << c.in.y << ","
                                                  << c.in.z << ") read " << e[i];
        }
    }
}

TEST(MathTest, LookRotationOfZeroIsIdentity) {
    const Quaternion q = Quat::LookRotation(Vector3(0));
    EXPECT_FLOAT_EQ(q.w, 1.0f);
    const Vector3 f = Quat::LookRotation({0, 5, 0}) * Vector3(0, 0, 1);  // along the up hint
    EXPECT_NEAR(f.y, 1.0f, 1e-5f);
}

TEST(MathTest, RandomRangesStayInsideTheirBounds) {
    Random::InitState(7);
    bool sawMaxInt = false;
    for (int i = 0; i < 5000; ++i) {
        const float f = Random::Range(-2.0f, 3.0f);
        ASSERT_GE(f, -2.0f);
        ASSERT_LE(f, 3.0f);
        const int n = Random::Range(0, 4);
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 4);
        // The upper int bound is exclusive, so 3 is the largest draw, and it has to turn up at
        // least once.
        sawMaxInt |= n == 3;
        ASSERT_LE(glm::length(Random::InsideUnitCircle()), 1.0f + 1e-6f);
        ASSERT_LE(glm::length(Random::InsideUnitSphere()), 1.0f + 1e-6f);
        ASSERT_NEAR(glm::length(Random::OnUnitSphere()), 1.0f, 1e-5f);
    }
    EXPECT_TRUE(sawMaxInt);
    EXPECT_EQ(Random::Range(5, 5), 5);

    Random::InitState(99);
    const float a = Random::Value();
    Random::InitState(99);
    EXPECT_EQ(Random::Value(), a) << "the same seed repeats the same draws";
}

}  // namespace
}  // namespace Engine
