/*
 * Drives scale and fade animations of one UI image through hand-stepped frames and checks the
 * value reached after the steps. The fixture supplies a canvas holding a single 200 by 200
 * element; a test wraps that element in an animation object, starts a show or hide, and advances
 * time with Step. Scale is read back from the element's transform and fade from the alpha of its
 * canvas group, while callback flags and counters tell a finished run from a stopped one.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/ui/UIFadeAnimation.h"
#include "framework/ui/UIScaleAnimation.h"
#include "tests/framework/ui/UITestFixture.h"

namespace Kelvane::Testing {
namespace {

class UIAnimationTest : public UITestFixture {
protected:
    void SetUp() override {
        UITestFixture::SetUp();
        Engine::Canvas& canvas = MakeCanvas("Canvas");
        element = &MakeImage("Element", canvas.GetRectTransform(), Engine::Vector2(0.0f), Engine::Vector2(200.0f));
    }

    float Scale() const { return element->GetTransform().LocalScale().x; }

    Engine::Image* element = nullptr;
    Engine::LogCapture log;
};

TEST_F(UIAnimationTest, ScaleShowOvershootsThenSettles) {
    UIScaleAnimation animation(*element);
    int completions = 0;

    // The peak of 1.1 is expected after 0.32 of the 0.5 seconds, that is 64 percent; the two 0.09
    // steps then cover the 0.18 seconds back down to 1.
    animation.Show(1.1f, 0.5f, 0.0f, false, [&completions] { ++completions; });
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    Step(0.16f);
    // At half of the rising part a cubic ease-out stands at 1 - 0.5^3 = 0.875, about 0.96 of
    // scale, where a linear rise would give just 0.55.
    EXPECT_GT(Scale(), 0.55f) << "cubic out: more than half way at half the time";
    Step(0.16f);
    EXPECT_NEAR(Scale(), 1.1f, 1e-4f);
    Step(0.09f);
    EXPECT_GT(Scale(), 1.0f);
    EXPECT_LT(Scale(), 1.1f);
    EXPECT_EQ(completions, 0);
    Step(0.09f);

    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(UIAnimationTest, ScaleHidePopsOutToNothingOnScaledTime) {
    UIScaleAnimation animation(element->GetGameObject());

    animation.Hide(1.05f, 1.0f);
    Engine::Time::SetTimeScale(0.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f) << "scaled time stands still while paused";
    Engine::Time::SetTimeScale(1.0f);
    // Had the paused half second counted, this step would land at 0.86, well past the peak
    // expected at 0.36.
    Step(0.36f);
    EXPECT_NEAR(Scale(), 1.05f, 1e-4f);
    Step(0.64f);

    EXPECT_FLOAT_EQ(Scale(), 0.0f);
}

TEST_F(UIAnimationTest, ImmediateScaleJumpsAndCallsBackAtOnce) {
    UIScaleAnimation animation(*element);
    animation.Show(1.1f, 0.5f);
    Step(0.1f);
    int completions = 0;

    animation.Hide(1.1f, 0.5f, 0.0f, true, [&completions] { ++completions; });
    // Stepping on after the jump shows that the earlier show no longer writes to the scale.
    Step(0.5f);

    EXPECT_FLOAT_EQ(Scale(), 0.0f) << "the running show was stopped";
    EXPECT_EQ(completions, 1);
}

TEST_F(UIAnimationTest, UnloadStopsTheScaleWhereItIs) {
    UIScaleAnimation animation(*element);
    animation.Show(1.1f, 0.5f);
    Step(0.1f);
    const float reached = Scale();

    animation.Unload();
    Step(0.5f);

    EXPECT_FLOAT_EQ(Scale(), reached);
}

TEST_F(UIAnimationTest, FadeAddsACanvasGroupAndRunsOnUnscaledTime) {
    UIFadeAnimation animation(*element);
    Engine::CanvasGroup* group = element->GetComponent<Engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(animation.FadeCanvasGroup(), group);
    int completions = 0;

    Engine::Time::SetTimeScale(0.0f);
    animation.Show(0.4f, 0.0f, false, [&completions] { ++completions; });
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    Step(0.2f);
    EXPECT_NEAR(group->Alpha(), 0.5f, 1e-4f);
    Step(0.2f);

    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(UIFadeAnimation(element->GetGameObject()).FadeCanvasGroup(), group) << "an existing group is reused";
}

TEST_F(UIAnimationTest, HidingDuringAShowStopsItAndFadesOutFromFullAlpha) {
    UIFadeAnimation animation(*element);
    bool shown = false;
    animation.Show(0.4f, 0.0f, false, [&shown] { shown = true; });
    Step(0.2f);

    // The hide restarts from alpha 1 although the show had reached about 0.5. A quarter of the way
    // through it reads 0.75; continuing from 0.5 would give 0.375.
    animation.Hide(0.4f);
    const Engine::CanvasGroup& group = *animation.FadeCanvasGroup();
    EXPECT_FLOAT_EQ(group.Alpha(), 1.0f);
    Step(0.1f);
    EXPECT_NEAR(group.Alpha(), 0.75f, 1e-4f);
    Step(0.3f);

    EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);
    EXPECT_FALSE(shown);
}

TEST_F(UIAnimationTest, FadeWithADelayHoldsTheStartAlpha) {
    UIFadeAnimation animation(*element);

    animation.Hide(0.2f, 0.3f);
    Step(0.3f);
    EXPECT_FLOAT_EQ(animation.FadeCanvasGroup()->Alpha(), 1.0f);
    // With the 0.3 second delay used up, 0.1 of the 0.2 second fade leaves half the alpha.
    Step(0.1f);

    EXPECT_NEAR(animation.FadeCanvasGroup()->Alpha(), 0.5f, 1e-4f);
}

TEST_F(UIAnimationTest, AnimationsOfAVanishedElementLogAndStillCallBack) {
    UIFadeAnimation fade(*element);
    UIScaleAnimation scale(*element);
    Engine::Object::Destroy(&element->GetGameObject());
    // A frame of zero length lets the destruction go through without moving time.
    Step(0.0f);
    int completions = 0;

    fade.Show(0.3f, 0.0f, false, [&completions] { ++completions; });
    scale.Hide(1.1f, 0.3f, 0.0f, false, [&completions] { ++completions; });

    EXPECT_EQ(completions, 2);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2);
}

}  // namespace
}  // namespace Kelvane::Testing
