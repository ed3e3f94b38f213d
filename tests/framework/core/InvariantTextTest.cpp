/*
 * Pins down how numbers become text with one decimal. Floats and doubles are tested apart because
 * they are first rounded to a different number of significant digits, seven and fifteen, before
 * the decimal is chosen.
 */
#include <gtest/gtest.h>

#include <limits>

#include "framework/core/InvariantText.h"

namespace Kelvane {
namespace {

TEST(InvariantTextTest, FloatsGetOneDecimalRoundedOnSevenSignificantDigits) {
    struct Case {
        float value;
        const char* text;
    };
    // 9.95f is stored slightly below 9.95, but seven digits make it 9.950000, and that half goes
    // up to 10.0. -0.04f rounds to zero and loses its minus sign.
    const Case cases[] = {
        {0.0f, "0.0"},          {2.0f, "2.0"},
        {1.5f, "1.5"},          {-3.0f, "-3.0"},
        {12345.67f, "12345.7"}, {0.45f, "0.5"},  // binary value 0.44999998..., but 0.4500000 at seven digits
        {1.25f, "1.3"},                          // exact halves go away from zero
        {-1.25f, "-1.3"},       {0.04f, "0.0"},
        {-0.04f, "0.0"},        {0.96f, "1.0"},
        {9.95f, "10.0"},        {1e10f, "10000000000.0"},
    };
    for (const Case& c : cases) EXPECT_EQ(InvariantText::OneDecimal(c.value), c.text) << c.value;
}

TEST(InvariantTextTest, DoublesRoundOnFifteenSignificantDigits) {
    EXPECT_EQ(InvariantText::OneDecimal(0.15), "0.2");  // 0.1499999999999999944... in binary
    EXPECT_EQ(InvariantText::OneDecimal(2.0), "2.0");
    // -7.25 is exact in binary, so this is a true half and moves away from zero.
    EXPECT_EQ(InvariantText::OneDecimal(-7.25), "-7.3");
    EXPECT_EQ(InvariantText::OneDecimal(1234567.891), "1234567.9");
}

TEST(InvariantTextTest, NonFiniteValuesHaveInvariantNames) {
    EXPECT_EQ(InvariantText::OneDecimal(std::numeric_limits<float>::quiet_NaN()), "NaN");
    EXPECT_EQ(InvariantText::OneDecimal(std::numeric_limits<double>::infinity()), "Infinity");
    EXPECT_EQ(InvariantText::OneDecimal(-std::numeric_limits<float>::infinity()), "-Infinity");
}

}  // namespace
}  // namespace Kelvane
