/*
 * Exercises the integer pair through interpolation, random draws, clamping, text, conversions and
 * arithmetic. The fixture reseeds the engine's shared random state before each test, so the draws
 * repeat from run to run. Division by zero is checked through both its unchanged result and a log
 * capture, since the refusal raises no exception.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/core/DuoInt.h"
#include "framework/core/DuoTypesExtensions.h"

namespace Kelvane {
namespace {

class DuoIntTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Random::InitState(11u); }
};

TEST_F(DuoIntTest, LerpRoundsHalvesToEvenAndClamps) {
    const DuoInt range(0, 10);
    struct Case {
        float t;
        int32_t expected;
    };
    // On a range of 0 to 10, 0.25 gives 2.5 and falls to the even 2, while 0.35 gives 3.5 and
    // rises to the even 4. 0.26 is not a half and rounds to the nearest, 3. Values of t outside 0
    // to 1 stop at the ends.
    const Case cases[] = {{0.25f, 2}, {0.35f, 4}, {0.45f, 4}, {0.26f, 3},
                          {0.0f, 0},  {1.0f, 10}, {-1.0f, 0}, {3.0f, 10}};
    for (const Case& c : cases) EXPECT_EQ(range.Lerp(c.t), c.expected) << c.t;
    EXPECT_EQ(DuoInt(-5, 5).Lerp(0.45f), 0);  // -0.5 goes to the even neighbour 0
}

TEST_F(DuoIntTest, RandomIncludesTheSecondValueButRangeDoesNot) {
    const DuoInt range(0, 10);
    std::set<int32_t> inclusive;
    std::set<int32_t> exclusive;
    // With at most eleven possible values, 5000 draws leave practically no chance of missing one,
    // so the set sizes can be compared exactly.
    for (int i = 0; i < 5000; ++i) {
        inclusive.insert(range.Random());
        exclusive.insert(DuoTypesExtensions::Range(range));
    }
    EXPECT_EQ(inclusive.size(), 11u);
    EXPECT_EQ(*inclusive.begin(), 0);
    EXPECT_EQ(*inclusive.rbegin(), 10);
    EXPECT_EQ(exclusive.size(), 10u);
    EXPECT_EQ(*exclusive.begin(), 0);
    EXPECT_EQ(*exclusive.rbegin(), 9);
}

TEST_F(DuoIntTest, ClampTextAndConversions) {
    const DuoInt range(-3, 4);
    EXPECT_EQ(range.Clamp(-9), -3);
    EXPECT_EQ(range.Clamp(9), 4);
    EXPECT_EQ(range.Clamp(1), 1);
    EXPECT_EQ(range.ToString(), "(-3, 4)");
    EXPECT_EQ(range.ToDuoFloat(), DuoFloat(-3.0f, 4.0f));
    EXPECT_EQ(static_cast<glm::ivec2>(range), glm::ivec2(-3, 4));
    const DuoInt fromVector = glm::ivec2(7, 8);
    EXPECT_EQ(fromVector, DuoInt(7, 8));
    EXPECT_EQ(DuoInt(6), DuoInt(6, 6));
    EXPECT_EQ(DuoInt::One(), DuoInt(1, 1));
    EXPECT_EQ(DuoInt::Zero(), DuoInt(0, 0));
}

TEST_F(DuoIntTest, ArithmeticAndRefusedDivisionByZero) {
    EXPECT_EQ(DuoInt(2, -3) * 4, DuoInt(8, -12));
    EXPECT_EQ(DuoInt(2, -3) * glm::ivec2(2, 3), DuoInt(4, -9));
    EXPECT_EQ(DuoInt(7, -7) / 2, DuoInt(3, -3));  // truncated toward zero
    EXPECT_EQ(DuoInt(9, 8) / glm::ivec2(3, 4), DuoInt(3, 2));

    // The capture starts after the valid divisions and must see one error for each of the two
    // refused ones.
    Engine::LogCapture capture;
    EXPECT_EQ(DuoInt(9, 8) / 0, DuoInt(9, 8));
    EXPECT_EQ(DuoInt(9, 8) / glm::ivec2(0, 0), DuoInt(9, 8));
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 2);
}

}  // namespace
}  // namespace Kelvane
