/*
 * Checks how a pair of colours is interpolated, by a given state or a random one, with the exact
 * byte values that come out.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "framework/core/DuoColor.h"

namespace Kelvane {
namespace {

using Engine::Color32;

// Fractions are dropped, not rounded: 255 * 0.5 = 127.5 gives 127. The same holds for falling
// channels, where 50 - 50 * 0.25 = 37.5 gives 37. A channel reaches its end value only at the end
// of the range.
TEST(DuoColorTest, LerpTruncatesEachChannelTowardZero) {
    const DuoColor range(Color32{0, 0, 0, 0}, Color32{255, 100, 10, 1});
    EXPECT_EQ(range.Lerp(0.5f), (Color32{127, 50, 5, 0}));
    EXPECT_EQ(range.Lerp(0.999f), (Color32{254, 99, 9, 0}));

    const DuoColor falling(Color32{200, 50, 0, 255}, Color32{100, 0, 0, 0});
    EXPECT_EQ(falling.Lerp(0.25f), (Color32{175, 37, 0, 191}));
}

TEST(DuoColorTest, LerpClampsItsState) {
    const DuoColor range(Color32{10, 20, 30, 40}, Color32{50, 60, 70, 80});
    EXPECT_EQ(range.Lerp(-2.0f), range.firstValue);
    EXPECT_EQ(range.Lerp(5.0f), range.secondValue);
}

TEST(DuoColorTest, RandomBetweenStaysOnTheSegmentBetweenTheColours) {
    Engine::Random::InitState(9u);
    // Red and green both span 100 steps, offset by 100, so they can be compared directly; blue
    // falls meanwhile and alpha is constant.
    const DuoColor range(Color32{0, 100, 200, 255}, Color32{100, 200, 0, 255});
    for (int i = 0; i < 1000; ++i) {
        const Color32 c = range.RandomBetween();
        EXPECT_LE(c.r, 100);
        EXPECT_GE(c.g, 100);
        EXPECT_EQ(c.a, 255);
        // One shared state drives every channel: red rises exactly as green does.
        EXPECT_NEAR(c.r, c.g - 100, 1);
    }
}

TEST(DuoColorTest, ConstantsAreFullAndEmptyChannels) {
    EXPECT_EQ(DuoColor::One(), DuoColor(Color32{255, 255, 255, 255}));
    EXPECT_EQ(DuoColor::Zero(), DuoColor(Color32{0, 0, 0, 0}, Color32{0, 0, 0, 0}));
}

}  // namespace
}  // namespace Kelvane
