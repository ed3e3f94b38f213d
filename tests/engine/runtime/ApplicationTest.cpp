/*
 * Runs the application headless from parsed command lines and checks its clock, seeding, frame
 * limit and quitting. A Counter component counts the updates that Run drives, which ties the frame
 * statistics to what the scene really received.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/CommandLine.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

class ApplicationTest : public Testing::EngineTest {
protected:
    CommandLine Parse(std::vector<std::string_view> args) {
        CommandLine options;
        // EXPECT is used because a fatal ASSERT cannot appear in a function that returns a value.
        EXPECT_TRUE(options.Parse(args)) << options.Error();
        return options;
    }
};

struct Counter : Component {
    int frames = 0;
    int quitAt = 0;
    void Update() override {
        // The count is raised before the comparison, so the default quitAt of 0 is not matched and
        // the run is left to its frame limit.
        if (++frames == quitAt) Application::Quit();
    }
};

TEST_F(ApplicationTest, HeadlessRunsTheManualClockWithoutARenderer) {
    Application app(Parse({"--headless", "--frames", "30", "--seed", "77"}));
    ASSERT_TRUE(app.Initialize());
    EXPECT_EQ(app.GetMode(), Application::Mode::Headless);
    EXPECT_EQ(app.Renderer(), nullptr);
    EXPECT_TRUE(Application::IsHeadless());
    EXPECT_TRUE(Time::IsManualClock());
    const float expected = [] {
        Random::InitState(77);
        return Random::Value();
    }();
    // Reseeding with another value moves the generator away from seed 77, so the match below must
    // come from the Initialize of the second application.
    Random::InitState(1);
    Application seeded(Parse({"--headless", "--seed", "77"}));
    ASSERT_TRUE(seeded.Initialize());
    EXPECT_EQ(Random::Value(), expected);

    auto* counter = GameObject::Create("Counter")->AddComponent<Counter>();
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(counter->frames, 30);
    // 30 frames add up to 0.5 s, so the manual clock advances 1/60 s a frame.
    EXPECT_NEAR(Time::UnscaledTime(), 0.5f, 1e-4f);
    EXPECT_EQ(app.Statistics().frames, 30);
    EXPECT_EQ(app.Statistics().drawCalls, 0.0);
}

TEST_F(ApplicationTest, QuitEndsTheRunAfterTheCurrentFrame) {
    Application app(Parse({"--headless"}));
    ASSERT_TRUE(app.Initialize());
    auto* counter = GameObject::Create("Counter")->AddComponent<Counter>();
    counter->quitAt = 12;
    EXPECT_EQ(app.Run(), 0);
    // Quit is called inside update 12; that frame completes and no thirteenth update follows.
    EXPECT_EQ(counter->frames, 12);
}

}  // namespace
}  // namespace Engine
