/*
 * Runs the shake and vertical-offset tweens on one RectTransform and checks its anchored position
 * between steps of simulated time. Every tween lasts 1 s, so the time stepped so far equals the
 * linear progress.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"
#include "framework/tween/RectTransformTweenCases.h"
#include "tests/framework/tween/TweenFixture.h"

namespace Kelvane::Testing {
namespace {

using Engine::RectTransform;
using Engine::Vector2;
using RTC = RectTransformTweenCases;

class RectTransformTweenCasesTest : public TweenFixture {
protected:
    void SetUp() override {
        TweenFixture::SetUp();
        // Creating the object with RectTransform as its transform type is what makes this downcast
        // valid.
        rect = &static_cast<RectTransform&>(Engine::GameObject::Create<RectTransform>("Rect")->GetTransform());
        rect->SetAnchoredPosition(START);
    }

    static constexpr Vector2 START{40.0f, -20.0f};
    RectTransform* rect = nullptr;
};

// The offset's bound grows with the progress: magnitude times the eased state.
TEST_F(RectTransformTweenCasesTest, ShakeStaysInsideTheGrowingCircleAndEndsAtTheStart) {
    constexpr float MAGNITUDE = 10.0f;
    constexpr int STEPS = 20;
    RTC::DOAnchoredPositionShake(*rect, MAGNITUDE, 1.0f);

    std::vector<Vector2> offsets;
    int wellInside = 0;
    for (int i = 1; i < STEPS; ++i) {
        Step(1.0f / STEPS);
        const float allowed = MAGNITUDE * static_cast<float>(i) / STEPS;
        const Vector2 offset = rect->AnchoredPosition() - START;
        // With linear progress the bound at step 10 of 20 is 5; the small margin absorbs rounding.
        EXPECT_LE(glm::length(offset), allowed + 1e-3f) << "step " << i;
        // Counts points nearer than 90% of the bound. Offsets placed on the rim would never
        // qualify.
        wellInside += glm::length(offset) < 0.9f * allowed ? 1 : 0;
        offsets.push_back(offset);
    }
    Step(1.0f / STEPS);

    EXPECT_EQ(rect->AnchoredPosition(), START);
    EXPECT_GT(wellInside, 0) << "points fill the circle rather than lying on its edge";
    EXPECT_NE(offsets[10], offsets[11]) << "a fresh point each step";
}

TEST_F(RectTransformTweenCasesTest, VerticalOffsetAddsTheCurveAtTheProgressToY) {
    const Engine::AnimationCurve arc({{0.0f, 0.0f}, {0.5f, 50.0f}, {1.0f, 0.0f}});
    RTC::DOAnchoredPositionWithVerticalOffset(*rect, Vector2(140.0f, -20.0f), arc, 1.0f);

    Step(0.25f);
    // Start and target share y = -20, so x shows the plain tween, 40 + 0.25 * 100, and y shows the
    // curve alone.
    EXPECT_NEAR(rect->AnchoredPosition().x, 65.0f, 1e-3f);
    EXPECT_NEAR(rect->AnchoredPosition().y, -20.0f + arc.Evaluate(0.25f), 1e-3f);
    Step(0.25f);
    EXPECT_NEAR(rect->AnchoredPosition().x, 90.0f, 1e-3f);
    EXPECT_NEAR(rect->AnchoredPosition().y, 30.0f, 1e-3f);
    Step(0.5f);

    // The last key is 0, so the offset vanishes and the target is met exactly.
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(140.0f, -20.0f));
}

TEST_F(RectTransformTweenCasesTest, VerticalOffsetFollowsTheEasedProgress) {
    const Engine::AnimationCurve rise = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 100.0f);
    // With the target equal to the start, only the curve moves the rect. QuadIn turns 0.5 into
    // 0.25, which the curve maps to 25; uneased progress would give 50.
    RTC::DOAnchoredPositionWithVerticalOffset(*rect, START, rise, 1.0f)->SetEasing(Ease::Type::QuadIn);

    Step(0.5f);

    EXPECT_NEAR(rect->AnchoredPosition().y, -20.0f + 25.0f, 1e-3f);
}

}  // namespace
}  // namespace Kelvane::Testing
