/*
 * Checks the tween cases that wait for a particle system or an animator to finish instead of for a
 * fixed time. A helper builds a short effect, WaitForEnd is started on it, and frames are stepped
 * while the completion callback and the handle are watched. The two tell different things: the
 * handle turns false when the case is gone, the callback runs when the effect really ended.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/ParticleSystem.h"
#include "framework/tween/AnimationTweenCases.h"
#include "framework/tween/ParticleTweenCases.h"
#include "framework/tween/TweenCase.h"
#include "tests/framework/tween/TweenFixture.h"

namespace Kelvane::Testing {
namespace {

using WaitForEndTest = TweenFixture;

// A burst of particles living 0.5 s, emitted once when the system starts playing on enable.
Engine::ParticleSystem& MakeBurst() {
    Engine::GameObject* object = Engine::GameObject::Create("Burst");
    Engine::GameObject::ConstructionScope scope;
    auto* particles = object->AddComponent<Engine::ParticleSystem>();
    // All five particles are born at time 0 with the same fixed lifetime and nothing is emitted
    // later, so they die together.
    particles->main.looping = false;
    particles->main.duration = 0.2f;
    particles->main.startLifetime = {0.5f, 0.5f};
    particles->emission.rateOverTime = 0.0f;
    particles->emission.bursts = {{0.0f, 5}};
    return *particles;
}

TEST_F(WaitForEndTest, ParticlesCompleteInTheFrameTheirLastParticleDies) {
    Engine::ParticleSystem& particles = MakeBurst();
    int completions = 0;
    TweenCaseHandle wait = ParticleTweenCases::WaitForEnd(particles);
    wait->OnComplete([&completions] { ++completions; });

    // At 0.3 s the 0.2 s emission is over but the particles still live, so a wait that only looked
    // at emission would fail here.
    for (int i = 0; i < 3; ++i) Step(0.1f);
    ASSERT_TRUE(particles.IsAlive());
    EXPECT_EQ(completions, 0);
    // The exact frame of death depends on how the float steps add up, so the loop follows IsAlive;
    // the bound of ten stops it if the system never dies.
    for (int i = 0; i < 10 && particles.IsAlive(); ++i) {
        Step(0.1f);
        EXPECT_EQ(completions, particles.IsAlive() ? 0 : 1) << "the tween pass runs after the particles' update";
    }
    ASSERT_FALSE(particles.IsAlive());
    // One more frame shows that the callback does not run a second time.
    Step(0.1f);

    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(wait);
}

TEST_F(WaitForEndTest, ParticlesThatAreDestroyedEndTheWaitWithoutCompleting) {
    Engine::ParticleSystem& particles = MakeBurst();
    bool completed = false;
    TweenCaseHandle wait = ParticleTweenCases::WaitForEnd(particles);
    wait->OnComplete([&completed] { completed = true; });

    Engine::Object::Destroy(&particles.GetGameObject());
    // Two frames give the destruction time to take effect and the wait time to notice it.
    Step(0.1f);
    Step(0.1f);

    EXPECT_FALSE(wait);
    EXPECT_FALSE(completed);
}

// A controller whose base layer plays a 0.5 s clip, looping or not.
Engine::Animator& MakeAnimator(bool loop) {
    auto clip = std::make_shared<Engine::AnimationClip>("Pop", loop);
    clip->SetLength(0.5f);
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->AddState("Pop", clip);
    auto* animator = Engine::GameObject::Create("Animated")->AddComponent<Engine::Animator>();
    animator->SetController(controller);
    return *animator;
}

TEST_F(WaitForEndTest, AnAnimationEndsWhenItsClipHasPlayedOnceThrough) {
    Engine::Animator& animator = MakeAnimator(false);
    bool completed = false;
    AnimationTweenCases::WaitForEnd(animator)->OnComplete([&completed] { completed = true; });

    // Two steps play 0.4 s of the 0.5 s clip. The third passes its end at 0.6 s, and the fourth
    // leaves a frame for the wait to see it.
    Step(0.2f);
    Step(0.2f);
    EXPECT_FALSE(completed);
    Step(0.2f);
    Step(0.2f);

    EXPECT_TRUE(completed);
}

TEST_F(WaitForEndTest, ALoopingAnimationNeverEnds) {
    Engine::Animator& animator = MakeAnimator(true);
    TweenCaseHandle wait = AnimationTweenCases::WaitForEnd(animator);

    // Twenty steps make 4 s, eight passes of the clip, so a wait that merely timed one clip length
    // would have ended.
    for (int i = 0; i < 20; ++i) Step(0.2f);

    EXPECT_TRUE(wait);
    EXPECT_FALSE(wait->IsCompleted());
}

}  // namespace
}  // namespace Kelvane::Testing
