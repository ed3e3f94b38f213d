/*
 * Pins down how animation curves are evaluated: as cubic Hermite segments between keys sorted by
 * time, with the end values held outside them. Each key is written as time, value, incoming
 * tangent and outgoing tangent. The tests compare sampled values with results worked out by hand,
 * and cover empty curves, single keys, keys at equal times and non-finite input.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/AnimationCurve.h"

namespace Engine {
namespace {

TEST(AnimationCurveTest, EmptyCurveIsZeroAndOneKeyIsConstant) {
    const AnimationCurve empty;
    EXPECT_EQ(empty.Evaluate(-3.0f), 0.0f);
    EXPECT_EQ(empty.Evaluate(0.5f), 0.0f);
    EXPECT_EQ(empty.LastKeyTime(), 0.0f);

    // The tangents 5 and -5 must have no effect, since a single key has no segment to shape.
    const AnimationCurve single({{2.0f, 7.0f, 5.0f, -5.0f}});
    for (float t : {-10.0f, 2.0f, 2.5f, 100.0f}) EXPECT_EQ(single.Evaluate(t), 7.0f) << t;
}

TEST(AnimationCurveTest, HoldsTheEndValuesOutsideTheKeys) {
    // Steep end tangents must not leak into the extrapolation.
    const AnimationCurve curve({{1.0f, 2.0f, 50.0f, 50.0f}, {3.0f, -4.0f, -50.0f, -50.0f}});
    EXPECT_EQ(curve.Evaluate(0.0f), 2.0f);
    EXPECT_EQ(curve.Evaluate(1.0f), 2.0f);
    EXPECT_EQ(curve.Evaluate(3.0f), -4.0f);
    EXPECT_EQ(curve.Evaluate(1e9f), -4.0f);
    // Infinity is handled like any time before the first key, and NaN, which compares false with
    // everything, must also yield the first value instead of spreading.
    EXPECT_EQ(curve.Evaluate(-std::numeric_limits<float>::infinity()), 2.0f);
    EXPECT_EQ(curve.Evaluate(std::numeric_limits<float>::quiet_NaN()), 2.0f);
}

TEST(AnimationCurveTest, EaseInOutIsTheSmoothstepPolynomial) {
    const AnimationCurve curve = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    for (int step = 0; step <= 20; ++step) {
        const float p = static_cast<float>(step) / 20.0f;
        // With zero slopes at both ends the Hermite form reduces to this polynomial; at p = 0.5 it
        // gives 0.75 - 0.25 = 0.5.
        EXPECT_NEAR(curve.Evaluate(p), 3.0f * p * p - 2.0f * p * p * p, 1e-6f) << p;
    }
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.5f);
}

TEST(AnimationCurveTest, TangentsAreScaledByTheSegmentDuration) {
    // Over [2, 6] from 1 to 3 with slopes 2 (out of the first key) and -1 (into the second):
    // h(s) = (2s^3 - 3s^2 + 1) * 1 + (s^3 - 2s^2 + s) * 2 * 4 + (-2s^3 + 3s^2) * 3 + (s^3 - s^2) * -1 * 4.
    const AnimationCurve curve({{2.0f, 1.0f, 0.0f, 2.0f}, {6.0f, 3.0f, -1.0f, 0.0f}});
    struct Case {
        float time;
        float expected;
    };
    // At time 3, s is 0.25 and the terms are 0.84375 + 1.125 + 0.46875 + 0.1875 = 2.625. At time 5
    // the curve is above its end value of 3, because it must come down into the last key with
    // slope -1.
    const Case cases[] = {{2.0f, 1.0f}, {3.0f, 2.625f}, {4.0f, 3.5f}, {5.0f, 3.625f}, {6.0f, 3.0f}};
    for (const Case& c : cases) EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-5f) << c.time;

    // The slopes at the ends are the keys' tangents in value per unit of time.
    const float h = 1e-3f;
    // A difference quotient over 0.001 approximates the slope just inside each end. Without
    // scaling by the duration of 4 the results would be a quarter of these.
    EXPECT_NEAR((curve.Evaluate(2.0f + h) - curve.Evaluate(2.0f)) / h, 2.0f, 1e-2f);
    EXPECT_NEAR((curve.Evaluate(6.0f) - curve.Evaluate(6.0f - h)) / h, -1.0f, 1e-2f);
}

TEST(AnimationCurveTest, FindsTheRightSegmentAmongManyUnsortedKeys) {
    // Keys given out of order on the line v = 10 t, with matching tangents.
    const AnimationCurve curve({{4.0f, 40.0f, 10.0f, 10.0f},
                                {0.0f, 0.0f, 10.0f, 10.0f},
                                {1.5f, 15.0f, 10.0f, 10.0f},
                                {3.0f, 30.0f, 10.0f, 10.0f},
                                {0.5f, 5.0f, 10.0f, 10.0f}});
    ASSERT_EQ(curve.Keys().size(), 5u);
    // The constructor must have sorted the keys, as the segment search and LastKeyTime rely on
    // time order.
    for (size_t i = 1; i < curve.Keys().size(); ++i) EXPECT_LT(curve.Keys()[i - 1].time, curve.Keys()[i].time);
    EXPECT_EQ(curve.LastKeyTime(), 4.0f);
    // Steps of 0.1 from 0 to 4 visit all four segments and land on or next to each key, where
    // picking the wrong neighbour would show.
    for (int step = 0; step <= 40; ++step) {
        const float t = static_cast<float>(step) / 10.0f;
        EXPECT_NEAR(curve.Evaluate(t), 10.0f * t, 1e-4f) << t;
    }
}

TEST(AnimationCurveTest, KeysSharingATimeJumpBetweenTheirValues) {
    const AnimationCurve curve(
        {{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}, {1.0f, 5.0f, 0.0f, 0.0f}, {2.0f, 5.0f, 0.0f, 0.0f}});
    // The largest float below 1 still belongs to the first segment and gives its end value of
    // about 1.
    EXPECT_NEAR(curve.Evaluate(std::nextafter(1.0f, 0.0f)), 1.0f, 1e-5f);
    // At the shared time itself the later key wins, and no zero-length segment is divided through.
    EXPECT_EQ(curve.Evaluate(1.0f), 5.0f);
    EXPECT_EQ(curve.Evaluate(1.5f), 5.0f);
}

TEST(AnimationCurveTest, HelpersBuildTheirShapes) {
    const AnimationCurve line = AnimationCurve::Linear(1.0f, 10.0f, 3.0f, 20.0f);
    // The slope is (20 - 10) / (3 - 1) = 5, so half a unit after the start the value is 10 + 2.5.
    EXPECT_NEAR(line.Evaluate(1.5f), 12.5f, 1e-5f);
    EXPECT_NEAR(line.Evaluate(2.0f), 15.0f, 1e-5f);
    EXPECT_EQ(line.Evaluate(0.0f), 10.0f);
    EXPECT_EQ(line.Evaluate(4.0f), 20.0f);

    const AnimationCurve flat = AnimationCurve::Constant(0.0f, 2.0f, 0.25f);
    for (float t : {-1.0f, 0.0f, 0.7f, 2.0f, 3.0f}) EXPECT_EQ(flat.Evaluate(t), 0.25f) << t;

    // A zero-length span degenerates to one key instead of dividing by zero.
    const AnimationCurve point = AnimationCurve::Linear(1.0f, 3.0f, 1.0f, 9.0f);
    EXPECT_EQ(point.Keys().size(), 1u);
    // The first value, 3, is the one kept; the 9 is dropped.
    EXPECT_EQ(point.Evaluate(5.0f), 3.0f);
}

}  // namespace
}  // namespace Engine
