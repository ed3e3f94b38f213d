/*
 * Exercises a pair of vectors: random draws, text, scaling and refused division by zero. The draws
 * come from the engine's shared random state, so that test seeds it first.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/core/DuoVector3.h"

namespace Kelvane {
namespace {

TEST(DuoVector3Test, RandomDrawsEachComponentInItsOwnRange) {
    Engine::Random::InitState(5u);
    const DuoVector3 range({0.0f, 10.0f, -5.0f}, {1.0f, 20.0f, -5.0f});
    for (int i = 0; i < 2000; ++i) {
        const glm::vec3 draw = range.Random();
        EXPECT_TRUE(draw.x >= 0.0f && draw.x <= 1.0f) << draw.x;
        EXPECT_TRUE(draw.y >= 10.0f && draw.y <= 20.0f) << draw.y;
        // Both ends of z are -5, so a range without width must return that value exactly, with no
        // rounding drift.
        EXPECT_EQ(draw.z, -5.0f);
    }
}

TEST(DuoVector3Test, TextListsBothVectors) {
    // Components show one decimal, which turns 0.04 into 0.0.
    EXPECT_EQ(DuoVector3({1.0f, 2.5f, -3.0f}, {0.0f, 0.04f, 100.0f}).ToString(),
              "[(1.0, 2.5, -3.0), (0.0, 0.0, 100.0)]");
}

TEST(DuoVector3Test, ArithmeticAndConstants) {
    const DuoVector3 range({1.0f, 2.0f, 3.0f}, {4.0f, 5.0f, 6.0f});
    EXPECT_EQ(range * 2.0f, DuoVector3({2.0f, 4.0f, 6.0f}, {8.0f, 10.0f, 12.0f}));
    EXPECT_EQ(range / 2.0f, DuoVector3({0.5f, 1.0f, 1.5f}, {2.0f, 2.5f, 3.0f}));
    EXPECT_EQ(DuoVector3::One(), DuoVector3(glm::vec3(1.0f), glm::vec3(1.0f)));
    EXPECT_EQ(DuoVector3::Zero(), DuoVector3(glm::vec3(0.0f), glm::vec3(0.0f)));

    Engine::LogCapture capture;
    // The range comes back unchanged instead of holding infinities, and one error is logged.
    EXPECT_EQ(range / 0.0f, range);
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 1);
}

}  // namespace
}  // namespace Kelvane
