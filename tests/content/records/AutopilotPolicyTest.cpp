// The pilot on small made-up levels, on the real physics, with the authored part records.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/AutopilotPolicy.h"
#include "content/records/ContentLoader.h"
#include "content/templates/ContentTemplates.h"
#include "content/templates/RoverPartTemplates.h"
#include "engine/core/Random.h"
#include "framework/pool/PoolManager.h"
#include "game/flow/Level.h"
#include "game/flow/LevelDatabase.h"
#include "tests/content/records/LevelTrial.h"
#include "tests/support/EngineTest.h"

namespace Kelvane::Testing {
namespace {

using Engine::Vector2;
using Engine::Vector3;
using T = RoverPartTemplates;
using Action = AutopilotPolicy::Action;

// Where the rover stands at the origin, its wheels on the strip.
constexpr float GROUND = -0.85f;
// Seconds from a press to the release one step later, as the cooldown test expects.
constexpr float STEP = 0.02f;

// Loads the authored content for each test; MakeLevel builds a small level from its records and
// Play runs it with a new pilot. The outcome lists the pilot's commands with their time, place and
// what it sensed, and the tests judge mostly those.
class AutopilotPolicyTest : public Engine::Testing::EngineTest {
protected:
    // A fatal failure here keeps the test body from running, so the tests use database without
    // checking it.
    void SetUp() override {
        EngineTest::SetUp();
        ContentTemplates::Register();
        std::string error;
        std::optional<GameContent> loaded = ContentLoader::Load(ROVER_CONTENT_DIR, error);
        ASSERT_TRUE(loaded) << error;
        database = loaded->levels;
    }
    void TearDown() override {
        LevelTrial::Unload();
        EngineTest::TearDown();
        PoolManager::UnloadStatic();
    }

    // The pointer belongs to database and is null for an unknown name; the tests pass it to
    // Outcome::Of to pick out one part's commands.
    const RoverPart* Record(std::string_view partTemplate) const {
        for (const auto& record : database->roverParts)
            if (record->PartObject().Name() == partTemplate) return record.get();
        return nullptr;
    }
    // A level with the body, these parts on these snap points, straight strips through the
    // given corners, and the finish at `finishX` on the last strip.
    Level MakeLevel(const std::vector<std::pair<std::string_view, int32_t>>& parts,
                    const std::vector<std::vector<Vector2>>& strips, float finishX) const {
        Level level;
        for (const auto& record : database->roverParts)
            if (record->Type() == RoverPartType::Body) level.bodyPart = record;
        for (const auto& [name, slot] : parts) {
            RoverPartData& data = level.parts.emplace_back();
            for (const auto& record : database->roverParts)
                if (record->PartObject().Name() == name) data.part = record;
            data.alowedSlots = {slot};
            level.activeSlots.push_back(slot);
        }
        for (const std::vector<Vector2>& corners : strips) {
            CardboardSave& strip = level.cardboards.emplace_back();
            for (const Vector2 corner : corners) strip.points.push_back({Vector3(corner, 0.0f)});
        }
        // The height comes from the last corner of the last strip, so finishX has to lie on the
        // level stretch that ends there, and strips must not be empty.
        level.finishPosition = Vector3(finishX, strips.back().back().y, 0.0f);
        return level;
    }
    // Each run in an engine of its own.
    LevelTrial::Outcome Play(const Level& level, float seconds, uint32_t seed = 1) const {
        // What the previous run left goes first. The seed is set after the reset and before Build,
        // so that building and driving draw the same numbers for the same seed.
        LevelTrial::Unload();
        PoolManager::UnloadStatic();
        Engine::Testing::ResetEngine();
        ContentTemplates::Register();
        Engine::Random::InitState(seed);
        LevelTrial trial(database);
        trial.Build(level);
        AutopilotPolicy policy;
        return trial.Run(policy, seconds);
    }

