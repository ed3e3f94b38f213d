/*
 * Drives coroutines through a component and the player loop, one simulated frame at a time. Each
 * small coroutine records its progress in a variable of the test through a reference, and the test
 * compares that record after a known number of frames. The scheduler's running count shows whether
 * finished or stopped routines are really gone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/runtime/PlayerLoop.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

class RoutineTest : public Testing::EngineTest {
protected:
    Component* owner = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        owner = GameObject::Create("owner")->AddComponent<Component>();
    }
};

// The coroutine keeps only a reference to the log, so the vector must outlive every frame in which
// the routine can resume.
Routine Steps(std::vector<int>& log) {
    log.push_back(1);
    co_await NextFrame{};
    log.push_back(2);
    co_await NextFrame{};
    log.push_back(3);
}

TEST_F(RoutineTest, RunsToFirstSuspensionAtStartThenOncePerFrame) {
    std::vector<int> log;
    RoutineHandle h = owner->StartRoutine(Steps(log));
    EXPECT_EQ(log, (std::vector<int>{1}));
    EXPECT_TRUE(RoutineScheduler::IsRunning(h));
    PlayerLoop::Step(0.01f);
    EXPECT_EQ(log, (std::vector<int>{1, 2}));
    PlayerLoop::Step(0.01f);
    EXPECT_EQ(log, (std::vector<int>{1, 2, 3}));
    // The second step runs the body to its end, and the routine leaves the scheduler in that same
    // frame.
    EXPECT_FALSE(RoutineScheduler::IsRunning(h));
    EXPECT_EQ(RoutineScheduler::Count(), 0);
}

Routine Wait(bool realtime, float seconds, bool& done) {
    if (realtime)
        co_await WaitForSecondsRealtime{seconds};
    else
        co_await WaitForSeconds{seconds};
    done = true;
}

TEST_F(RoutineTest, ScaledWaitsFollowTheTimeScaleAndRealWaitsDoNot) {
    bool scaled = false, real = false;
    owner->StartRoutine(Wait(false, 1.0f, scaled));
    owner->StartRoutine(Wait(true, 1.0f, real));
    Time::SetTimeScale(0.5f);
    // Nine frames make 0.9 s of real time, one short of the real wait. The tenth reaches 1.0 s,
    // but at half speed only 0.5 s of scaled time, so the scaled wait needs twenty frames.
    PlayerLoop::Advance(0.1f, 9);
    EXPECT_FALSE(real);
    PlayerLoop::Advance(0.1f, 1);
    EXPECT_TRUE(real);
    EXPECT_FALSE(scaled);
    PlayerLoop::Advance(0.1f, 10);
    EXPECT_TRUE(scaled);
}

Routine Until(const bool& flag, int& resumed) {
    // The lambda captures the flag by reference, so a change the test makes later is seen at the
    // next check.
    co_await WaitUntil{[&flag] { return flag; }};
    ++resumed;
}

TEST_F(RoutineTest, WaitUntilResumesInTheFirstPassWhereTheConditionHolds) {
    bool flag = false;
    int resumed = 0;
    owner->StartRoutine(Until(flag, resumed));
    PlayerLoop::Advance(0.01f, 3);
    EXPECT_EQ(resumed, 0);
    flag = true;
    PlayerLoop::Step(0.01f);
    EXPECT_EQ(resumed, 1);
}

Routine Forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await NextFrame{};
    }
}

TEST_F(RoutineTest, StopsWithItsComponent) {
    int ticks = 0;
    owner->StartRoutine(Forever(ticks));
    PlayerLoop::Advance(0.01f, 2);
    // One tick runs inside StartRoutine and one in each of the two frames.
    EXPECT_EQ(ticks, 3);
    owner->SetEnabled(false);
    PlayerLoop::Advance(0.01f, 2);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(RoutineScheduler::Count(), 0);

    owner->SetEnabled(true);
    // Enabling the component doesn't bring the old routine back, so a new one is started and takes
    // ticks from 3 to 4.
    owner->StartRoutine(Forever(ticks));
    Object::Destroy(&owner->GetGameObject());
    PlayerLoop::Advance(0.01f, 3);
    EXPECT_EQ(ticks, 5) << "one tick at start, one in the frame of the destroy";
    EXPECT_EQ(RoutineScheduler::Count(), 0);
}

Routine DisableOwnerThenContinue(Component& c, int& after) {
    co_await NextFrame{};
    c.SetEnabled(false);  // stops this very routine while it runs
    ++after;
    co_await NextFrame{};
    ++after;
}

TEST_F(RoutineTest, ARoutineCanStopItselfWhileRunning) {
    int after = 0;
    owner->StartRoutine(DisableOwnerThenContinue(*owner, after));
    PlayerLoop::Advance(0.01f, 3);
    // Disabling the owner doesn't cut the body short: it runs on to its next co_await and is not
    // resumed after that.
    EXPECT_EQ(after, 1);
    EXPECT_EQ(RoutineScheduler::Count(), 0);
}

TEST_F(RoutineTest, StopByHandleAndRefusalOnInactiveOwner) {
    int ticks = 0;
    RoutineHandle h = owner->StartRoutine(Forever(ticks));
    owner->StopRoutine(h);
    PlayerLoop::Step(0.01f);
    EXPECT_EQ(ticks, 1);
    owner->GetGameObject().SetActive(false);
    EXPECT_FALSE(owner->StartRoutine(Forever(ticks)));
}

}  // namespace
}  // namespace Engine
