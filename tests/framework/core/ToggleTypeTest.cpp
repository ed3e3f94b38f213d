/*
 * Checks that a toggle replaces the value it is handed only while enabled, and that a disabled one
 * still keeps its own value readable.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/core/ToggleType.h"

namespace Kelvane {
namespace {

TEST(ToggleTypeTest, HandleOverridesOnlyWhenEnabled) {
    const FloatToggle on(true, 2.5f);
    const FloatToggle off(false, 2.5f);
    EXPECT_EQ(on.Handle(9.0f), 2.5f);
    EXPECT_EQ(off.Handle(9.0f), 9.0f);
    EXPECT_TRUE(on.Enabled());
    EXPECT_FALSE(off.Enabled());
    EXPECT_EQ(off.Value(), 2.5f);

    const StringToggle name(true, "override");
    EXPECT_EQ(name.Handle("original"), "override");
    const Vector3Toggle position(false, glm::vec3(1.0f));
    EXPECT_EQ(position.Handle(glm::vec3(2.0f)), glm::vec3(2.0f));
    // 2 to the power 40 doesn't fit in 32 bits, so narrowing would change the result.
    EXPECT_EQ(LongToggle(true, 1LL << 40).Handle(0), 1LL << 40);
    EXPECT_FALSE(IntToggle().Enabled());
}

}  // namespace
}  // namespace Kelvane
