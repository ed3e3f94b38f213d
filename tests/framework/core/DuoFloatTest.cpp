/*
 * Covers a pair of floats used both as a range and as a two-component vector. The range side is
 * interpolation, clamping, remapping and random draws; the vector side is conversions, swizzles
 * and arithmetic per field. The fixture reseeds the shared random generator before each test, so
 * the draws don't depend on which tests ran earlier. Errors from refused divisions are counted
 * through a log capture.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/core/DuoFloat.h"
#include "framework/core/DuoTypesExtensions.h"

namespace Kelvane {
namespace {

class DuoFloatTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Random::InitState(7u); }
};

TEST_F(DuoFloatTest, LerpClampsItsState) {
    const DuoFloat range(0.8f, 1.2f);
    EXPECT_FLOAT_EQ(range.Lerp(2.0f), 1.2f);
    EXPECT_FLOAT_EQ(range.Lerp(-1.0f), 0.8f);
    EXPECT_FLOAT_EQ(range.Lerp(0.5f), 1.0f);

    // The static form blends two pairs field by field and clamps its state too: 3 acts as 1 and
    // yields the second pair.
    const DuoFloat lerped = DuoFloat::Lerp({0.0f, 10.0f}, {1.0f, 20.0f}, 3.0f);
    EXPECT_EQ(lerped, DuoFloat(1.0f, 20.0f));
    EXPECT_EQ(DuoFloat::Lerp({0.0f, 10.0f}, {1.0f, 20.0f}, 0.5f), DuoFloat(0.5f, 15.0f));
}

TEST_F(DuoFloatTest, TextHasOneDecimalAndAPoint) {
    EXPECT_EQ(DuoFloat(1.5f, 2.0f).ToString(), "(1.5, 2.0)");
    // -0.25 is exactly representable, so this is a true tie, and it rounds away from zero to -0.3.
    EXPECT_EQ(DuoFloat(-0.25f, 100.0f).ToString(), "(-0.3, 100.0)");
}

TEST_F(DuoFloatTest, ConstructionAndConstants) {
    EXPECT_EQ(DuoFloat(3.0f), DuoFloat(3.0f, 3.0f));
    // Copy initialisation compiles only while these constructors stay implicit.
    const DuoFloat fromInt = 4;
    EXPECT_EQ(fromInt, DuoFloat(4.0f, 4.0f));
    const DuoFloat fromVector = glm::vec2(1.0f, 2.0f);
    EXPECT_EQ(fromVector, DuoFloat(1.0f, 2.0f));
    EXPECT_EQ(static_cast<glm::vec2>(DuoFloat(5.0f, 6.0f)), glm::vec2(5.0f, 6.0f));
    EXPECT_EQ(DuoFloat::One(), DuoFloat(1.0f, 1.0f));
    EXPECT_EQ(DuoFloat::Zero(), DuoFloat(0.0f, 0.0f));
    EXPECT_EQ(DuoFloat::ZeroOne(), DuoFloat(0.0f, 1.0f));
    EXPECT_EQ(DuoFloat::OneZero(), DuoFloat(1.0f, 0.0f));
    EXPECT_EQ(DuoFloat::MinusOneOne(), DuoFloat(-1.0f, 1.0f));
    EXPECT_EQ(DuoFloat::XZ({1.0f, 2.0f, 3.0f}), DuoFloat(1.0f, 3.0f));
}

TEST_F(DuoFloatTest, AccessorsAndSwizzles) {
    // The larger value comes first on purpose: Min and Max must compare the fields, while indexing
    // and swizzles keep the stored order.
    const DuoFloat range(2.0f, -1.0f);
    EXPECT_EQ(range[0], 2.0f);
    EXPECT_EQ(range[1], -1.0f);
    // Any index other than 0 tried here reads the second value; 7 is not an error.
    EXPECT_EQ(range[7], -1.0f);
    EXPECT_EQ(range.Min(), -1.0f);
    EXPECT_EQ(range.Max(), 2.0f);
    EXPECT_EQ(range.x(), 2.0f);
    EXPECT_EQ(range.y(), -1.0f);
    EXPECT_EQ(range.xy(), glm::vec2(2.0f, -1.0f));
    EXPECT_EQ(range.yx(), glm::vec2(-1.0f, 2.0f));
    EXPECT_EQ(range.x0y(), glm::vec3(2.0f, 0.0f, -1.0f));
    EXPECT_EQ(range.y0x(), glm::vec3(-1.0f, 0.0f, 2.0f));
}

TEST_F(DuoFloatTest, ClampAndRemap) {
    const DuoFloat range(1.0f, 3.0f);
    EXPECT_EQ(range.Clamp(0.0f), 1.0f);
    EXPECT_EQ(range.Clamp(5.0f), 3.0f);
    EXPECT_EQ(range.Clamp(2.5f), 2.5f);

    EXPECT_FLOAT_EQ(DuoFloat::Remap(15.0f, {10.0f, 20.0f}, {0.0f, 1.0f}), 0.5f);
    // (30 - 10) / (20 - 10) = 2, so a value outside the input range extrapolates.
    EXPECT_FLOAT_EQ(DuoFloat::Remap(30.0f, {10.0f, 20.0f}, {0.0f, 1.0f}), 2.0f);  // not clamped
    EXPECT_FLOAT_EQ(DuoFloat::Remap(0.0f, {0.0f, 1.0f}, {5.0f, -5.0f}), 5.0f);

    // Each argument holds one bound for both fields. The first maps 5 from 0..10 to 0..1, giving
    // 0.5; the second maps 1 from 0..2 to 100..200, giving 150.
    const DuoFloat remapped =
        DuoFloat::Remap({5.0f, 1.0f}, {0.0f, 0.0f}, {10.0f, 2.0f}, {0.0f, 100.0f}, {1.0f, 200.0f});
    EXPECT_FLOAT_EQ(remapped.firstValue, 0.5f);
    EXPECT_FLOAT_EQ(remapped.secondValue, 150.0f);
}

TEST_F(DuoFloatTest, ArithmeticPerField) {
    EXPECT_EQ(DuoFloat(1.0f, 2.0f) + DuoFloat(10.0f, 20.0f), DuoFloat(11.0f, 22.0f));
    EXPECT_EQ(DuoFloat(1.0f, 2.0f) - DuoFloat(10.0f, 20.0f), DuoFloat(-9.0f, -18.0f));
    EXPECT_EQ(DuoFloat(1.0f, 2.0f) * 3.0f, DuoFloat(3.0f, 6.0f));
    EXPECT_EQ(DuoFloat(1.0f, 2.0f) * glm::vec2(3.0f, 4.0f), DuoFloat(3.0f, 8.0f));
    EXPECT_EQ(DuoFloat(3.0f, 8.0f) / 2.0f, DuoFloat(1.5f, 4.0f));
    EXPECT_EQ(DuoFloat(3.0f, 8.0f) / glm::vec2(3.0f, 4.0f), DuoFloat(1.0f, 2.0f));
}

TEST_F(DuoFloatTest, DivisionByZeroIsRefusedAndLogged) {
    Engine::LogCapture capture;
    EXPECT_EQ(DuoFloat(3.0f, 8.0f) / 0.0f, DuoFloat(3.0f, 8.0f));
    // One zero component is enough for the refusal, and it logs a single error, so the total is 2.
    EXPECT_EQ(DuoFloat(3.0f, 8.0f) / glm::vec2(1.0f, 0.0f), DuoFloat(3.0f, 8.0f));
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 2);
}

TEST_F(DuoFloatTest, RandomDrawsStayInsideTheRange) {
    const DuoFloat range(-2.0f, 5.0f);
    for (int i = 0; i < 2000; ++i) {
        for (float draw : {range.Random(), range.r(), DuoTypesExtensions::Range(range)}) {
            EXPECT_GE(draw, -2.0f);
            // The upper end is allowed here, unlike in the half-open draw of the double pair.
            EXPECT_LE(draw, 5.0f);
        }
        const glm::vec3 three = range.rrr();
        // Clamp returns a value unchanged only if it is inside the range, so equality serves as
        // the range check for each axis.
        EXPECT_TRUE(range.Clamp(three.x) == three.x && range.Clamp(three.y) == three.y &&
                    range.Clamp(three.z) == three.z);
        EXPECT_EQ(range.r0r().y, 0.0f);
    }
    EXPECT_EQ(DuoFloat(4.0f).Random(), 4.0f);
}

// If one draw filled both components, no pair would differ. The limit of 90 out of 100 leaves room
// for chance matches.
TEST_F(DuoFloatTest, MultiDrawsAreIndependent) {
    const DuoFloat range(0.0f, 1.0f);
    int differing = 0;
    for (int i = 0; i < 100; ++i) {
        const glm::vec2 two = range.rr();
        differing += two.x != two.y ? 1 : 0;
    }
    EXPECT_GT(differing, 90);
}

}  // namespace
}  // namespace Kelvane
