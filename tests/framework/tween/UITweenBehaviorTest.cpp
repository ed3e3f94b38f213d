/*
 * Runs the fade, colour and anchored-position tween behaviours against real UI components and
 * checks the values they write step by step. Each test hands CreateBehavior two callbacks, one
 * that prepares the target component and one that sets the tween's fields, then moves time on with
 * Step and reads the component back. The state left by the first callback matters, because the
 * tweens take their missing end point from it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/tween/AnchoredPositionTweenBehavior.h"
#include "framework/tween/ColorTweenBehavior.h"
#include "framework/tween/FadeTweenBehavior.h"
#include "tests/framework/tween/TweenFixture.h"

namespace Kelvane::Testing {
namespace {

using Engine::Color;
using Engine::Vector2;

class UITweenBehaviorTest : public TweenFixture {
protected:
    // A UI object whose components are added and configured before they wake and enable, as a
    // built template does.
    template <class TBehavior>
    static TBehavior& CreateBehavior(const std::function<void(Engine::GameObject&)>& addTarget,
                                     const std::function<void(TBehavior&)>& configure) {
        Engine::GameObject* object = Engine::GameObject::Create<Engine::RectTransform>("Animated");
        // The scope closes when the function returns, after configure has run, so the behavior
        // first enables with its target, type and loop fields already set.
        Engine::GameObject::ConstructionScope scope;
        addTarget(*object);
        auto* behavior = object->AddComponent<TBehavior>();
        // With a duration of one second, a Step's argument is also the fraction of the tween it
        // covers.
        behavior->duration = 1.0f;
        configure(*behavior);
        return *behavior;
    }
};

TEST_F(UITweenBehaviorTest, FadeFromZeroFadesAVisibleGroupInEachTimeItIsEnabled) {
    Engine::CanvasGroup* group = nullptr;
    FadeTweenBehavior& fade = CreateBehavior<FadeTweenBehavior>(
        [&group](Engine::GameObject& o) {
            group = o.AddComponent<Engine::CanvasGroup>();
            group->SetAlpha(0.8f);
        },
        [](FadeTweenBehavior& b) {
            b.type = TweenTargetType::From;
            b.target = 0.0f;
        });
    // A From tween writes its target at once, with no Step needed, and then runs to the alpha it
    // found: from 0 to 0.8, so 0.4 at the half.
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    Step(0.5f);
    EXPECT_NEAR(group->Alpha(), 0.4f, 1e-4f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.8f);

    fade.SetEnabled(false);
    fade.SetEnabled(true);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    Step(1.0f);

    EXPECT_FLOAT_EQ(group->Alpha(), 0.8f) << "back to the alpha it had when created";
}

TEST_F(UITweenBehaviorTest, ColorYoyoGoesThereAndBack) {
    Engine::Image* image = nullptr;
    CreateBehavior<ColorTweenBehavior>(
        [&image](Engine::GameObject& o) {
            image = o.AddComponent<Engine::Image>();
            image->SetColor(Color::Black());
        },
        [](ColorTweenBehavior& b) {
            b.loopType = LoopType::Yoyo;
            b.loopAmount = 2;
            b.target = {1.0f, 0.5f, 0.0f, 0.5f};
        });

    // Each next loop starts at the previous one's completion and is stepped in the same pass.
    const float expectedRed[] = {0.25f, 0.5f, 0.75f, 0.75f, 0.5f, 0.25f, 0.0f, 0.0f};
    // The fourth step ends the first loop at red 1, but the second loop is stepped by the same
    // 0.25, so 0.75 is read twice and 1 is never seen. The seventh step therefore reaches 0 and
    // the eighth stays there.
    for (const float red : expectedRed) {
        Step(0.25f);
        EXPECT_NEAR(image->GetColor().r, red, 1e-5f);
        // Alpha falls from 1 to 0.5 while red rises from 0 to 1; at red 0.75 it is 0.625.
        EXPECT_NEAR(image->GetColor().a, 1.0f - red * 0.5f, 1e-5f);
    }

    EXPECT_EQ(image->GetColor(), Color::Black());
}

TEST_F(UITweenBehaviorTest, ColorIncrementCarriesOnByTheSameChange) {
    Engine::Image* image = nullptr;
    CreateBehavior<ColorTweenBehavior>(
        [&image](Engine::GameObject& o) {
            image = o.AddComponent<Engine::Image>();
            image->SetColor({0.0f, 0.0f, 0.0f, 0.2f});
        },
        [](ColorTweenBehavior& b) {
            b.loopType = LoopType::Increment;
            b.loopAmount = 2;
            b.target = {0.25f, 0.0f, 0.0f, 0.4f};
        });

    Step(1.0f);
    Step(1.0f);

    // One loop changes red by 0.25 and alpha by 0.4 - 0.2 = 0.2. Two loops from (0, 0.2) end at
    // 0.5 and 0.6, past the target.
    const Color end = image->GetColor();
    EXPECT_NEAR(end.r, 0.5f, 1e-5f);
    EXPECT_NEAR(end.a, 0.6f, 1e-5f);
}

TEST_F(UITweenBehaviorTest, AnchoredPositionMovesToTheTarget) {
    Engine::RectTransform* rect = nullptr;
    CreateBehavior<AnchoredPositionTweenBehavior>(
        [&rect](Engine::GameObject& o) {
            // The object was created with a RectTransform as its transform, so the cast holds and
            // there is no component to add.
            rect = &static_cast<Engine::RectTransform&>(o.GetTransform());
            rect->SetAnchoredPosition({10.0f, 0.0f});
        },
        [](AnchoredPositionTweenBehavior& b) {
            b.target = {30.0f, -40.0f};
        });

    Step(0.5f);
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(20.0f, -20.0f));
    Step(0.5f);

    EXPECT_EQ(rect->AnchoredPosition(), Vector2(30.0f, -40.0f));
}

}  // namespace
}  // namespace Kelvane::Testing
