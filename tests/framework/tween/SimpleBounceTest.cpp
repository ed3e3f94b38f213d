/*
 * Plays scale bounces on a node and checks its local scale, the completion callbacks and what a
 * restart or Clear does to a running bounce. MakeBounce configures either bounce type with the
 * same 1 s curves, so expected scales can be read straight from the elapsed time.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Transform.h"
#include "framework/tween/JuicyBounce.h"
#include "framework/tween/SimpleBounce.h"
#include "tests/framework/tween/TweenFixture.h"

namespace Kelvane::Testing {
namespace {

using Engine::AnimationCurve;

class SimpleBounceTest : public TweenFixture {
protected:
    template <class TBounce>
    TBounce MakeBounce(Engine::Transform& node) {
        // Duration and curves are assigned before Init. The axes differ on purpose: x grows from 1
        // to 2, y stays at 1 and z shrinks to 0.5, so mixed-up axes would show.
        TBounce bounce;
        bounce.bounceDuration = 1.0f;
        bounce.bounceScaleX = AnimationCurve::Linear(0, 1, 1, 2);
        bounce.bounceScaleY = AnimationCurve::Constant(0, 1, 1);
        bounce.bounceScaleZ = AnimationCurve::Linear(0, 1, 1, 0.5f);
        bounce.Init(node);
        return bounce;
    }
};

TEST_F(SimpleBounceTest, ScalesAlongTheCurvesAndEndsOnTheirLastValues) {
    Engine::Transform& node = CreateNode();
    SimpleBounce bounce = MakeBounce<SimpleBounce>(node);
    int completions = 0;
    bounce.Bounce([&] { ++completions; });

    Step(0.5f);
    EXPECT_NEAR(node.LocalScale().x, 1.5f, 1e-4f);
    EXPECT_NEAR(node.LocalScale().y, 1.0f, 1e-4f);
    EXPECT_NEAR(node.LocalScale().z, 0.75f, 1e-4f);
    Step(0.5f);

    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(node.LocalScale().x, 2.0f, 1e-4f);
    EXPECT_NEAR(node.LocalScale().z, 0.5f, 1e-4f);
}

TEST_F(SimpleBounceTest, RestartingKillsTheRunningBounce) {
    Engine::Transform& node = CreateNode();
    SimpleBounce bounce = MakeBounce<SimpleBounce>(node);
    int first = 0;
    int second = 0;
    bounce.Bounce([&] { ++first; });
    Step(0.5f);

    bounce.Bounce([&] { ++second; });
    Step(0.5f);
    // Progress starts over on restart: half a second into the second bounce x is 1.5, not the 2
    // that the first would have reached by now.
    EXPECT_NEAR(node.LocalScale().x, 1.5f, 1e-4f);
    Step(0.5f);

    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(SimpleBounceTest, ClearStopsTheBounce) {
    Engine::Transform& node = CreateNode();
    SimpleBounce bounce = MakeBounce<SimpleBounce>(node);
    int completions = 0;
    bounce.Bounce([&] { ++completions; });
    Step(0.25f);

    bounce.Clear();
    Step(1.0f);

    EXPECT_EQ(completions, 0);
    // Scale stays where Clear caught it, a quarter of the way from 1 to 2.
    EXPECT_NEAR(node.LocalScale().x, 1.25f, 1e-4f);
}

TEST_F(SimpleBounceTest, JuicyBounceDeepensWhileRetriggeredUpToItsMaximum) {
    Engine::Transform& node = CreateNode();
    JuicyBounce bounce = MakeBounce<JuicyBounce>(node);
    bounce.maxBounceDepth = 0.1f;

    bounce.Bounce();
    EXPECT_FLOAT_EQ(bounce.CurrentDepth(), 0.0f);
    // Each new call lands while the 1 s bounce is still running and adds 0.05, until the third
    // meets the 0.1 cap.
    for (float expected : {0.05f, 0.1f, 0.1f}) {
        Step(0.25f);
        bounce.Bounce();
        EXPECT_NEAR(bounce.CurrentDepth(), expected, 1e-6f);
    }
    Step(1.0f);

    // Depth acts as an extra exponent on the scale: the curve ends at 2, and 2^(1 + 0.1) is about
    // 2.14.
    EXPECT_NEAR(node.LocalScale().x, std::pow(2.0f, 1.1f), 1e-4f);
    bounce.Bounce();
    EXPECT_FLOAT_EQ(bounce.CurrentDepth(), 0.0f) << "a bounce from rest starts shallow again";
}

}  // namespace
}  // namespace Kelvane::Testing
