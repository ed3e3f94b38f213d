/*
 * Drives the static Tween calls through whole engine frames: delayed calls, value tweens,
 * routines, owner binding, waits and collections. A test starts its cases, moves the clock with
 * Step, which runs the physics, update and late passes, and then compares what the callbacks
 * recorded. The callbacks hold references to locals of the test, so those locals must outlive the
 * last Step. Handles read as false once a pass, a lost owner or an unload has removed their case.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/runtime/PlayerLoop.h"
#include "framework/tween/SystemTweenCases.h"
#include "framework/tween/Tween.h"
#include "framework/tween/TweenCaseCollection.h"
#include "framework/tween/TweenExtensions.h"
#include "tests/framework/tween/FrameProbe.h"
#include "tests/framework/tween/TweenFixture.h"

namespace Kelvane::Testing {
namespace {

using Engine::GameObject;
using Engine::Object;

class TweenTest : public TweenFixture {
protected:
    static FrameProbe& CreateProbe(int executionOrder = 0) {
        return *GameObject::Create("Probe")->AddComponent<FrameProbe>(executionOrder);
    }
};

TEST_F(TweenTest, InitKeepsTheEngineObjectAcrossSceneLoads) {
    EXPECT_EQ(Tween::Instance(), tween);
    // Init has to move the object out of the active scene, or loading another scene would destroy
    // it together with the running cases.
    EXPECT_EQ(tween->GetGameObject().GetScene(), &Engine::SceneManager::PersistentScene());

    Engine::SceneManager::RegisterScene("Game", [](Engine::Scene&) {});
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Game"));
    bool ran = false;
    Tween::DelayedCall(0.1f, [&] { ran = true; });
    Step(0.1f);

    EXPECT_TRUE(ran);
}

TEST_F(TweenTest, SecondInitIsIgnored) {
    Tween* other = GameObject::Create("Other")->AddComponent<Tween>();
    // Five slots differ from the fixture's 300, so the capacity check below would show if this
    // call had taken effect.
    other->Init(5, 5, 5, false);

    EXPECT_EQ(Tween::Instance(), tween);
    EXPECT_EQ(Holder(UpdateMethod::Update).Capacity(), UPDATE_COUNT);
}

TEST_F(TweenTest, PhysicsStepPassRunsAfterEveryPhysicsStepCallbackAndBeforeTheWorldStep) {
    std::vector<std::string> order;
    // A high execution order places the probe late among the components, and the tween pass still
    // has to come after it.
    FrameProbe& probe = CreateProbe(1000);
    probe.onFixedUpdate = [&] { order.push_back("component"); };
    Engine::PlayerLoop::AddHook(Engine::PlayerLoop::Hook::PhysicsStep, [&] { order.push_back("world"); });
    Tween::DoFloat(
        0.0f, 1.0f, 10.0f, [&](float) { order.push_back("tween"); }, 0.0f, false, UpdateMethod::FixedUpdate);

    // A frame of 0.02 s holds exactly one physics step, so each name is recorded once.
    Step(0.02f);

    EXPECT_EQ(order, (std::vector<std::string>{"component", "tween", "world"}));
}

TEST_F(TweenTest, EachHolderAdvancesWithItsPassTime) {
    float updateValue = 0.0f;
    float fixedValue = 0.0f;
    float lateValue = 0.0f;
    // Going from 0 to 10 in 10 s gains one unit per second, so each value equals the time its
    // holder has passed on.
    Tween::DoFloat(
        0.0f, 10.0f, 10.0f, [&](float v) { updateValue = v; }, 0.0f, false, UpdateMethod::Update);
    Tween::DoFloat(
        0.0f, 10.0f, 10.0f, [&](float v) { fixedValue = v; }, 0.0f, false, UpdateMethod::FixedUpdate);
    // The fixture gives the late holder no slots, so this case also relies on the holder growing.
    Tween::DoFloat(
        0.0f, 10.0f, 10.0f, [&](float v) { lateValue = v; }, 0.0f, false, UpdateMethod::LateUpdate);

    Step(0.05f);

    EXPECT_FLOAT_EQ(updateValue, 0.05f);
    EXPECT_FLOAT_EQ(lateValue, 0.05f);
    EXPECT_FLOAT_EQ(fixedValue, 0.04f) << "two physics steps of 0.02 s";
}

TEST_F(TweenTest, DelayedCallWithoutDelayRunsAtOnceAndReturnsNoCase) {
    // A negative delay is treated like zero: the callback runs inside the call itself, before any
    // Step.
    for (float delay : {0.0f, -1.0f}) {
        int calls = 0;
        TweenCaseHandle tweenCase = Tween::DelayedCall(delay, [&] { ++calls; });
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(tweenCase);
    }
    // An empty callback is accepted on the immediate path too.
    EXPECT_FALSE(Tween::DelayedCall(0.0f, {}));
    EXPECT_EQ(Holder(UpdateMethod::Update).TweensCount(), 0);
}

TEST_F(TweenTest, DelayedCallRunsWhenItsDelayHasPassed) {
    int calls = 0;
    Tween::DelayedCall(0.5f, [&] { ++calls; });

    // Half the delay is left after this step, the next one reaches 0.5 s and fires, and the one at
    // 0.75 s must not fire again.
    Step(0.25f);
    EXPECT_EQ(calls, 0);
    Step(0.25f);
    EXPECT_EQ(calls, 1);
    Step(0.25f);
    EXPECT_EQ(calls, 1);
}

// Picks how the owner is lost: with its whole object, or as a component whose object stays alive.
struct OwnerLossCase {
    const char* name;
    bool destroyWholeObject;
};

// GoogleTest finds this overload by argument type and prints the name in place of the raw bytes of
// the parameter.
void PrintTo(const OwnerLossCase& c, std::ostream* os) { *os << c.name; }

class BoundDelayedCallTest : public TweenTest, public ::testing::WithParamInterface<OwnerLossCase> {};

TEST_P(BoundDelayedCallTest, NeverRunsOnceItsOwnerIsDestroyed) {
    FrameProbe& owner = CreateProbe();
    GameObject& ownerObject = owner.GetGameObject();
    int calls = 0;
    TweenCaseHandle tweenCase = Tween::DelayedCall(owner, 0.5f, [&] { ++calls; });
    Step(0.25f);

    if (GetParam().destroyWholeObject)
        Object::DestroyImmediate(&ownerObject);
    else
        Object::DestroyImmediate(&owner);
    // The clock reaches 0.5 s here, which is when the call would have run had its owner lived.
    Step(0.25f);
    Step(0.25f);

    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(tweenCase) << "the case is dropped";
}

INSTANTIATE_TEST_SUITE_P(Owners, BoundDelayedCallTest,
                         ::testing::Values(OwnerLossCase{"Object", true}, OwnerLossCase{"Component", false}),
                         [](const ::testing::TestParamInfo<OwnerLossCase>& info) {
                             // The result becomes part of the test name, so it must be unique in
                             // the suite and hold only letters, digits or underscores.
                             return std::string(info.param.name);
                         });

TEST_F(TweenTest, BoundDelayedCallRunsWhileItsOwnerLives) {
    FrameProbe& owner = CreateProbe();
    int calls = 0;
    Tween::DelayedCall(owner, 0.5f, [&] { ++calls; });

    Step(0.25f);
    Step(0.25f);

    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, AnyCaseCanBeBoundToAComponent) {
    FrameProbe& owner = CreateProbe();
    std::vector<float> received;
    // Binding works on the returned handle, after the case has started, so it isn't limited to
    // calls that take an owner.
    Tween::DoFloat(0.0f, 1.0f, 1.0f, [&](float v) { received.push_back(v); })->BindTo(owner);
    Step(0.25f);

    // Destroy is deferred, unlike DestroyImmediate, so the case still delivers a value in the next
    // step: one before this call and one after it make two.
    Object::Destroy(&owner.GetGameObject());
    Step(0.25f);  // the object goes at the end of this frame
    Step(0.25f);

    EXPECT_EQ(received.size(), 2u);
}

// Never ends by itself, so a test has to stop it or destroy its owner. The counter is held by
// reference across suspensions and must outlive the routine.
Engine::Routine CountFrames(int& frames) {
    for (;;) {
        ++frames;
        co_await Engine::NextFrame{};
    }
}

TEST_F(TweenTest, RoutineOnTheTweenComponentRunsUntilStopped) {
    int frames = 0;
    Engine::RoutineHandle routine = Tween::InvokeRoutine(CountFrames(frames));
    ASSERT_TRUE(routine);
    Step(0.1f);
    Step(0.1f);
    // The count is taken before stopping, so any later resumption shows up as a difference.
    const int counted = frames;
    EXPECT_GE(counted, 2);

    Tween::StopCustomRoutine(routine);
    Step(0.1f);

    EXPECT_EQ(frames, counted);
    EXPECT_FALSE(Engine::RoutineScheduler::IsRunning(routine));
}

TEST_F(TweenTest, RoutineBoundToAComponentStopsWithIt) {
    FrameProbe& owner = CreateProbe();
    int frames = 0;
    ASSERT_TRUE(Tween::InvokeRoutine(CountFrames(frames), owner));
    Step(0.1f);
    const int counted = frames;

    Object::DestroyImmediate(&owner.GetGameObject());
    Step(0.1f);
    Step(0.1f);

    EXPECT_EQ(frames, counted);
}

TEST_F(TweenTest, RoutineWithoutATweenComponentIsNotStarted) {
    // Without an instance there is nothing to run the routine on: the handle comes back empty and
    // the body doesn't reach even its first increment.
    Tween::UnloadStatic();
    int frames = 0;

    EXPECT_FALSE(Tween::InvokeRoutine(CountFrames(frames)));
    Tween::StopCustomRoutine(Engine::RoutineHandle{12345});
    EXPECT_EQ(frames, 0);
}

TEST_F(TweenTest, DestroyObjectStopsRoutinesAndDropsEveryCase) {
    int frames = 0;
    Engine::RoutineHandle routine = Tween::InvokeRoutine(CountFrames(frames));
    TweenCaseHandle tweenCase = Tween::DelayedCall(1.0f, {});

    // Takes effect at once: the checks below run without a Step in between.
    Tween::DestroyObject();

    EXPECT_FALSE(Engine::RoutineScheduler::IsRunning(routine));
    EXPECT_FALSE(tweenCase);
    EXPECT_EQ(Holder(UpdateMethod::Update).TweensCount(), 0);
}

// Frame numbers count from 1 for the first Step.
struct NextFrameCase {
    const char* name;
    // Number of passes to let go by first. The expected frame is that of the first pass to see the
    // call plus this offset: 1 + 1 = 2 when started before frame 1, 2 + 1 = 3 when started late in
    // frame 1, and 1 + 0 = 1 for no offset.
    int framesOffset;
    bool startAfterThePass;
    uint64_t expectedFrame;
};

void PrintTo(const NextFrameCase& c, std::ostream* os) { *os << c.name; }

class NextFrameTest : public TweenTest, public ::testing::WithParamInterface<NextFrameCase> {};

TEST_P(NextFrameTest, RunsInTheExpectedPassOfItsHolder) {
    const NextFrameCase& param = GetParam();
    uint64_t ranInFrame = 0;
    auto start = [&] { Tween::NextFrame([&] { ranInFrame = Engine::Time::FrameCount(); }, param.framesOffset); };
    FrameProbe& probe = CreateProbe();
    // Late update comes after the update pass of the same frame, so a call started there is first
    // seen in frame 2.
    if (param.startAfterThePass)
        probe.onLateUpdate = [&] {
            // The probe is called in every frame, and without this check each one would start
            // another call.
            if (Engine::Time::FrameCount() == 1) start();
        };
    else
        start();

    // Four frames go one past the latest expected frame, so a repeated run would overwrite the
    // recorded number.
    for (int i = 0; i < 4; ++i) Step(0.1f);

    EXPECT_EQ(ranInFrame, param.expectedFrame);
}

INSTANTIATE_TEST_SUITE_P(Offsets, NextFrameTest,
                         ::testing::Values(NextFrameCase{"OneBeforeThePass", 1, false, 2},
                                           NextFrameCase{"OneAfterThePass", 1, true, 3},
                                           NextFrameCase{"ZeroBeforeThePass", 0, false, 1}),
                         [](const ::testing::TestParamInfo<NextFrameCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(TweenTest, DoColorInterpolatesEveryChannelAndEndsExactly) {
    std::vector<Engine::Color> received;
    Tween::DoColor({0, 0, 0, 0}, {1, 0.5f, -1, 1}, 1.0f, [&](Engine::Color c) { received.push_back(c); });

    Step(0.5f);
    Step(0.5f);

    // Two steps give three calls, because completion sends the exact end value once more. That
    // keeps rounding in the last step from leaving the colour slightly off.
    ASSERT_EQ(received.size(), 3u);
    EXPECT_FLOAT_EQ(received[0].r, 0.5f);
    EXPECT_FLOAT_EQ(received[0].g, 0.25f);
    EXPECT_FLOAT_EQ(received[0].b, -0.5f);
    EXPECT_FLOAT_EQ(received[0].a, 0.5f);
    EXPECT_EQ(received[2], (Engine::Color{1, 0.5f, -1, 1}));
}

TEST_F(TweenTest, WaitForConditionCompletesInTheStepItsCallbackCompletesIt) {
    bool ready = false;
    int checks = 0;
    int completions = 0;
    // The wait has no end of its own: the callback is handed the case in each step and completes
    // it when the condition holds.
    Tween::DoWaitForCondition([&](TweenCase& waiting) {
        ++checks;
        if (ready) waiting.Complete();
    })->OnComplete([&] { ++completions; });

    for (int i = 0; i < 3; ++i) Step(0.1f);
    EXPECT_EQ(completions, 0);
    ready = true;
    Step(0.1f);
    Step(0.1f);

    // Three steps find the flag unset and the fourth completes the case. The fifth must not call
    // the check again.
    EXPECT_EQ(checks, 4);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, OnCompletedRunsOnceTheAsynchronousLoadIsDone) {
    Engine::SceneManager::RegisterScene("Game", [](Engine::Scene&) {});
    std::shared_ptr<Engine::AsyncOperation> load = Engine::SceneManager::LoadSceneAsync("Game");
    int completions = 0;
    TweenHandle<SystemTweenCases::AsyncOperationTweenCase> waiting =
        SystemTweenCases::OnCompleted(load, [&] { ++completions; });
    EXPECT_TRUE(waiting->IsUnscaled());

    Step(0.1f);
    // The load takes two frames, so the waiting case stands halfway after the first and completes
    // in the second.
    EXPECT_FLOAT_EQ(waiting->Progress(), 0.5f);
    EXPECT_EQ(completions, 0);
    Step(0.1f);

    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(load->IsDone());
}

TEST_F(TweenTest, DOActionHandsTheValueToTheActionWhileItsObjectLives) {
    FrameProbe& owner = CreateProbe();
    std::vector<float> received;
    // Half of the 1 s duration takes the value from 2 halfway to 4, which gives the 3 expected
    // below.
    SystemTweenCases::DOAction(
        owner, [&](float v) { received.push_back(v); }, 2.0f, 4.0f, 1.0f);

    Step(0.5f);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_FLOAT_EQ(received[0], 3.0f);
    Object::DestroyImmediate(&owner.GetGameObject());
    Step(0.5f);

    EXPECT_EQ(received.size(), 1u);
}

TEST_F(TweenTest, CollectionReportsOnceWhenEveryRecordedCaseHasCompleted) {
    // Cases started between Begin and End are recorded as members. The 5 s call comes after End,
    // so it stays out and can't hold the report back.
    std::shared_ptr<TweenCaseCollection> collection = Tween::BeginTweenCaseCollection();
    Tween::DelayedCall(0.25f, {});
    Tween::DelayedCall(0.5f, {});
    Tween::EndTweenCaseCollection();
    Tween::DelayedCall(5.0f, {});
    int reports = 0;
    collection->OnComplete([&] { ++reports; });
    ASSERT_EQ(collection->TweenCases().size(), 2u);

    // One of the two members is done at 0.25 s, which isn't enough for a report.
    Step(0.25f);
    EXPECT_EQ(reports, 0);
    EXPECT_FALSE(collection->IsComplete());
    Step(0.25f);

    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(collection->IsComplete()) << "also once the members have been removed";
}

TEST_F(TweenTest, CollectionWithAKilledMemberNeverReports) {
    TweenCaseHandle first = Tween::DelayedCall(0.25f, {});
    TweenCaseHandle second = Tween::DelayedCall(0.5f, {});
    std::shared_ptr<TweenCaseCollection> collection = std::shared_ptr<TweenCaseCollection>() + first + second;
    int reports = 0;
    collection->OnComplete([&] { ++reports; });

    second->Kill();
    // Four steps reach 1 s, past both delays. The first member completes, but the killed one never
    // does, so the collection stays incomplete.
    for (int i = 0; i < 4; ++i) Step(0.25f);

    EXPECT_EQ(reports, 0);
    EXPECT_FALSE(collection->IsComplete());
}

TEST_F(TweenTest, CompletedCollectionReportsOnce) {
    std::shared_ptr<TweenCaseCollection> collection =
        std::shared_ptr<TweenCaseCollection>() + Tween::DelayedCall(1.0f, {}) + Tween::DelayedCall(2.0f, {});
    int reports = 0;
    collection->OnComplete([&] { ++reports; });

    // Completes the members long before their delays of 1 s and 2 s. The steps afterwards let the
    // passes remove them, which must not cause a second report.
    collection->Complete();
    EXPECT_TRUE(collection->IsComplete());
    Step(0.1f);
    Step(0.1f);

    EXPECT_EQ(reports, 1);
}

TEST_F(TweenTest, CollectionOutlivesItsCallersWhileMembersRun) {
    int reports = 0;
    {
        std::shared_ptr<TweenCaseCollection> collection = Tween::BeginTweenCaseCollection();
        Tween::DelayedCall(0.25f, {});
        Tween::EndTweenCaseCollection();
        // The local pointer goes at the end of this block, so from then on the running member has
        // to keep the collection alive for the report to arrive.
        collection->OnComplete([&] { ++reports; });
    }

    Step(0.25f);

    EXPECT_EQ(reports, 1);
}

}  // namespace
}  // namespace Kelvane::Testing
