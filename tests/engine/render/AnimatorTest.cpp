/*
 * Steps animators through frames and checks which state they are in, what they write to transforms
 * and when clip events fire. Make puts a controller on a new object with one child and logs each
 * event with its frame number, so a list of strings shows order and timing together. Several tests
 * share the controller from Wings, while others build small ones for bool parameters, loops and
 * layers. An event fires in the advance whose time span holds it: the start of the span is
 * included, the end is left to the next advance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/runtime/PlayerLoop.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

// Exact in binary, so clip times land on event times exactly.
constexpr float kFrame = 0.125f;

using Mode = AnimatorConditionMode;

// The rover's wings: idle until "Start", then one flap with two downstrokes, then idle.
std::shared_ptr<AnimatorController> Wings() {
    auto idle = std::make_shared<AnimationClip>("Idle");
    idle->AddEvent(0.0f, "IdleState");
    auto flap = std::make_shared<AnimationClip>("Flap");
    // The curve drives the child of this name, which Make creates. It runs over one second, from 0
    // to 40 degrees.
    flap->AddCurve("LeftWing", AnimatedProperty::LocalEulerZ, AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 40.0f));
    // The events are added as 0.25, 0, 0.75 and 0.5, so firing in order of time cannot come from
    // the order of adding.
    for (const float t : {0.0f, 0.5f}) {
        flap->AddEvent(t + 0.25f, "EndWingDown");
        flap->AddEvent(t, "StartWingDown");
    }
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("Start", AnimatorParameterType::Trigger);
    c->AddParameter("End", AnimatorParameterType::Trigger);
    const int idleState = c->AddState("Idle", idle);
    const int flapState = c->AddState("Flap", flap);
    c->AddTransition(idleState, flapState).When(Mode::If, "Start");
    // Exit time is in normalized time: 1 is the end of the clip, so the flap plays through once.
    c->AddTransition(flapState, idleState).AtExitTime(1.0f);
    return c;
}

class AnimatorTest : public Testing::EngineTest {
protected:
    Animator* Make(std::shared_ptr<AnimatorController> controller) {
        object = GameObject::Create("Wings");
        wing = GameObject::Create("LeftWing", &object->GetTransform());
        Animator* a = object->AddComponent<Animator>();
        a->SetController(std::move(controller));
        a->animationEvent.Subscribe([this](std::string_view name) {
            events.push_back(std::to_string(Time::FrameCount()) + ":" + std::string(name));
        });
        return a;
    }
    GameObject* object = nullptr;
    GameObject* wing = nullptr;
    std::vector<std::string> events;
};

TEST_F(AnimatorTest, TriggerStartsTheFlapWhoseEventsFireAtTheirTimes) {
    Animator* a = Make(Wings());
    PlayerLoop::Step(kFrame);
    a->SetTrigger("Start");
    // Frame 2 enters the flap and also plays its first 0.125 s. Frame 5 therefore ends at 0.5,
    // half way along the curve to 40 degrees.
    PlayerLoop::Advance(kFrame, 4);  // frames 2-5: flap time 0 -> 0.5
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Flap"));
    EXPECT_NEAR(wing->GetTransform().LocalEulerAngles().z, 20.0f, 1e-3f);
    PlayerLoop::Advance(kFrame, 7);  // to frame 12

    // The event at 0.5 fires in frame 6, which starts there, not in frame 5, which ends there.
    // Frame 9 ends at 1.0, so the way back to idle is taken in frame 10.
    const std::vector<std::string> expected{"1:IdleState",     "2:StartWingDown", "4:EndWingDown",
                                            "6:StartWingDown", "8:EndWingDown",   "10:IdleState"};
    EXPECT_EQ(events, expected);
    // The trigger was used up by the transition: no second flap.
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

struct Presser : Component {
    Animator* animator = nullptr;
    int pressAtFrame = 0;
    void Update() override {
        if (static_cast<int>(Time::FrameCount()) == pressAtFrame) animator->SetTrigger(Animator::StringToHash("Start"));
    }
};

TEST_F(AnimatorTest, ParametersSetInUpdateActTheSameFrame) {
    Animator* a = Make(Wings());
    // Created after the animator, still updated before it.
    auto* presser = GameObject::Create("Button")->AddComponent<Presser>();
    presser->animator = a;
    presser->pressAtFrame = 2;
    // The press comes in the Update of frame 2 and the flap must begin in that same frame, so the
    // animator has to look at its parameters after that Update.
    PlayerLoop::Advance(kFrame, 2);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Flap"));
    EXPECT_EQ(events.back(), "2:StartWingDown");
}

TEST_F(AnimatorTest, BoolParameterSwitchesBetweenStates) {
    auto pressed = std::make_shared<AnimationClip>("Pressed");
    pressed->AddCurve("", AnimatedProperty::LocalScaleX, AnimationCurve::Constant(0.0f, 0.2f, 0.8f));
    pressed->AddCurve("", AnimatedProperty::LocalScaleY, AnimationCurve::Constant(0.0f, 0.2f, 0.8f));
    auto released = std::make_shared<AnimationClip>("Released");
    released->AddCurve("", AnimatedProperty::LocalScaleX, AnimationCurve::Constant(0.0f, 0.2f, 1.0f));
    released->AddCurve("", AnimatedProperty::LocalScaleY, AnimationCurve::Constant(0.0f, 0.2f, 1.0f));
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("Mouse Down", AnimatorParameterType::Bool);
    const int up = c->AddState("Released", released);
    const int down = c->AddState("Pressed", pressed);
    c->AddTransition(up, down).When(Mode::If, "Mouse Down");
    c->AddTransition(down, up).When(Mode::IfNot, "Mouse Down");
    Animator* a = Make(c);

    const int32_t mouseDown = Animator::StringToHash("Mouse Down");
    PlayerLoop::Step(kFrame);
    EXPECT_FLOAT_EQ(object->GetTransform().LocalScale().x, 1.0f);
    a->SetBool(mouseDown, true);
    EXPECT_TRUE(a->GetBool("Mouse Down"));
    // Three frames are 0.375 s, longer than the 0.2 s of the curves, and the scale still has to
    // hold at 0.8.
    PlayerLoop::Advance(kFrame, 3);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Pressed"));
    EXPECT_FLOAT_EQ(object->GetTransform().LocalScale().y, 0.8f);
    a->SetBool("Mouse Down", false);
    PlayerLoop::Step(kFrame);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Released"));
    EXPECT_FLOAT_EQ(object->GetTransform().LocalScale().x, 1.0f);
}

struct StepCounter : Component {
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

// Frames of 0.1 s hold five physics steps each; a physics animator still meets its events
// within a step of their times, inside the steps, where a frame animator meets them up to a
// frame late.
TEST_F(AnimatorTest, PhysicsModeKeepsEventTimesWhateverTheFrameLength) {
    constexpr float kLongFrame = 0.1f;
    for (const AnimatorUpdateMode mode : {AnimatorUpdateMode::AnimatePhysics, AnimatorUpdateMode::Normal}) {
        SCOPED_TRACE(static_cast<int>(mode));
        Animator* a = Make(Wings());
        a->SetUpdateMode(mode);
        auto* counter = object->AddComponent<StepCounter>();
        std::vector<float> downstrokes;
        bool allInSteps = true;
        // The number of steps done so far serves as the clock for each event. A single event
        // outside a fixed step turns allInSteps false for good.
        a->animationEvent.Subscribe([&](std::string_view name) {
            allInSteps = allInSteps && Time::InFixedStep();
            if (name == "StartWingDown" || name == "EndWingDown")
                downstrokes.push_back(static_cast<float>(counter->steps) * Time::FixedDeltaTime());
        });
        PlayerLoop::Step(kLongFrame);
        a->SetTrigger("Start");
        // Twelve frames are 1.2 s, enough for the whole flap with its four strokes at 0, 0.25, 0.5
        // and 0.75.
        PlayerLoop::Advance(kLongFrame, 12);
        ASSERT_EQ(downstrokes.size(), 4u);
        // Strokes are measured from the first one, so a constant delay drops out. In Normal mode
        // the stroke at 0.25 falls in the frame from 0.2 to 0.3 and is counted at 0.2: off by
        // 0.05, more than a step of 0.02.
        float worst = 0.0f;
        for (size_t k = 1; k < downstrokes.size(); ++k)
            worst = std::max(worst, std::abs(downstrokes[k] - downstrokes[0] - 0.25f * static_cast<float>(k)));
        if (mode == AnimatorUpdateMode::AnimatePhysics) {
            EXPECT_TRUE(allInSteps);
            EXPECT_LE(worst, Time::FixedDeltaTime() + 1e-4f);
        } else {
            EXPECT_FALSE(allInSteps);
            EXPECT_GT(worst, Time::FixedDeltaTime() + 1e-4f);
        }
        // Destroyed before the iteration ends, because the animator's subscriber refers to locals
        // of this iteration. It also leaves the next mode a fresh start.
        GameObject::DestroyImmediate(object);
    }
}

TEST_F(AnimatorTest, LoopingClipFiresItsEventsOncePerLoopEvenInALongFrame) {
    auto spin = std::make_shared<AnimationClip>("Spin", true);
    // This clip has no curves, so its length is set by hand.
    spin->SetLength(0.25f);
    spin->AddEvent(0.0625f, "Tick");
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Spin", spin);
    Animator* a = Make(c);
    // Advancing the animator directly lets the test choose the exact span. This one passes the
    // event at 0.0625, 0.3125, 0.5625 and 0.8125.
    a->Advance(1.0f);  // four loops at once
    EXPECT_EQ(events.size(), 4u);
    a->Advance(0.0625f);  // 1.0 -> 1.0625: the event at 1.0625 is not reached yet
    EXPECT_EQ(events.size(), 4u);
    a->SetSpeed(2.0f);
    // Speed 2 turns 0.125 s into 0.25 s of clip time.
    a->Advance(0.125f);  // 1.0625 -> 1.3125 passes 1.0625
    EXPECT_EQ(events.size(), 5u);
    // Finished loops count too: the value is 5.25, a quarter into the sixth loop.
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.3125f / 0.25f);
}

TEST_F(AnimatorTest, HigherLayersBlendOverLowerOnesByWeight) {
    auto base = std::make_shared<AnimationClip>("Base");
    base->AddCurve("", AnimatedProperty::LocalPositionX, AnimationCurve::Constant(0.0f, 1.0f, 1.0f));
    auto lean = std::make_shared<AnimationClip>("Lean");
    lean->AddCurve("", AnimatedProperty::LocalPositionX, AnimationCurve::Constant(0.0f, 1.0f, 3.0f));
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Base", base);
    const int overlay = c->AddLayer("Overlay", 0.5f);
    c->AddState("Lean", lean, overlay);
    Animator* a = Make(c);
    ASSERT_EQ(a->GetLayerIndex("Overlay"), 1);

    PlayerLoop::Step(kFrame);
    // The overlay goes half way from the base value to its own: 1 + (3 - 1) * 0.5 = 2.
    EXPECT_FLOAT_EQ(object->GetTransform().LocalPosition().x, 2.0f);
    a->SetLayerWeight(1, 0.0f);
    PlayerLoop::Step(kFrame);
    EXPECT_FLOAT_EQ(object->GetTransform().LocalPosition().x, 1.0f);
    a->SetLayerWeight(0, 0.0f);  // the base layer keeps weight 1
    EXPECT_FLOAT_EQ(a->GetLayerWeight(0), 1.0f);
}

TEST_F(AnimatorTest, AnyStateTransitionPlayAndReEnablingReset) {
    auto c = Wings();
    c->AddParameter("Hit", AnimatorParameterType::Trigger);
    const int hit = c->AddState("Hit", std::make_shared<AnimationClip>("Hit"));
    c->AddTransition(AnimatorController::kAnyState, hit).When(Mode::If, "Hit");
    Animator* a = Make(c);

    a->Play("Flap", 0, 0.5f);
    // Play shows in the state info at once, before any step.
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Flap"));
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    a->SetTrigger("Hit");
    PlayerLoop::Step(kFrame);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Hit"));

    // No transition out of Hit uses this trigger, so it stays pending. If it outlived the
    // deactivation, the step below would go from Idle straight on to Flap.
    a->SetTrigger("Start");
    object->SetActive(false);  // back to a pool
    object->SetActive(true);
    PlayerLoop::Step(kFrame);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));  // parameters were reset too
}

TEST_F(AnimatorTest, UnknownOrMistypedParametersAreLoggedAndIgnored) {
    Animator* a = Make(Wings());
    // Created after the animator, so the count covers only the three calls below.
    LogCapture log;
    a->SetBool("Missing", true);
    a->SetBool("Start", true);
    a->Play("Nowhere");
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Animator]: parameter 'Start' is a trigger, not a bool"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no state 'Nowhere'"));
    // If the mistyped SetBool had set the trigger all the same, this step would enter Flap.
    PlayerLoop::Step(kFrame);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

}  // namespace
}  // namespace Engine