    std::shared_ptr<const LevelDatabase> database;
};

const std::vector<std::pair<std::string_view, int32_t>> TWO_WHEELS{{T::WHEEL, T::REAR_WHEEL_SLOT},
                                                                   {T::WHEEL, T::FRONT_WHEEL_SLOT}};

// Puts both wheels in front of the given parts.
std::vector<std::pair<std::string_view, int32_t>> With(std::vector<std::pair<std::string_view, int32_t>> parts) {
    parts.insert(parts.begin(), TWO_WHEELS.begin(), TWO_WHEELS.end());
    return parts;
}

// Rocket, wings and fan are all mounted, so an empty command list is the pilot's choice and not a
// lack of parts. The finish at 240 is too far for 8 seconds, which makes TimedOut the expected
// ending; passing x = 40 takes an average of about 5 units a second.
TEST_F(AutopilotPolicyTest, OnAPlainRoadItPressesNothing) {
    const Level level = MakeLevel(With({{T::ROCKET, T::ROCKET_SLOT}, {T::WINGS, T::WINGS_SLOT}, {T::FAN, T::FAN_SLOT}}),
                                  {{{-4.0f, GROUND}, {250.0f, GROUND}}}, 240.0f);
    const LevelTrial::Outcome outcome = Play(level, 8.0f);
    EXPECT_EQ(outcome.ending, LevelTrial::Ending::TimedOut);
    EXPECT_GT(outcome.where.x, 40.0f) << "the wheels drive it on";
    EXPECT_TRUE(outcome.pressings.empty()) << outcome.pressings.size() << " commands";
}

// A strip that ends in a gap too wide for the rover's own leap, and the far strip lower.
const std::vector<std::vector<Vector2>> GAP{{{-4.0f, GROUND}, {40.0f, GROUND}},
                                            {{46.0f, GROUND - 2.0f}, {100.0f, GROUND - 2.0f}}};

// The gap is 6 wide, from x = 40 to 46, with the far strip 2 lower. The first run is the control:
// it has to crash without a rocket, so that the finish in the second can be credited to the
// rocket.
TEST_F(AutopilotPolicyTest, ItFiresTheRocketOnTheGroundAheadOfAGapTheRoverCouldNotLeap) {
    ASSERT_EQ(Play(MakeLevel(TWO_WHEELS, GAP, 90.0f), 20.0f).ending, LevelTrial::Ending::Crashed)
        << "without a rocket the rover falls into the gap";

    const LevelTrial::Outcome outcome = Play(MakeLevel(With({{T::ROCKET, T::ROCKET_SLOT}}), GAP, 90.0f), 20.0f);
    EXPECT_EQ(outcome.ending, LevelTrial::Ending::Finished);
    const std::vector<LevelTrial::Pressing> rocket = outcome.Of(Record(T::ROCKET));
    ASSERT_FALSE(rocket.empty());
    EXPECT_EQ(rocket.front().command.action, Action::Press);
    EXPECT_TRUE(rocket.front().senses.grounded);
    EXPECT_TRUE(rocket.front().senses.fallAhead);
    EXPECT_LT(rocket.front().where.x, 40.0f - 5.0f) << "early enough for the burn to be spent on the ground";
}

// The void is 28 wide, from x = 12 to 40, with the landing 3.5 lower. How the run ends is not
// checked, just the commands given during it.
TEST_F(AutopilotPolicyTest, OverAVoidItFlapsTheWingsAndSwitchesTheToggleFanWithPressesOnly) {
    // Off a high ledge into a long void, a strip far away and low.
    const std::vector<std::vector<Vector2>> drop{{{-4.0f, GROUND}, {12.0f, GROUND}},
                                                 {{40.0f, GROUND - 3.5f}, {90.0f, GROUND - 3.5f}}};
    const LevelTrial::Outcome outcome =
        Play(MakeLevel(With({{T::WINGS, T::WINGS_SLOT}, {T::FAN, T::FAN_SLOT}}), drop, 80.0f), 10.0f);

    const std::vector<LevelTrial::Pressing> wings = outcome.Of(Record(T::WINGS));
    int flaps = 0;
    // Negative means no flap yet, so the first one has no interval to check.
    float lastFlap = -1.0f;
    for (const LevelTrial::Pressing& pressing : wings) {
        if (pressing.command.action != Action::Press) continue;
        EXPECT_FALSE(pressing.senses.grounded) << "flapping on the ground would lift the wheels off it";
        EXPECT_TRUE(pressing.senses.fallAhead);
        if (lastFlap >= 0.0f) {
            EXPECT_GE(pressing.seconds - lastFlap, 0.2f);
        }
        lastFlap = pressing.seconds;
        ++flaps;
    }
    EXPECT_GE(flaps, 3);

    const std::vector<LevelTrial::Pressing> fan = outcome.Of(Record(T::FAN));
    // Presses alone are right only for a toggle part, so that is checked before the commands are.
    ASSERT_TRUE(Record(T::FAN)->IsToggle());
    ASSERT_FALSE(fan.empty());
    EXPECT_TRUE(fan.front().senses.fallAhead);
    for (const LevelTrial::Pressing& pressing : fan) EXPECT_EQ(pressing.command.action, Action::Press);
}

// The wall rises 8 units over 0.5, about 86 degrees, and the finish lies on top of it, so timing
// out is the expected ending.
TEST_F(AutopilotPolicyTest, ARocketWithACooldownIsTappedAndLeftAloneUntilItsCooldownIsOver) {
    // A wall the rover cannot get up, so it stalls at its foot and wants the rocket again
    // and again.
    const std::vector<std::vector<Vector2>> wall{
        {{-4.0f, GROUND}, {10.0f, GROUND}, {10.5f, GROUND + 8.0f}, {30.0f, GROUND + 8.0f}}};
    const RoverPart& record = *Record(T::ROCKET);
    ASSERT_TRUE(record.HasCooldown());
    const LevelTrial::Outcome outcome = Play(MakeLevel(With({{T::ROCKET, T::ROCKET_SLOT}}), wall, 25.0f), 15.0f);
    EXPECT_EQ(outcome.ending, LevelTrial::Ending::TimedOut);

    const std::vector<LevelTrial::Pressing> rocket = outcome.Of(&record);
    // Three bursts are three pairs of press and release, hence six commands, with the presses at
    // even indexes.
    ASSERT_GE(rocket.size(), 6u) << "at least three bursts";
    for (size_t i = 0; i < rocket.size(); ++i) {
        const bool press = i % 2 == 0;
        ASSERT_EQ(rocket[i].command.action, press ? Action::Press : Action::Release) << "command " << i;
        if (!press) {
            EXPECT_NEAR(rocket[i].seconds - rocket[i - 1].seconds, STEP, 1e-4f) << "a tap: let go a step later";
        } else if (i > 0) {
            // The command before a press is a release, so the wait is measured from letting go,
            // not from the previous press.
            EXPECT_GE(rocket[i].seconds - rocket[i - 1].seconds, record.CooldownTime()) << "pressed in its cooldown";
            EXPECT_TRUE(rocket[i].senses.stalledTime > 0.0f) << "wanted again for the stall";
        }
    }
}

// The ramp from x = 10 to 22 climbs 4 over 12, about 18 degrees, and the road is flat after it.
// The first command has to come before the top at 22, the second after 20, close to the top or
// beyond it.
TEST_F(AutopilotPolicyTest, OnASlowSlopeTheSpikesGoOnAndBackOffOnTheFlat) {
    const std::vector<std::vector<Vector2>> hill{
        {{-4.0f, GROUND}, {10.0f, GROUND}, {22.0f, GROUND + 4.0f}, {40.0f, GROUND + 4.0f}, {80.0f, GROUND + 4.0f}}};
    const std::vector<std::pair<std::string_view, int32_t>> spiked{{T::SPIKED_WHEEL, T::REAR_WHEEL_SLOT},
                                                                   {T::SPIKED_WHEEL, T::FRONT_WHEEL_SLOT}};
    const LevelTrial::Outcome outcome = Play(MakeLevel(spiked, hill, 70.0f), 20.0f);
    EXPECT_EQ(outcome.ending, LevelTrial::Ending::Finished);

    const std::vector<LevelTrial::Pressing> spikes = outcome.Of(Record(T::SPIKED_WHEEL));
    // Both wheels share one record, so two commands cover the pair.
    ASSERT_EQ(spikes.size(), 2u) << "on for the slope, off again at its top";
    EXPECT_TRUE(spikes[0].senses.grounded);
    EXPECT_GT(spikes[0].senses.groundSlope, 9.0f);
    EXPECT_LT(spikes[0].where.x, 22.0f);
    EXPECT_LT(std::abs(spikes[1].senses.groundSlope), 9.0f);
    EXPECT_GT(spikes[1].where.x, 20.0f);
}

// The climb rises 14 over 20, about 35 degrees. A timeline holds the time and action of each
// command, and two runs with seed 3 have to match exactly, with no tolerance on the times.
TEST_F(AutopilotPolicyTest, TheSameSeedPlaysTheSameRunAndAnotherSeedASlightlyDifferentOne) {
    const std::vector<std::vector<Vector2>> climb{
        {{-4.0f, GROUND}, {10.0f, GROUND}, {30.0f, GROUND + 14.0f}, {60.0f, GROUND + 14.0f}}};
    const Level level = MakeLevel(With({{T::ROCKET, T::ROCKET_SLOT}, {T::FAN, T::FAN_SLOT}}), climb, 50.0f);
    const auto timeline = [&](uint32_t seed) {
        std::vector<std::pair<float, Action>> commands;
        for (const LevelTrial::Pressing& pressing : Play(level, 30.0f, seed).pressings)
            commands.emplace_back(pressing.seconds, pressing.command.action);
        return commands;
    };
    const auto first = timeline(3);
    // Two empty timelines would be equal and prove nothing about the seed.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(timeline(3), first);
    EXPECT_NE(timeline(4), first);
}

}  // namespace
}  // namespace Kelvane::Testing
