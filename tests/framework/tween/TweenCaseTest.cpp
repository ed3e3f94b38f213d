/*
 * Pins down the life of a single tween case: its delay, progress, easing, pause, completion, kill
 * and reset. Tests start a float tween that records each value it hands out, or a delayed call
 * where no value is needed, then advance time with Step and inspect the record and the handle.
 * Requests such as Complete and Kill only mark the case, and the next step carries them out, so
 * the tests step once more before checking the outcome.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Time.h"
#include "framework/tween/Ease.h"
#include "framework/tween/Tween.h"
#include "tests/framework/tween/TweenFixture.h"

namespace Kelvane::Testing {
namespace {

class TweenCaseTest : public TweenFixture {
protected:
    // A float tween from 0 to 10 whose every value lands in `received`.
    TweenCaseHandle StartRecordedFloat(float time, float delay = 0.0f, bool unscaled = false) {
        return Tween::DoFloat(
            0.0f, 10.0f, time, [this](float v) { received.push_back(v); }, delay, unscaled);
    }

    // Filled in call order. The tween's callback captures the fixture, so the list can be read
    // after the case itself has gone. A completing step adds two entries: the eased value and then
    // the exact end.
    std::vector<float> received;
};

struct DelayCase {
    const char* name;
    bool unscaled;
    // Seconds of delay counted after two steps of 0.25 s with the time scale at 0.
    float expectedDelayWaited;
};

void PrintTo(const DelayCase& c, std::ostream* os) { *os << c.name; }

class TweenCaseDelayTest : public TweenCaseTest, public ::testing::WithParamInterface<DelayCase> {};

// With scaled time each step counts as 0, so the delay stays at 0. Unscaled time counts both steps
// and reaches 0.5.
TEST_P(TweenCaseDelayTest, DelayAdvancesWhileTimeIsStoppedOnlyWhenUnscaled) {
    Engine::Time::SetTimeScale(0.0f);
    TweenCaseHandle tweenCase = StartRecordedFloat(1.0f, 0.5f, GetParam().unscaled);

    Step(0.25f);
    Step(0.25f);

    EXPECT_FLOAT_EQ(tweenCase->CurrentDelay(), GetParam().expectedDelayWaited);
    EXPECT_TRUE(received.empty()) << "no progress while the delay runs";
}

INSTANTIATE_TEST_SUITE_P(Clocks, TweenCaseDelayTest,
                         ::testing::Values(DelayCase{"Scaled", false, 0.0f}, DelayCase{"Unscaled", true, 0.5f}),
                         [](const ::testing::TestParamInfo<DelayCase>& info) { return std::string(info.param.name); });

// The second step uses up the delay but yields no progress. The third is the first to count, and
// gives 0.25 of the way to 10, which is 2.5.
TEST_F(TweenCaseTest, ProgressStartsOnThePassAfterTheDelayIsUsedUp) {
    TweenCaseHandle tweenCase = StartRecordedFloat(1.0f, 0.5f);

    Step(0.25f);
    Step(0.25f);
    EXPECT_TRUE(received.empty());
    Step(0.25f);

    ASSERT_EQ(received.size(), 1u);
    EXPECT_FLOAT_EQ(received[0], 2.5f);
    EXPECT_FLOAT_EQ(tweenCase->State(), 0.25f);
}

TEST_F(TweenCaseTest, CompleteOnAPausedCaseEndsAtItsNextStepOnce) {
    int completions = 0;
    TweenCaseHandle tweenCase = StartRecordedFloat(1.0f);
    tweenCase->OnComplete([&] { ++completions; });
    Step(0.25f);
    tweenCase->Pause();
    Step(0.25f);
    // The one value comes from the step before the pause.
    ASSERT_EQ(received.size(), 1u) << "a paused case is skipped";

    tweenCase->Complete();
    // Complete has to lift the pause, since a paused case is skipped and would not reach the step
    // that finishes it.
    EXPECT_FALSE(tweenCase->IsPaused());
    EXPECT_EQ(completions, 0) << "the completion waits for the next step";
    Step(0.25f);
    // A further step shows that the callback is not called a second time.
    Step(0.25f);

    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(received.back(), 10.0f);
    EXPECT_FALSE(tweenCase);
}

TEST_F(TweenCaseTest, ProgressCallbackFiresOnceAndNeverAtTheEnd) {
    int halfway = 0;
    int atEnd = 0;
    std::vector<float> statesAtHalfway;
    // Declared before the callbacks are attached, because the halfway callback reads the case's
    // state through this handle.
    TweenCaseHandle tweenCase = Tween::DelayedCall(1.0f, {});
    tweenCase->OnTimeReached(0.5f, [&] {
        ++halfway;
        statesAtHalfway.push_back(tweenCase->State());
    });
    // A callback set at the very end is not called, as the completing step takes the completion
    // path instead.
    tweenCase->OnTimeReached(1.0f, [&] { ++atEnd; });

    Step(0.3f);
    EXPECT_EQ(halfway, 0);
    Step(0.3f);
    EXPECT_EQ(halfway, 1);
    for (int i = 0; i < 3; ++i) Step(0.3f);

    EXPECT_EQ(halfway, 1);
    ASSERT_EQ(statesAtHalfway.size(), 1u);
    // The callback fires on the first step at or past its mark, so it sees 0.6 here and not 0.5.
    EXPECT_NEAR(statesAtHalfway[0], 0.6f, 1e-6f);
    EXPECT_EQ(atEnd, 0);
}

TEST_F(TweenCaseTest, KillStopsWithoutCompletionAndRemovesAtTheEndOfThePass) {
    int completions = 0;
    TweenCaseHandle tweenCase = StartRecordedFloat(1.0f);
    tweenCase->OnComplete([&] { ++completions; });
    Step(0.25f);

    tweenCase->Kill();
    // The flag drops at once, while the handle stays valid until the case is removed.
    EXPECT_FALSE(tweenCase->IsActive);
    EXPECT_TRUE(tweenCase) << "removal waits for the holder's pass";
    Step(0.25f);

    EXPECT_FALSE(tweenCase);
    // Still the single value from before the kill, so the removing pass did not invoke the case.
    EXPECT_EQ(received.size(), 1u);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenCaseTest, ResetRewindsARunningCase) {
    TweenCaseHandle tweenCase = StartRecordedFloat(1.0f);
    Step(0.5f);
    tweenCase->Reset();
    Step(0.25f);

    // Without the rewind the progress would be 0.75 and the value 7.5.
    EXPECT_FLOAT_EQ(received.back(), 2.5f);
}

// Neither the duration nor the frame has any length, so completion cannot depend on time having
// passed.
TEST_F(TweenCaseTest, ZeroDurationCompletesOnItsFirstStepEvenInAZeroLengthFrame) {
    bool completed = false;
    TweenCaseHandle tweenCase = StartRecordedFloat(0.0f);
    tweenCase->OnComplete([&] { completed = true; });

    Step(0.0f);

    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(received.back(), 10.0f);
}

// The completing step hands Invoke a progress above 1; the easing must see 1 there.
class CompletingStepEasingTest : public TweenCaseTest, public ::testing::WithParamInterface<int> {};

// Steps of 0.3 s give 0.3, 0.6, 0.9 and then 1.2, which passes the end. A curve such as 1 - sqrt(1
// - x * x) would yield NaN for 1.2, so the progress must be limited first.
TEST_P(CompletingStepEasingTest, CompletingStepGivesTheEasedEndAndNoNaN) {
    const auto ease = static_cast<Ease::Type>(GetParam());
    TweenCaseHandle tweenCase = StartRecordedFloat(1.0f);
    tweenCase->SetEasing(ease);

    for (int i = 0; i < 4; ++i) Step(0.3f);

    // Three steps inside the curve, the completing step's Invoke, then the exact end value.
    ASSERT_EQ(received.size(), 5u);
    for (float v : received) EXPECT_TRUE(std::isfinite(v));
    // Compared with the curve's own value at 1, which may differ slightly from 1, while the entry
    // after it must be exactly the end value.
    EXPECT_FLOAT_EQ(received[3], 10.0f * Ease::Interpolate(1.0f, ease));
    EXPECT_FLOAT_EQ(received[4], 10.0f);
}

// Range leaves out its upper bound, so the easing types must be numbered without gaps from 0 to
// TYPES_COUNT - 1.
INSTANTIATE_TEST_SUITE_P(AllEasings, CompletingStepEasingTest, ::testing::Range(0, Ease::TYPES_COUNT));

TEST_F(TweenCaseTest, OvershootingEasingOvershootsBeforeTheExactEnd) {
    TweenCaseHandle tweenCase = StartRecordedFloat(1.0f);
    tweenCase->SetEasing(Ease::Type::BackOut);

    for (int i = 0; i < 10; ++i) Step(0.125f);

    ASSERT_GE(received.size(), 2u);
    float highest = 0.0f;
    // Leaves out the last entry, which is the exact end. Writing i + 1 on the left avoids the
    // unsigned wrap that size() - 1 has on an empty list.
    for (size_t i = 0; i + 1 < received.size(); ++i) highest = std::max(highest, received[i]);
    EXPECT_GT(highest, 10.0f);
    EXPECT_FLOAT_EQ(received.back(), 10.0f);
}

TEST_F(TweenCaseTest, SetEasingSelectsTheCurveOfThatType) {
    TweenCaseHandle tweenCase = Tween::DelayedCall(1.0f, {});
    tweenCase->SetEasing(Ease::Type::BounceInOut);

    EXPECT_FLOAT_EQ(tweenCase->Interpolate(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(tweenCase->Interpolate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(tweenCase->Interpolate(1.0f), 1.0f);
    // The three checks above would pass for a linear curve too. Only a point such as 0.2 tells the
    // types apart.
    EXPECT_FLOAT_EQ(tweenCase->Interpolate(0.2f), Ease::Interpolate(0.2f, Ease::Type::BounceInOut));
    EXPECT_NE(tweenCase->Interpolate(0.2f), 0.2f);
}

TEST_F(TweenCaseTest, CurveEasingMapsTheCurveSpanOntoTheProgress) {
    TweenCaseHandle tweenCase = StartRecordedFloat(1.0f);
    // 3p^2 - 2p^3 stretched over two seconds of curve time.
    tweenCase->SetCurveEasing(Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 2.0f, 1.0f));

    // A quarter of the progress lands at 0.5 s of the two-second curve, where its value is
    // 0.15625, so about 1.5625 is received.
    Step(0.25f);

    ASSERT_EQ(received.size(), 1u);
    EXPECT_NEAR(received[0], 10.0f * (3.0f * 0.0625f - 2.0f * 0.015625f), 1e-4f);
}

TEST_F(TweenCaseTest, SettingsMadeAfterStartTakeEffectFromTheNextStep) {
    TweenCaseHandle tweenCase = StartRecordedFloat(1.0f);
    // Each setter returns something the next can be called on, which allows the chain. All three
    // settings are made before the first step.
    tweenCase->SetDuration(2.0f)->SetEasing(Ease::Type::QuadIn)->SetDelay(0.25f);

    Step(0.25f);
    EXPECT_TRUE(received.empty());
    Step(0.5f);

    ASSERT_EQ(received.size(), 1u);
    // The first step went to the delay. The next covers 0.5 s of 2 s, a progress of 0.25, which
    // QuadIn turns into 0.0625.
    EXPECT_FLOAT_EQ(received[0], 10.0f * 0.0625f);
}

}  // namespace
}  // namespace Kelvane::Testing
