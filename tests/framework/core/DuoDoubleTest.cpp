/*
 * Checks random draws, clamping, text and arithmetic of a pair of doubles, including the refused
 * division by zero.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/core/DuoDouble.h"

namespace Kelvane {
namespace {

TEST(DuoDoubleTest, RandomIsHalfOpenOnTheSecondValue) {
    Engine::Random::InitState(3u);
    const DuoDouble range(10.0, 12.0);
    // Each extreme starts at the opposite end, so the first draw replaces both.
    double lowest = 12.0;
    double highest = 10.0;
    for (int i = 0; i < 5000; ++i) {
        const double draw = range.Random();
        ASSERT_GE(draw, 10.0);
        ASSERT_LT(draw, 12.0);
        lowest = std::min(lowest, draw);
        highest = std::max(highest, draw);
    }
    // Evenly spread draws put about 5000 * 0.01 / 2 = 25 of them within 0.01 of each end.
    EXPECT_LT(lowest, 10.01);
    EXPECT_GT(highest, 11.99);
    // With equal ends the half-open range would be empty, yet the draw returns that value.
    EXPECT_EQ(DuoDouble(5.0).Random(), 5.0);
}

TEST(DuoDoubleTest, ClampTextAndArithmetic) {
    const DuoDouble range(0.15, 2.0);
    EXPECT_EQ(range.Clamp(-1.0), 0.15);
    EXPECT_EQ(range.Clamp(3.0), 2.0);
    EXPECT_EQ(range.Clamp(1.0), 1.0);
    // The double nearest 0.15 lies slightly below it, so printf-style rounding would print 0.1;
    // the text must show 0.2.
    EXPECT_EQ(range.ToString(), "(0.2, 2.0)");
    EXPECT_EQ(DuoDouble(1.0, 2.0) * 2.5, DuoDouble(2.5, 5.0));
    EXPECT_EQ(DuoDouble(1.0, 2.0) / 4.0, DuoDouble(0.25, 0.5));
    EXPECT_EQ(DuoDouble::One(), DuoDouble(1.0, 1.0));
    EXPECT_EQ(DuoDouble::Zero(), DuoDouble(0.0, 0.0));

    Engine::LogCapture capture;
    // The pair comes back unchanged, with one error logged.
    EXPECT_EQ(DuoDouble(1.0, 2.0) / 0.0, DuoDouble(1.0, 2.0));
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 1);
}

}  // namespace
}  // namespace Kelvane
