/*
 * Exercises tween components, which start their own tween when enabled and chain loops according
 * to their settings. A helper builds a component with its fields set before it wakes, then the
 * tests record its scale in quarter-second steps and compare the whole sequence. Some also count
 * the cases left in the update holder, to show whether a loop is still running or has been cleaned
 * up.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "framework/tween/RotateTweenBehavior.h"
#include "framework/tween/ScaleTweenBehavior.h"
#include "framework/tween/Tween.h"
#include "tests/framework/tween/TweenFixture.h"

namespace Kelvane::Testing {
namespace {

using Engine::Vector3;

class TweenBehaviorTest : public TweenFixture {
protected:
    // Adds a behaviour, configures it and then lets it wake and enable, as a built template does.
    template <class TBehavior>
    static TBehavior& CreateBehavior(const std::function<void(TBehavior&)>& configure) {
        Engine::GameObject* object = Engine::GameObject::Create("Animated");
        // Must be opened before the component is added and stay open until configure has run. It
        // ends when the function returns, and only then does the component enable and start its
        // tween with the configured fields.
        Engine::GameObject::ConstructionScope scope;
        auto* behavior = object->AddComponent<TBehavior>();
        // Set before configure runs, so a test can still override it.
        behavior->duration = 1.0f;
        configure(*behavior);
        return *behavior;
    }

    // A scale tween from 1 toward the target over 1 s.
    static ScaleTweenBehavior& CreateScaleBehavior(LoopType loopType, int loopAmount,
                                                   TweenTargetType type = TweenTargetType::To,
                                                   Vector3 target = Vector3(2.0f)) {
        return CreateBehavior<ScaleTweenBehavior>([&](ScaleTweenBehavior& b) {
            b.loopType = loopType;
            b.loopAmount = loopAmount;
            b.type = type;
            b.target = target;
        });
    }

    static float ScaleOf(const ScaleTweenBehavior& behavior) { return behavior.GetTransform().LocalScale().x; }

    // Each sample is taken after its step, so the starting scale is not in the list and sample i
    // belongs to time (i + 1) * 0.25 s.
    static std::vector<float> Record(const ScaleTweenBehavior& behavior, int steps) {
        std::vector<float> scales;
        for (int i = 0; i < steps; ++i) {
            Step(0.25f);
            scales.push_back(ScaleOf(behavior));
        }
        return scales;
    }
};

void ExpectSequence(const std::vector<float>& actual, const std::vector<float>& expected) {
    // Guards the indexing below. A fatal failure here leaves only this helper, so the calling test
    // still runs on.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4f) << "step " << i;
}

// Each next loop starts from the previous one's completion and is stepped in the same pass.
TEST_F(TweenBehaviorTest, YoyoOfThreeLoopsGoesThereBackAndThereThenStops) {
    ScaleTweenBehavior& behavior = CreateScaleBehavior(LoopType::Yoyo, 3);

    // The fourth step ends the first loop at 2 and at once moves the next one back to 1.75, so the
    // turning point itself is not recorded. Only the last loop has no follower and rests at 2.
    ExpectSequence(Record(behavior, 13),
                   {1.25f, 1.5f, 1.75f, 1.75f, 1.5f, 1.25f, 1.25f, 1.5f, 1.75f, 2.0f, 2.0f, 2.0f, 2.0f});
    EXPECT_EQ(Holder(UpdateMethod::Update).TweensCount(), 0);
}

TEST_F(TweenBehaviorTest, RepeatStartsEachLoopAgainFromTheStart) {
    ScaleTweenBehavior& behavior = CreateScaleBehavior(LoopType::Repeat, 2);

    // On the fourth step the second loop restarts from 1 and already moves to 1.25.
    ExpectSequence(Record(behavior, 9), {1.25f, 1.5f, 1.75f, 1.25f, 1.5f, 1.75f, 2.0f, 2.0f, 2.0f});
}

TEST_F(TweenBehaviorTest, IncrementCarriesOnByTheSameChange) {
    ScaleTweenBehavior& behavior = CreateScaleBehavior(LoopType::Increment, 2);

    // The second loop runs from 2 to 3, so the fourth sample is 2.25 and the end is 3.
    ExpectSequence(Record(behavior, 9), {1.25f, 1.5f, 1.75f, 2.25f, 2.5f, 2.75f, 3.0f, 3.0f, 3.0f});
}

TEST_F(TweenBehaviorTest, NoLoopAmountLoopsForEver) {
    ScaleTweenBehavior& behavior = CreateScaleBehavior(LoopType::Yoyo, 0);

    // Ten seconds make ten loops. A count of one afterwards also shows that finished loops do not
    // pile up in the holder.
    Record(behavior, 40);

    EXPECT_EQ(Holder(UpdateMethod::Update).TweensCount(), 1);
}

TEST_F(TweenBehaviorTest, FromPlaysInFromTheTargetEachTimeItIsEnabled) {
    // From swaps the ends: the scale jumps to the target 0 and plays back to the 1 it had before.
    ScaleTweenBehavior& behavior = CreateScaleBehavior(LoopType::Repeat, 1, TweenTargetType::From, Vector3(0.0f));
    EXPECT_FLOAT_EQ(ScaleOf(behavior), 0.0f) << "the start value is applied when enabled";

    ExpectSequence(Record(behavior, 5), {0.25f, 0.5f, 0.75f, 1.0f, 1.0f});
    // Turning the component off and on again must replay the tween from its start value, although
    // the single loop had already finished.
    behavior.SetEnabled(false);
    behavior.SetEnabled(true);

    EXPECT_FLOAT_EQ(ScaleOf(behavior), 0.0f);
    ExpectSequence(Record(behavior, 4), {0.25f, 0.5f, 0.75f, 1.0f});
}

TEST_F(TweenBehaviorTest, DisablingKillsTheRunningLoop) {
    ScaleTweenBehavior& behavior = CreateScaleBehavior(LoopType::Yoyo, 0);
    Record(behavior, 2);

    behavior.SetEnabled(false);
    // Gives the holder a pass in which to remove the killed case. The scale must stay at the 1.5
    // reached before.
    Step(0.25f);

    EXPECT_NEAR(ScaleOf(behavior), 1.5f, 1e-4f);
    EXPECT_EQ(Holder(UpdateMethod::Update).TweensCount(), 0);
}

TEST_F(TweenBehaviorTest, DelayAndEasingApplyToTheFirstLoop) {
    ScaleTweenBehavior& behavior = CreateBehavior<ScaleTweenBehavior>([](ScaleTweenBehavior& b) {
        b.delay = 0.25f;
        b.easing = Ease::Type::QuadIn;
        b.target = Vector3(2.0f);
    });

    // The first step is spent on the delay. After that QuadIn gives 0.25 * 0.25 = 0.0625 and 0.5 *
    // 0.5 = 0.25 on top of the scale of 1.
    ExpectSequence(Record(behavior, 3), {1.0f, 1.0625f, 1.25f});
}

TEST_F(TweenBehaviorTest, RotateBehaviorTurnsTheAngles) {
    RotateTweenBehavior& behavior = CreateBehavior<RotateTweenBehavior>([](RotateTweenBehavior& b) {
        b.target = {0, 0, 90};
    });

    // Half of the 1 s duration set by the helper, so the angle is half of 90.
    Step(0.5f);

    EXPECT_NEAR(behavior.GetTransform().EulerAngles().z, 45.0f, 1e-3f);
}

}  // namespace
}  // namespace Kelvane::Testing
