// Every authored level, played by the pilot on the real physics, for several seeds.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/AutopilotPolicy.h"
#include "content/records/ContentLoader.h"
#include "content/templates/ContentTemplates.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/pool/PoolManager.h"
#include "game/flow/LevelDatabase.h"
#include "tests/content/records/LevelTrial.h"
#include "tests/support/EngineTest.h"

namespace Kelvane::Testing {
namespace {

constexpr int SEEDS = 5;
// Every level is made to take 10 to 40 s; this leaves room for a slow but sound run.
constexpr float TIME_LIMIT = 60.0f;

struct TrialCase {
    int level = 0;
    uint32_t seed = 0;
};

// One case per level file and seed; the level files are counted when the cases are made.
std::vector<TrialCase> Cases() {
    int levels = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(ROVER_CONTENT_DIR) + "/levels"))
        levels += entry.path().extension() == ".json" ? 1 : 0;
    std::vector<TrialCase> cases;
    for (int level = 1; level <= levels; ++level)
        for (uint32_t seed = 1; seed <= SEEDS; ++seed) cases.push_back({level, seed});
    return cases;
}

std::string CaseName(const ::testing::TestParamInfo<TrialCase>& info) {
    char name[32];
    std::snprintf(name, sizeof(name), "Level%02dSeed%u", info.param.level, info.param.seed);
    return name;
}

class LevelTrialTest : public Engine::Testing::EngineTest, public ::testing::WithParamInterface<TrialCase> {
protected:
    void TearDown() override {
        LevelTrial::Unload();
        EngineTest::TearDown();
        PoolManager::UnloadStatic();
    }
};

TEST_P(LevelTrialTest, ThePilotReachesTheFinishInTime) {
    const TrialCase trialCase = GetParam();
    ContentTemplates::Register();
    std::string error;
    const std::optional<GameContent> content = ContentLoader::Load(ROVER_CONTENT_DIR, error);
    ASSERT_TRUE(content) << error;
    ASSERT_LE(trialCase.level, content->levels->LevelsAmount());

    // The seed decides the obstacles' random pieces and the pilot's thresholds.
    Engine::Random::InitState(trialCase.seed);
    LevelTrial trial(content->levels);
    // The reduced scene lacks services the game controller asks for; from here on nothing may
    // go wrong.
    Engine::LogCapture log;
    trial.Build(content->levels->GetLevel(trialCase.level));
    AutopilotPolicy policy;
    const LevelTrial::Outcome outcome = trial.Run(policy, TIME_LIMIT);

    std::map<std::string, int> presses;
    for (const LevelTrial::Pressing& pressing : outcome.pressings)
        if (pressing.command.action == AutopilotPolicy::Action::Press)
            ++presses[pressing.command.record->PartObject().Name()];
    std::string summary;
    for (const auto& [part, count] : presses) summary += " " + part + " x" + std::to_string(count);
    std::printf("level %02d seed %u: %s after %.2f s at (%.1f, %.1f); presses:%s\n", trialCase.level, trialCase.seed,
                EndingName(outcome.ending), outcome.seconds, outcome.where.x, outcome.where.y,
                summary.empty() ? " none" : summary.c_str());
    EXPECT_EQ(outcome.ending, LevelTrial::Ending::Finished)
        << EndingName(outcome.ending) << " after " << outcome.seconds << " s at x = " << outcome.where.x
        << ", y = " << outcome.where.y;
    std::string errors;
    for (const Engine::LogEntry& entry : log.Entries())
        if (entry.level == Engine::LogLevel::Error) errors += "\n" + entry.message;
    EXPECT_TRUE(errors.empty()) << "logged:" << errors;
}

INSTANTIATE_TEST_SUITE_P(AuthoredLevels, LevelTrialTest, ::testing::ValuesIn(Cases()), CaseName);

}  // namespace
}  // namespace Kelvane::Testing
