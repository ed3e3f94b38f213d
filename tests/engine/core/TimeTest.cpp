/*
 * Checks the engine clocks and the fixed-step loop by advancing frames of known length. A
 * component records each fixed step and counts updates, so the tests can compare steps, frames and
 * clocks under different time scales.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/runtime/PlayerLoop.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

class TimeTest : public Testing::EngineTest {};

struct Stepper : Component {
    std::vector<float> fixedDeltas;
    int frames = 0;
    // Inside a fixed step DeltaTime reads the step length, 0.02 s, not the frame's length.
    void FixedUpdate() override { fixedDeltas.push_back(Time::DeltaTime()); }
    void Update() override { ++frames; }
};

TEST_F(TimeTest, FixedStepsFollowScaledTimeAndAreCappedPerFrame) {
    auto* s = GameObject::Create("s")->AddComponent<Stepper>();
    PlayerLoop::Advance(0.01f, 4);  // 0.04 s: two steps
    EXPECT_EQ(s->fixedDeltas.size(), 2u);
    EXPECT_FLOAT_EQ(s->fixedDeltas[0], 0.02f);

    s->fixedDeltas.clear();
    // 0.1 s holds five steps of 0.02 s; without the cap this frame would run fifty.
    PlayerLoop::Step(1.0f);  // a hitch: at most 0.1 s of steps
    EXPECT_EQ(s->fixedDeltas.size(), 5u);

    s->fixedDeltas.clear();
    Time::SetTimeScale(0.0f);
    PlayerLoop::Advance(0.1f, 3);
    EXPECT_TRUE(s->fixedDeltas.empty());
    // Updates keep running at time scale zero; only the fixed steps stop.
    EXPECT_EQ(s->frames, 1 + 4 + 3);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.1f);
}

TEST_F(TimeTest, ClocksAdvanceWithTheirScales) {
    Time::SetTimeScale(2.0f);
    PlayerLoop::Advance(0.25f, 4);
    EXPECT_NEAR(Time::GetTime(), 2.0f, 1e-5f);
    EXPECT_NEAR(Time::UnscaledTime(), 1.0f, 1e-5f);
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 1.0f, 1e-5f);
    EXPECT_EQ(Time::FrameCount(), 4u);
    Time::SetTimeScale(-1.0f);
    // A negative scale is clamped to zero, so scaled time can't run backwards.
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.0f);
}

}  // namespace
}  // namespace Engine
